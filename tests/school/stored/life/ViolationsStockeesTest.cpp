// The timetable violations and their accomplice courses on a stored school base: the layout each
// base gets, current records of a real base file kept as their byte fixtures, the subject
// constraint kept only where the diagnostic names one, a group's resource kept and reported, the
// fathers taken from the courses' links at each read, and an older timetabling base's completion.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/life/NetTableDor_RelationViolationCours.h"
#include "school/stored/life/NetTableDor_Violation.h"
#include "school/tables/life/TableDor_RelationViolationCours.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"
#include "school/tables/timetable/TableDor_RelationCours.h"

namespace qv {
namespace test {
namespace {

using ViolationsStockees = StoreTest;

const TypeDomaine cSemaines((uint64_t(1) << 3) | (uint64_t(1) << 40));

// A stored violation: the weeks, 52 quantities of 21 bytes (each week's first byte its number),
// 52 counts (the week's number times 2), then the identity.
TOctetsBloc OctetsViolation(Cardinal AIdent, Byte AGenre, Cardinal ARessource, Byte ADiagnostic, Cardinal AContrainte,
                            Byte APlage = pvMatin) {
  TOctetsBloc O;
  O.C(CanariArticle).C(AIdent).Valeur(cSemaines.FValeur);
  for (Integer S = 0; S < 52; ++S)
    for (Integer B = 0; B < 21; ++B) O.Octet(B == 0 ? static_cast<Byte>(S) : static_cast<Byte>(B == 20 ? 0xA5 : 0));
  for (Integer S = 0; S < 52; ++S) O.I(S * 2);
  O.C(3).C(2);
  O.Octet(AGenre).C(ARessource).Octet(1).Octet(4).Octet(APlage).Octet(ADiagnostic).C(AContrainte);
  return O;
}

// The school base's class 40 and its subject constraint 41 (over subjects 42 and 43), teacher 44,
// courses 50 (a child of 52) and 51.
void RemplirRessources(TBaseDorEssai& B) {
  ArticleEssai<TXiClasse>(B, 40);
  const Cardinal M1 = ArticleEssai<TXiMatiere>(B, 42, [](TypeMatiere& M) { M.Libelle = u"FRANCAIS"; });
  const Cardinal M2 = ArticleEssai<TXiMatiere>(B, 43, [](TypeMatiere& M) { M.Libelle = u"MATHS"; });
  ArticleEssai<TXiContrainteMatiereClasse>(B, 41, [&](TypeContrainteMatiereClasse& C) {
    C.NumeroClasse = B.Xi().Table<TXiClasse>()->NumeroDeIdent(40);
    C.NumeroMatiere1 = M1;
    C.NumeroMatiere2 = M2;
  });
  ArticleEssai<TXiProfesseur>(B, 44);
  const Cardinal Fils = ArticleEssai<TXiCours>(B, 50);
  ArticleEssai<TXiCours>(B, 51);
  const Cardinal Pere = ArticleEssai<TXiCours>(B, 52);
  ArticleEssai<TXiRelationCours>(B, 53, [&](TypeRelationCours& R) {
    R.NumeroCoursPere = Pere;
    R.NumeroCoursFils = Fils;
  });
}

TEST_F(ViolationsStockees, ChaqueBaseALeLayoutDeSonProduitEtDeSaVersion) {
  VerifierLayouts({
      {u"VIOLATION", PQV_KRT, {15, 0, 0, 0}, u"TNetViolationAvant1600", 1333},
      {u"VIOLATION", PQV_KRT, {16, 0, 0, 0}, u"TNetViolation1600", 1333},
      {u"VIOLATION", PQV_VELTRAC, {19, 0, 0, 0}, u""},
      {u"VIOLATION", PQV_DORVAN, {19, 0, 0, 0}, u""},
      {u"VIOLATION", PQV_VELTRAC, {21, 0, 0, 0}, u"TNetViolation1600", 1333},
      {u"RELATIONVIOLATIONCOURS", PQV_KRT, {15, 0, 0, 0}, u"TNetRelationViolationCours", 53},
      {u"RELATIONVIOLATIONCOURS", PQV_VELTRAC, {19, 0, 0, 0}, u""},
      {u"RELATIONVIOLATIONCOURS", PQV_DORVAN, {21, 0, 0, 0}, u"TNetRelationViolationCours", 53},
  });
}

// A violation of a real base file, kept as its byte fixture; a class's weekly-order violation
// keeps its subject constraint, and its link names a child course, whose father is read from the
// courses' links, and a second course, its own father.
TEST_F(ViolationsStockees, LesEnregistrementsCourantsFontLAllerRetour) {
  const TBytes Groupe = OctetsViolation(89, TypeGenreRessource::Groupe, 0, DiagAucun, 0).Octets();
  ASSERT_EQ(Groupe.size(), 4u + 1333u);
  VerifierAllerRetourFichier(
      FDossier.Fichier("violations.vlt"), {{u"VIOLATION", Groupe}}, [](TBaseDorEssai&) {}, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& R) {
        const TypeViolation V = LuParIdent<TXiViolation>(R, 89);
        EXPECT_EQ(V.FIdentite.FGenreRessource, TypeGenreRessource::Groupe);
        EXPECT_EQ(V.FIdentite.FPlage, pvMatin);
        EXPECT_EQ(V.FIdentite.FDernierJour, 4);
        EXPECT_EQ(V.FDomaineViole, cSemaines);
        EXPECT_EQ(V.FQuantiteHebdo[51][0], 51);
        EXPECT_EQ(V.FQuantiteHebdo[51][20], 0xA5);
        EXPECT_EQ(V.FNbComplicesHebdo[7], 14);
        EXPECT_EQ(V.FDebutDP, 3u);
        EXPECT_EQ(V.FDureeDP, 2u);
      });

  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 0});
  RemplirRessources(Base);
  TOctetsBloc Lien;
  Lien.C(CanariArticle).C(91).C(50).C(90).Valeur(cSemaines.FValeur).C(51).Valeur(TypeDomaine(uint64_t(1) << 5).FValeur);
  for (Integer B = 0; B < 21; ++B) Lien.Octet(static_cast<Byte>(B + 1));
  ASSERT_EQ(Lien.Octets().size(), 4u + 53u);
  VerifierArticlesReecrits(Base, {{u"VIOLATION", OctetsViolation(90, Classe, 40, DiagOrdreHebdo, 41).Octets()},
                                  {u"RELATIONVIOLATIONCOURS", Lien.Octets()}});
  const TypeViolation V = LuParIdent<TXiViolation>(Base, 90);
  EXPECT_EQ(V.FIdentite.FNumeroRessource, NumeroDeIdentEssai<TXiClasse>(Base, 40));
  EXPECT_EQ(V.FIdentite.FNumeroContrainteMatiere, NumeroDeIdentEssai<TXiContrainteMatiereClasse>(Base, 41));
  const TypeRelationViolationCours L = LuParIdent<TXiRelationViolationCours>(Base, 91);
  EXPECT_EQ(L.FNumeroViolation, NumeroDeIdentEssai<TXiViolation>(Base, 90));
  EXPECT_EQ(L.FNumeroCours, NumeroDeIdentEssai<TXiCours>(Base, 50));
  EXPECT_EQ(L.FNumeroCoursPere, NumeroDeIdentEssai<TXiCours>(Base, 52));
  EXPECT_EQ(L.FContribution.FNumeroCompliceEsclave, NumeroDeIdentEssai<TXiCours>(Base, 51));
  EXPECT_EQ(L.FContribution.FNumeroPereDeCompliceEsclave, NumeroDeIdentEssai<TXiCours>(Base, 51));
  EXPECT_EQ(L.FContribution.FDomaineContribue, TypeDomaine(uint64_t(1) << 5));
  EXPECT_EQ(L.FContribution.FQuantiteContribuee[20], 21);
}

