// The extraction criteria's defaults over the current base: the birth years' bounds without
// student and with one born on date 0 (1899) or in 2009, the open days of a Monday-to-Friday
// grid, the classes without name and the built-in empty class left out, the tests' criteria
// taking the loaded year after a load; the student statuses' walk and lookup by long label.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "school/services/core/VltCriteresExtraction.h"
#include "school/services/lists/VltListesReference.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

using VltCriteresExtraction = BaseCourante;

std::vector<Cardinal> Valeurs(const TypeEnsembleCardinal& E) { return E.GetTableau(); }

TEST_F(VltCriteresExtraction, LesAnneesDeNaissanceSansEleveEtAvecEleves) {
  EXPECT_EQ(AnneeNaissanceMax(), 1900);
  EXPECT_EQ(AnneeNaissanceMin(), 2100);
  TypeCritereExtractionEleve C;
  InitialiserCritereExtractionEleveParDefaut(C);
  EXPECT_EQ(C.AnneeFinMax, 1900);
  EXPECT_EQ(C.AnneeFin, 1900);
  EXPECT_EQ(C.AnneeDebutMin, 2100);
  EXPECT_EQ(C.AnneeDebut, 2100);
  EXPECT_EQ(C.Sexe, 3);
  EXPECT_EQ(C.ASSRNiveau, 7);
  EXPECT_EQ(Valeurs(C.ListeStatut).front(), 0u);
  const Cardinal A = Eleve(u"Martin"), B = Eleve(u"Durand");
  TypeEleve E = TableEleves(*FBase)->Lire(A);
  E.InfoNaissance.Date = 0;  // counts as born in 1899
  TableEleves(*FBase)->ModifierArticleSansControle(A, E);
  E = TableEleves(*FBase)->Lire(B);
  E.InfoNaissance.Date = EncodeDate(2009, 5, 2);
  TableEleves(*FBase)->ModifierArticleSansControle(B, E);
  EXPECT_EQ(AnneeNaissanceMax(), 2009);
  EXPECT_EQ(AnneeNaissanceMin(), 1899);
}

