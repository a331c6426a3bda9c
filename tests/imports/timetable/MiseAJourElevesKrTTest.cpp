#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "imports/MAJClassePostImport.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"
#include "imports/bases/VltUtilitaireImportDonneesEleve.h"
#include "imports/timetable/LectureElevesKrT.h"
#include "imports/timetable/LectureResponsablesKrT.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "tests/imports/timetable/AideImportKrT.h"
#include "tests/imports/timetable/TableDBaseEssai.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"

namespace qv {
namespace test {
namespace {

std::string TexteDate(TDateTime ADate) {
  if (ADate <= 0) return "";
  Word A = 0, M = 0, J = 0;
  DecodeDate(ADate, A, M, J);
  char Texte[16];
  std::snprintf(Texte, sizeof Texte, "%04u%02u%02u", A, M, J);
  return Texte;
}

// An update of the students over a school year from 2 September 2024 to 5 July 2025, today being
// 15 January 2025: the base's classes 3A and 3B, the product's classes 3A, 3B and 3C.
class MiseAJourElevesKrT : public ImportKrTEssai {
 protected:
  void SetUp() override {
    ImportKrTEssai::SetUp();
    FContexte->Genre = cGenreImportRecuperationKRT;
    FContexte->Donnees = {I_KRT_MAJEleve};
    FContexte->Aujourdhui = Aujourdhui;
    ContexteLectureKrT = FContexte.get();
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, Dernier, Premier);
    CreerTablesMAJClassePostImport();
    ElevesNonEcritsKrT.clear();
    K3A = ClasseBase(u"3A");
    K3B = ClasseBase(u"3B");
    for (const auto& [Ident, Nom] : {std::pair{1u, u"3A"}, std::pair{2u, u"3B"}, std::pair{3u, u"3C"}}) {
      TypeClasseKrT C{};
      C.Ident = Ident;
      C.CodeKrT = Nom;
      FClassesKrT[Ident] = FTables.XiClasseKrT->Creer(C);
    }
  }
  void TearDown() override {
    FCorrespondance.reset();
    LibererTablesMAJClassePostImport();
    ContexteLectureKrT = nullptr;
    ImportKrTEssai::TearDown();
  }

  // A base student of that name (first name "Léa") in the class for the whole year (none for 0).
  Cardinal EleveDeClasse(const String& ANom, Cardinal AClasse) {
    const Cardinal E = Eleve(ANom);
    if (AClasse != 0) Membre(E, Classe, AClasse, Premier, Dernier);
    return E;
  }
  // The record's identity fields of a base student.
  std::vector<std::string> Identite(Cardinal AEleve, Cardinal AIdent) {
    const TypeEleve E = FBase->Table<TXiEleve>()->Lire(AEleve);
    return {std::to_string(AIdent), StringVersUtf8(E.Nom), StringVersUtf8(E.Prenom), TexteDate(E.InfoNaissance.Date)};
  }
  std::vector<TypeMAJClassePostImport> LignesMAJ(Cardinal AEleve) {
    const Cardinal Ident = FBase->Table<TXiEleve>()->IdentDeNumero(AEleve);
    std::vector<TypeMAJClassePostImport> R;
    TXiMAJClassePostImport& T = *TableMAJClassePostImport();
    for (const Cardinal N : T.IndexParEleve->ListeNumeros())
      if (T.Lire(N).IdentEleveVLT == Ident) R.push_back(T.Lire(N));
    return R;
  }
  std::vector<TypeEleveKrT> LignesEleves() {
    std::vector<TypeEleveKrT> R;
    TypeParcoursXi P;
    FTables.XiEleveKrT->InitialiserParcours(P);
    TypeEleveKrT L;
    while (FTables.XiEleveKrT->SuivantEtLire(P, L)) R.push_back(L);
    return R;
  }
  TypeEleveKrT LigneDe(Cardinal AEleve) {
    for (const TypeEleveKrT& L : LignesEleves())
      if (L.NumEleveVLT == AEleve) return L;
    ADD_FAILURE() << "no import line for " << AEleve;
    return {};
  }
  void MatcheurKrT(TypeSetDonneeImportKRT ADonnees) {
    FCorrespondance = std::make_unique<TUtilitaireCorrespondanceEleve>(FBase, tiKRT, ADonnees);
    FCorrespondance->OuvrirCorrespondanceEleve();
    PreparerEleves(*FCorrespondance->BaseXiCorrespondance());
    FContexte->CorrespondanceEleves = FCorrespondance.get();
  }