// The subject constraint is read and written only where the genre and diagnostic name one; a
// group's resource is kept as it stands, reported when read; a missing resource or a genre
// beyond the enumeration is the record's error.
TEST_F(ViolationsStockees, LIdentiteSelonLeGenreEtLeDiagnostic) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 0});
  RemplirRessources(Base);
  TNetXi& Stockee = StockeeDe(Base, u"VIOLATION");
  const struct {
    Cardinal Ident;
    Byte Genre;
    Cardinal Ressource;
    Byte Diagnostic;
    bool Erreur;
    Cardinal ContrainteLue;  // as an ident
  } Cas[] = {
      {60, Classe, 40, DiagSuccessionMatiere, false, 41},
      {61, Classe, 40, DiagRecreation, false, 0},
      {62, Professeur, 44, DiagOrdreHebdo, false, 0},
      {63, Groupe, 0, DiagAucun, false, 0},
      {64, Groupe, 7, DiagOrdreHebdo, true, 0},
      {65, Professeur, 99, DiagAucun, true, 0},
      {66, 9, 40, DiagOrdreHebdo, true, 0},
      {67, Classe, 40, 200, true, 0},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Ident);
    TRef<IErreur> Erreur;
    LireArticles(Stockee, OctetsViolation(C.Ident, C.Genre, C.Ressource, C.Diagnostic, 41).Octets(), 1, Erreur);
    EXPECT_EQ(static_cast<bool>(Erreur), C.Erreur) << StringVersUtf8(MessagesDe(Erreur));
    const TypeViolation V = LuParIdent<TXiViolation>(Base, C.Ident);
    EXPECT_EQ(V.FIdentite.FNumeroContrainteMatiere,
              C.ContrainteLue ? NumeroDeIdentEssai<TXiContrainteMatiereClasse>(Base, C.ContrainteLue) : 0u);
    if (C.Genre == Groupe) {
      EXPECT_EQ(V.FIdentite.FNumeroRessource, C.Ressource);
    }
    if (C.Genre == 9) {
      EXPECT_EQ(V.FIdentite.FGenreRessource, Professeur);
    }
    if (C.Ident == 64) {
      EXPECT_NE(StringVersUtf8(MessagesDe(Erreur)).find("Ressource invalide"), std::string::npos);
    }
  }
  // A teacher's violation given a subject constraint in memory writes none.
  TXiViolation& Violations = *Base.Xi().Table<TXiViolation>();
  const Cardinal Prof = Violations.NumeroDeIdent(62);
  TypeViolation V = Violations.Lire(Prof);
  V.FIdentite.FNumeroContrainteMatiere = NumeroDeIdentEssai<TXiContrainteMatiereClasse>(Base, 41);
  Violations.ModifierArticleSansControle(Prof, V);
  const TBytes Ecrits = EcrireArticle(Stockee, Prof);
  ASSERT_EQ(Ecrits.size(), 4u + 1333u);
  EXPECT_EQ(TBytes(Ecrits.end() - 4, Ecrits.end()), TBytes(4, 0));
  // A group's resource is written back unchanged, without an error that would refuse the base's
  // writing.
  const TBytes Groupe = EcrireArticle(Stockee, Violations.NumeroDeIdent(64));
  EXPECT_EQ(Groupe, OctetsViolation(64, TypeGenreRessource::Groupe, 7, DiagOrdreHebdo, 0).Octets());
}