TEST_F(VltCriteresExtraction, LesJoursOuvresEtLesClassesRetenues) {
  TypeValeursGrille G;
  TParametresGrille::ValeursParDefautGrille(G);
  G.JoursOuvres = {true, true, true, true, true, false, false};
  FBase->Parametres<TParametresGrille>()->Initialiser(G);
  auto& Classes = *FBase->Table<TXiClasse>();
  const auto Classe = [&](Cardinal AIdent, const char16_t* ANom) {
    TypeClasse C{};
    C.Ident = AIdent;
    C.Nom = ANom;
    C.Visible = true;
    return Classes.CreerArticleSansControle(C);
  };
  const Cardinal Vide = Classe(900, u"Vide"), SansNom = Classe(901, u""), Sixieme = Classe(902, u"6A");
  Classes.SetNumeroClasseVide(Vide);
  TypeCriteresExtractionAppelNonFait Appels;
  InitialiserCriteresAppelNonFaitParDefaut(Appels);
  EXPECT_EQ(Valeurs(Appels.TabJours), (std::vector<Cardinal>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(Appels.TabClasses.Contient(Vide));
  EXPECT_TRUE(Appels.TabClasses.Contient(Sixieme));
  EXPECT_TRUE(Appels.TabProfesseurs.Contient(1));
  TypeCritereExtractionCourrierEleve Courrier;
  InitialiserCritereExtractionCourrierEleve(Courrier);
  EXPECT_FALSE(Courrier.ListeClasse.Contient(SansNom));
  EXPECT_TRUE(Courrier.ListeClasse.Contient(Sixieme));
}

// After a load the four criteria are reset in their steps, the tests' dates taken from the loaded
// year; the period chosen for ExtParPeriode is kept, the rest is reset whatever it held.
TEST_F(VltCriteresExtraction, ApresChargementLesCriteresDesDevoirsPrennentLAnneeChargee) {
  const TDateTime Debut = EncodeDate(2026, 9, 1), Fin = EncodeDate(2027, 6, 30);
  FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, Fin, Debut);
  TypeCritereExtractionDevoir& D = CritereExtractionDevoir;
  D.ListeMatiere.Ajouter(3);
  D.ListeClasse.Ajouter(4);
  D.AuMoinsUneDeCesRess = false;
  D.ToutesCesRessources = D.EntreLesDates = D.Obligatoire = D.CommeUneNote = D.CommeUnBonus = D.Limiter = true;
  D.ToutesLesDates = false;
  D.PeriodeNotation = ExtParPeriode;
  D.NoPointeurPeriode = 4;
  CriteresExtractionAppelNonFait.TabJours.Ajouter(6);
  const Cardinal Eleve = this->Eleve(u"Martin");
  InstallerReinitialisationCriteresExtraction();
  CorrigerApresChargement(CreerVersion({21}), *FNetBase);
  for (const TypeEtapeCorrection E : {ECC_CriteresExtraction, ECC_CriteresExtractionSecond, ECC_CriteresAppelsNonFaits,
                                      ECC_CriteresDerniers})
    DefinirEtapeCorrection(E, {});

  EXPECT_EQ(PeriodeGlobale.Debut, Debut);
  EXPECT_EQ(PeriodeGlobale.Fin, Fin);
  EXPECT_EQ(D.DateDebut, Debut);
  EXPECT_EQ(D.DateFin, Fin);
  EXPECT_EQ(D.ListeMatiere.Count(), 0);
  EXPECT_EQ(D.ListeClasse.Count(), 0);
  EXPECT_TRUE(D.AuMoinsUneDeCesRess);
  EXPECT_TRUE(D.ToutesLesDates);
  for (const Boolean B : {D.ToutesCesRessources, D.EntreLesDates, D.Obligatoire, D.CommeUneNote, D.CommeUnBonus, D.Limiter})
    EXPECT_FALSE(B);
  EXPECT_EQ(D.PeriodeNotation, ExtToutesPeriodes);
  EXPECT_EQ(D.NoPointeurPeriode, 4u);
  // The steps before it ran too.
  EXPECT_FALSE(CriteresExtractionAppelNonFait.TabJours.Contient(6));
  EXPECT_TRUE(CritereExtractionCourrierEleve.ListeRegime.Contient(TableEleves(*FBase)->Lire(Eleve).ScolariteActive.NumeroRegimeEleve));
  EXPECT_EQ(CritereExtractionEleve.AnneeDebutMin, AnneeNaissanceMin());

  // Without a current base the period stays as it was.
  SetNumeroBaseCourante(0);
  PreparerPeriodeGlobale();
  SetNumeroBaseCourante(1);
  EXPECT_EQ(PeriodeGlobale.Fin, Fin);
  PeriodeGlobale = {};
}

// The statuses walked in number order, the walk stopping at the first non-zero answer with the
// cursor put back; found by long label trimmed, ignoring case and accents, the next label in the
// index not taken for it.
TEST_F(VltCriteresExtraction, LesStatutsParcourusEtTrouvesParLibelle) {
  TXiStatutEleve& Statuts = *FBase->Table<TXiStatutEleve>();
  const auto Statut = [&](const char16_t* ALibelle) {
    TypeStatutEleve S{};
    S.LibelleLong = ALibelle;
    return Statuts.Creer(S);
  };
  const Cardinal Scolaire = Statut(u"Scolaire"), Apprenti = Statut(u"Apprenti"), Eleve = Statut(u"Élève interne");
  EXPECT_EQ(TStatutEleve::GetArticleNumero(u"  ELEVE INTERNE "), Eleve);
  EXPECT_EQ(TStatutEleve::GetArticleNumero(u"apprenti"), Apprenti);
  EXPECT_EQ(TStatutEleve::GetArticleNumero(u"Apprent"), 0u);
  EXPECT_EQ(TStatutEleve::GetArticleNumero(u"Stagiaire"), 0u);

  ASSERT_TRUE(Statuts.Courant().Acceder(Eleve));
  std::vector<Cardinal> Vus;
  Integer Reponse = 9;
  EXPECT_EQ(ParcourirStatutsEleve(
                [&](void* AData) {
                  Vus.push_back(Statuts.Courant().NumeroArticleCourant());
                  return Vus.size() == 2 ? *static_cast<Integer*>(AData) : 0;
                },
                &Reponse),
            9);
  EXPECT_EQ(Vus, (std::vector<Cardinal>{Scolaire, Apprenti}));
  EXPECT_EQ(Statuts.Courant().NumeroArticleCourant(), Eleve);

  TypeCritereExtractionEleve C;
  InitialiserCritereExtractionEleveParDefaut(C);
  EXPECT_EQ(Valeurs(C.ListeStatut), (std::vector<Cardinal>{0, Scolaire, Apprenti, Eleve}));
}

}  // namespace
}  // namespace test
}  // namespace qv