  const TDateTime Premier = EncodeDate(2024, 9, 2);
  const TDateTime Dernier = EncodeDate(2025, 7, 5);
  const TDateTime Aujourdhui = EncodeDate(2025, 1, 15);
  Cardinal K3A = 0, K3B = 0;
  std::map<Cardinal, Cardinal> FClassesKrT;
  std::unique_ptr<TUtilitaireCorrespondanceEleve> FCorrespondance;
};

// The class changes: to a base class of the product class's name, to a product class the base
// lacks, out of any class, into a class from none; none for the same class nor for a student who
// left before today. A student's latest marked test delays his leaving.
TEST_F(MiseAJourElevesKrT, ChangementsDeClasse) {
  const Cardinal Martin = EleveDeClasse(u"MARTIN", K3A), Dupont = EleveDeClasse(u"DUPONT", K3A),
                 Durand = EleveDeClasse(u"DURAND", K3A), Petit = EleveDeClasse(u"PETIT", K3A),
                 Blanc = EleveDeClasse(u"BLANC", 0), Noir = EleveDeClasse(u"NOIR", K3A);
  // Martin's latest marked test is on 20 January.
  const Cardinal Devoir =
      ArticleEssai<TXiDevoir>(*FBase, FIdent, [&](TypeDevoir& D) { D.DateDevoir = EncodeDate(2025, 1, 20); });
  ArticleEssai<TXiNoteDEleve>(*FBase, FIdent, [&](TypeNoteDEleve& N) {
    N.NumeroEleve = Martin;
    N.NumeroDevoir = Devoir;
    N.Note = 1200;
  });
  const auto Enregistrement = [&](Cardinal AEleve, Cardinal AIdent, const char* AClasse, const char* ASortie) {
    auto R = Identite(AEleve, AIdent);
    R.push_back(AClasse);
    R.push_back(ASortie);
    return R;
  };
  TTableDBaseEssai(u"KRT_ELEVE.DBF", "IDENT:N6 NOM:C30 PRENOM:C30 DATEN:D8 ICLASSE:N6 DATESORT:D8",
                   {Enregistrement(Martin, 10, "2", ""), Enregistrement(Dupont, 11, "3", ""),
                    Enregistrement(Durand, 12, "0", ""), Enregistrement(Petit, 13, "1", ""),
                    Enregistrement(Blanc, 14, "2", ""), Enregistrement(Noir, 15, "2", "20241201"),
                    {"16", "INCONNU", "Max", "20100101", "2", ""}})
      .Lire(&MettreAJourElevesKrT);

  struct TAttendu {
    Cardinal Eleve;
    Cardinal Ancienne, Nouvelle;
    bool KrT;
    TDateTime Sortie;
  };
  const Cardinal K3CKrT = FClassesKrT[3];
  for (const TAttendu& A : std::vector<TAttendu>{
           {Martin, K3A, K3B, false, EncodeDate(2025, 1, 21)},
           {Dupont, K3A, K3CKrT, true, Aujourdhui},
           {Durand, K3A, 0, false, Aujourdhui},
           {Blanc, 0, K3B, false, Aujourdhui - 1},
       }) {
    SCOPED_TRACE(A.Eleve);
    const auto L = LignesMAJ(A.Eleve);
    ASSERT_EQ(L.size(), 2u);
    EXPECT_TRUE(L[0].EnLigneTitre);
    EXPECT_FALSE(L[1].EnLigneTitre);
    EXPECT_TRUE(L[1].RessourceClasse);
    EXPECT_EQ(L[1].NumeroOldRessource, A.Ancienne);
    EXPECT_EQ(L[1].NumeroNewRessource, A.Nouvelle);
    EXPECT_EQ(L[1].NewRessourceEstKrT, A.KrT);
    EXPECT_EQ(L[1].DateSortie, A.Sortie);
    EXPECT_EQ(L[1].DateMinSortie, A.Sortie);
    EXPECT_EQ(L[1].DateEntree, A.Sortie + 1);
    EXPECT_EQ(L[1].DateMinEntree, A.Sortie + 1);
  }
  EXPECT_TRUE(LignesMAJ(Petit).empty());
  EXPECT_TRUE(LignesMAJ(Noir).empty());
  // Every student found has his import line; the unknown one is passed over.
  EXPECT_EQ(LignesEleves().size(), 6u);
  EXPECT_EQ(LigneDe(Noir).DateSortieEtablissement, EncodeDate(2024, 12, 1));
  EXPECT_EQ(LigneDe(Dupont).IdentKrT, 11u);
  EXPECT_EQ(FBase->Table<TXiEleve>()->NombreArticles(), 6u);
  EXPECT_TRUE(ElevesNonEcritsKrT.empty());
}

// The leaving date: a table without DATESORT keeps the base student's, an empty one clears it, a
// given one is the line's.
TEST_F(MiseAJourElevesKrT, DateDeSortie) {
  struct TCas {
    const char* Champs;
    const char* Valeur;
    TDateTime Ligne, Base;
  };
  const TDateTime Juin = EncodeDate(2025, 6, 1);
  Integer Rang = 0;
  for (const TCas& C : std::vector<TCas>{{"", "", Juin, Juin},
                                         {" DATESORT:D8", "", 0, 0},
                                         {" DATESORT:D8", "20250301", EncodeDate(2025, 3, 1), EncodeDate(2025, 3, 1)}}) {
    SCOPED_TRACE(std::string(C.Champs) + C.Valeur);
    CreerTablesKrT(FTables);
    const Cardinal E = EleveDeClasse(u"MARTIN" + IntToStr(++Rang), K3A);
    TXiEleve& Eleves = *FBase->Table<TXiEleve>();
    TypeEleve Base = Eleves.Lire(E);
    Base.DateSortieEtablissement = Juin;
    ASSERT_TRUE(Eleves.Modifier(E, Base));
    auto R = Identite(E, 10);
    if (*C.Champs) R.push_back(C.Valeur);
    TTableDBaseEssai(u"KRT_ELEVE.DBF", std::string("IDENT:N6 NOM:C30 PRENOM:C30 DATEN:D8") + C.Champs, {R})
        .Lire(&MettreAJourElevesKrT);
    EXPECT_EQ(LigneDe(E).DateSortieEtablissement, C.Ligne);
    EXPECT_EQ(Eleves.Lire(E).DateSortieEtablissement, C.Base);
  }
}

// The group changes of older exports' numbered fields: a group of the base that the export names
// is kept, one it does not name is left, a product group the base lacks is entered by its import
// article; a base group named like a GAEV group of the import is none of the update's business.
TEST_F(MiseAJourElevesKrT, ChangementsDeGroupes) {
  const auto GroupeBase = [&](const String& ANom) {
    return ArticleEssai<TXiGroupe>(*FBase, FIdent, [&](TypeGroupe& G) {
      G.NomVELTRAC = ANom;
      G.NomKRT = ANom;
    });
  };
  const Cardinal GA = GroupeBase(u"GA"), GB = GroupeBase(u"GB"), GC = GroupeBase(u"GC");
  ASSERT_EQ(FBase->Table<TXiGroupe>()->ChercherParNom(u"GA"), GA);
  Cardinal GroupeX = 0;
  for (const auto& [Ident, Nom, GAEV] : {std::tuple{1u, u"GA", false}, std::tuple{2u, u"GX", false}, std::tuple{3u, u"GC", true}}) {
    TypeGroupeKrT G{};
    G.Ident = Ident;
    G.NOM = Nom;
    G.GAEV = GAEV;
    const Cardinal N = FTables.XiGroupeKrT->Creer(G);
    if (Ident == 2) GroupeX = N;
  }
  const Cardinal E = EleveDeClasse(u"MARTIN", K3A);
  for (const Cardinal G : {GA, GB, GC}) Membre(E, Groupe, G, Premier, Dernier);
  auto R = Identite(E, 10);
  for (const char* V : {"1", "1", "2"}) R.push_back(V);
  TTableDBaseEssai(u"KRT_ELEVE.DBF", "IDENT:N6 NOM:C30 PRENOM:C30 DATEN:D8 ICLASSE:N6 IG1:N6 IG2:N6", {R})
      .Lire(&MettreAJourElevesKrT);
  const auto L = LignesMAJ(E);
  ASSERT_EQ(L.size(), 2u);
  EXPECT_TRUE(L[0].EnLigneTitre);
  EXPECT_FALSE(L[1].RessourceClasse);
  EXPECT_EQ(L[1].NumeroOldRessource, GB);
  EXPECT_EQ(L[1].NumeroNewRessource, GroupeX);
  EXPECT_TRUE(L[1].NewRessourceEstKrT);
}

// A base student known under another identity (same national number): staged in the matcher's
// correspondence base with one row to confirm, the base left as it was; in a build the import
// line names the candidate and the staged student, in an update too.
TEST_F(MiseAJourElevesKrT, EleveApparieParLeMatcheur) {
  const Cardinal Martin = EleveDeClasse(u"MARTIN", K3A);
  TXiEleve& Eleves = *FBase->Table<TXiEleve>();
  TypeEleve Base = Eleves.Lire(Martin);
  Base.NumeroNational = u"A1";
  ASSERT_TRUE(Eleves.Modifier(Martin, Base));
  const std::vector<std::vector<std::string>> Enregistrements = {{"10", "MARTIN", "Jehan", "20100315", "A1", "2"}};
  const std::string Champs = "IDENT:N6 NOM:C30 PRENOM:C30 DATEN:D8 NNA:C11 ICLASSE:N6";
  struct TCas {
    TypeDonneeImportKRT Donnee;
    TypeLecteurKrT Lecteur;
    Cardinal Classe;
  };
  for (const TCas& C : {TCas{I_KRT_Eleve, &LireElevesKrT, 2}, TCas{I_KRT_MAJEleve, &MettreAJourElevesKrT, 0}}) {
    SCOPED_TRACE(static_cast<int>(C.Donnee));
    CreerTablesKrT(FTables);
    TypeClasseKrT K{};
    K.Ident = 2;
    K.CodeKrT = u"3B";
    FTables.XiClasseKrT->Creer(K);
    FContexte->Genre = C.Donnee == I_KRT_Eleve ? cGenreImportConstructionKRT : cGenreImportRecuperationKRT;
    FContexte->Donnees = {C.Donnee};
    MatcheurKrT({C.Donnee});
    const Cardinal Avant = Eleves.NombreArticles();
    TTableDBaseEssai(u"KRT_ELEVE.DBF", Champs, Enregistrements).Lire(C.Lecteur);
    EXPECT_EQ(Eleves.NombreArticles(), Avant);
    EXPECT_EQ(Eleves.Lire(Martin).Prenom, u"Léa");
    EXPECT_EQ(FCorrespondance->NombreCorrespondanceEleve(), 1);
    EXPECT_EQ(FCorrespondance->NumeroEleveVLTDeLigne(1), Martin);
    const TypeEleveKrT L = LigneDe(Martin);
    EXPECT_EQ(L.IdentKrT, 10u);
    EXPECT_EQ(L.IdClasseKrT, C.Classe);
    ASSERT_NE(L.NumEleveCorrespondance, 0u);
    const TypeEleve Stage = FCorrespondance->BaseXiCorrespondance()->Table<TXiEleve>()->Lire(L.NumEleveCorrespondance);
    EXPECT_EQ(Stage.Nom, u"MARTIN");
    EXPECT_EQ(Stage.Prenom, u"Jehan");
    EXPECT_TRUE(ElevesNonEcritsKrT.empty());
    FContexte->CorrespondanceEleves = nullptr;
    FCorrespondance.reset();
  }
}

// A staged student's guardian found in the base goes with the run's student-import data, with his
// legal rank, and is not linked in the base until the matching is confirmed.
TEST_F(MiseAJourElevesKrT, ResponsableDUnEleveStage) {
  const Cardinal Martin = EleveDeClasse(u"MARTIN", K3A);
  TXiEleve& Eleves = *FBase->Table<TXiEleve>();
  TypeEleve Base = Eleves.Lire(Martin);
  Base.NumeroNational = u"A1";
  ASSERT_TRUE(Eleves.Modifier(Martin, Base));
  const Cardinal Pere = Responsable(u"MARTIN", u"Marc", u"1 rue Haute");
  ASSERT_NE(Pere, 0u);
  FContexte->Genre = cGenreImportConstructionKRT;
  FContexte->Donnees = {I_KRT_Eleve};
  MatcheurKrT({I_KRT_Eleve});
  TImportDataEleves Donnees(TMID_KRT, true);
  FContexte->DonneesElevesStages = &Donnees;
  TTableDBaseEssai(u"KRT_ELEVE.DBF", "IDENT:N6 NOM:C30 PRENOM:C30 DATEN:D8 NNA:C11 ICLASSE:N6",
                   {{"10", "MARTIN", "Jehan", "20100315", "A1", "2"}})
      .Lire(&LireElevesKrT);
  ASSERT_NE(LigneDe(Martin).NumEleveCorrespondance, 0u);
  TTableDBaseEssai(u"KRT_RESPONSABLE.DBF", "IDENT:N6 NOM:C30 PRENOMS:C30 ADRESSE1:C40",
                   {{"20", "MARTIN", "Marc", "1 rue Haute"}, {"21", "MARTIN", "Julie", "1 rue Haute"}})
      .Lire(&LireResponsablesKrT);
  const Cardinal Responsables = this->Responsables().NombreArticles();
  TTableDBaseEssai(u"KRT_RELATIONELEVERESPONSABLE.DBF", "IELEVE:N6 IRESP:N6 LEGAL:N1", {{"10", "20", "2"}, {"10", "21", "1"}})
      .Lire(&LireRelationsEleveResponsableKrT);
  FContexte->DonneesElevesStages = nullptr;
  // The father, in the base, is handed over with his rank; the mother, whom the base lacks, is
  // neither handed over nor created; nothing is linked nor written in the base.
  ASSERT_EQ(Donnees.Responsables().size(), 1u);
  EXPECT_GE(Donnees.Responsables().IndexOf(Pere), 0);
  const Integer E = Donnees.Eleves().IndexOf(Martin);
  ASSERT_GE(E, 0);
  const TListeDataEleveResponsable& Liens = Donnees.Eleves()[size_t(E)]->FListeDataEleveResponsable;
  EXPECT_GE(Liens.IndexOf(2), 0);
  EXPECT_LT(Liens.IndexOf(1), 0);
  EXPECT_EQ(this->Responsables().NombreArticles(), Responsables);
  EXPECT_EQ(FBase->Table<TXiRelationEleveResponsable>()->GetNumeroResponsableLegal(Martin, 2), 0u);
  EXPECT_EQ(FTables.XiRelationEleveResponsableDKrt->NombreArticles(), 0u);
}

// A build record naming a product regime linked with a base regime: that regime, its meals on the
// days the school is open and none on the others.
TEST_F(MiseAJourElevesKrT, RegimeDUneConstruction) {
  FContexte->Genre = cGenreImportConstructionKRT;
  FContexte->Donnees = {I_KRT_Eleve};
  TXiRegimeEleve& Regimes = *FBase->Table<TXiRegimeEleve>();
  const Cardinal Regime = ArticleEssai<TXiRegimeEleve>(*FBase, FIdent, [](TypeRegimeEleve& R) {
    R.LibelleLong = u"Demi-pensionnaire";
    R.GenreRegime = TypeRepasEleve{RepasMidi};
  });
  TypeRegimeEleveKrt K{};
  K.Ident = 4;
  K.IdentRegimeEleveVLT = Regimes.IdentDeNumero(Regime);
  ASSERT_NE(FTables.XiRegimeEleveKrt->Creer(K), 0u);
  TTableDBaseEssai(u"KRT_ELEVE.DBF", "IDENT:N6 NOM:C30 PRENOM:C30 DATEN:D8 SEXE:N1 IREGIME:N6",
                   {{"10", "BLANC", "Zoé", "20100101", "1", "4"}})
      .Lire(&LireElevesKrT);
  TXiEleve& Eleves = *FBase->Table<TXiEleve>();
  const Cardinal Zoe = Eleves.ChercherParNomPrenomNaissance(u"BLANC", u"Zoé", EncodeDate(2010, 1, 1));
  ASSERT_NE(Zoe, 0u);
  const TypeEleve E = Eleves.Lire(Zoe);
  EXPECT_EQ(E.ScolariteActive.NumeroRegimeEleve, Regime);
  const auto& Ouverts = FBase->Parametres<TParametresGrille>()->GetJoursOuvres();
  for (Integer J = 0; J < 7; ++J)
    EXPECT_EQ(E.RegimeHebdomadaire[TypeJourGrille(J)], Ouverts[size_t(J)] ? TypeRepasEleve{RepasMidi} : TypeRepasEleve{})
        << J;
}

}  // namespace
}  // namespace test
}  // namespace qv