// An older timetabling base's table: without violations the calculator's are inactive; with
// some they are active and the placeholder of a group without resource over the week leaves.
TEST_F(ViolationsStockees, UneBaseAncienneDuCalculateurEstCompletee) {
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {15, 0, 0, 0});
    auto* Calculateur = Base.Xi().Parametres<TParametresCalculateur>();
    Calculateur->SetViolationsActives(true);
    LireSansErreur(Base, u"VIOLATION", TBytes(), 0);
    TRef<IErreur> Erreur;
    StockeeDe(Base, u"VIOLATION").ApresDeserialisation(Erreur);
    EXPECT_FALSE(Calculateur->GetViolationsActives());
  }
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15, 0, 0, 0});
  RemplirRessources(Base);
  // The timetabling product's older records carry no article marker; the placeholder's days are
  // 0 to 6.
  const auto SansMarqueur = [](const TOctetsBloc& O) { return TBytes(O.Octets().begin() + 4, O.Octets().end()); };
  TBytes Tout = SansMarqueur(OctetsViolation(70, Groupe, 0, DiagAucun, 0, pvInvalide));
  Tout[1320 + 5] = 0;
  Tout[1320 + 6] = 6;
  const TBytes Reelle = SansMarqueur(OctetsViolation(71, Classe, 40, DiagOrdreHebdo, 41));
  Tout.insert(Tout.end(), Reelle.begin(), Reelle.end());
  LireSansErreur(Base, u"VIOLATION", Tout, 2);
  TRef<IErreur> Erreur;
  StockeeDe(Base, u"VIOLATION").ApresDeserialisation(Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
  EXPECT_TRUE(Base.Xi().Parametres<TParametresCalculateur>()->GetViolationsActives());
  EXPECT_EQ(NumeroDeIdentEssai<TXiViolation>(Base, 70), 0u);
  EXPECT_NE(NumeroDeIdentEssai<TXiViolation>(Base, 71), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
