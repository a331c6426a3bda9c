// The timetable product's tables: the set made and freed whole, the product's identifiers kept
// as given, the unique keys that refuse a second row, the correspondences' lookup, the teacher's
// initial record and the searches on a prefix of an index's key.
#include "imports/timetable/tables/VltStructuresKrT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace qv {
namespace test {
namespace {

// Fills the timetable tables through their own creation calls and checks what they accept, refuse
// and find again. The fixture builds a new set of tables before each test, so a test starts empty
// and counts its own rows only. A creation answers the new row's number, or 0 when a unique key
// refuses it; the tests keep these numbers to read rows back or to state the order a search must
// give. Parcours walks an index from its start and Numeros converts a search result, so that both
// can be compared with a plain vector. The last test reaches the same tables through the interface
// that FTables implements.
template <class TTable>
std::vector<Cardinal> Parcours(const TTable& ATable, TIndexXi* AIndex) {
  TypeParcoursXi L;
  ATable.InitialiserParcoursIndex(AIndex, L);
  std::vector<Cardinal> R;
  while (ATable.Suivant(L)) R.push_back(L.FNumero);
  return R;
}

std::vector<Cardinal> Numeros(const TCardinalDynArray& A) { return std::vector<Cardinal>(A.begin(), A.end()); }

class TablesKrT : public ::testing::Test {
 protected:
  void SetUp() override { CreerTablesKrT(FTables); }
  TTablesKrT FTables;
};

// QV_TABLES_KRT applies the macro it is given to each pair of class and variable, so the same list
// serves to fill, to check empty and to check freed. A table added to that list changes the
// expected 42 here.
TEST_F(TablesKrT, CreerTablesKrTSurDesTablesRempliesLesVideToutes) {
  Integer LTables = 0;
  // Holds the address of each table: two variables sharing one table would leave fewer than 42
  // entries even though the count of variables stays right.
  std::set<const void*> LDistinctes;
// The row is a default record, so a table whose unique key refused default values would fail here.
// ASSERT_TRUE comes first because the next statement dereferences the pointer.
#define QV_REMPLIR(TClasse, Variable)                                                    \
  ASSERT_TRUE(FTables.Variable) << #Variable;                                            \
  EXPECT_NE(FTables.Variable->Creer(typename TClasse::TEnregistrement{}), 0u) << #Variable; \
  ++LTables;                                                                            \
  LDistinctes.insert(FTables.Variable.get());
  QV_TABLES_KRT(QV_REMPLIR)
#undef QV_REMPLIR
  EXPECT_EQ(LTables, 42);
  EXPECT_EQ(LDistinctes.size(), 42u);  // the ten correspondences are ten tables
  // Called on a set that already holds one row per table; what follows must find each table
  // present and with no row.
  CreerTablesKrT(FTables);
#define QV_VIDE(TClasse, Variable) \
  ASSERT_TRUE(FTables.Variable) << #Variable; \
  EXPECT_EQ(FTables.Variable->NombreArticles(), 0u) << #Variable;
  QV_TABLES_KRT(QV_VIDE)
#undef QV_VIDE
  LibererTablesKrT(FTables);
#define QV_LIBEREE(TClasse, Variable) EXPECT_FALSE(FTables.Variable) << #Variable;
  QV_TABLES_KRT(QV_LIBEREE)
#undef QV_LIBEREE
  LibererTablesKrT(FTables);  // nothing to free: passed over
  // A freed set can be made again; two of its members stand for the whole.
  CreerTablesKrT(FTables);
  EXPECT_TRUE(FTables.XiRelationClasseMefKRT && FTables.XiCiviliteKrT);
}

// The number is the row's place in the table, while Ident comes from the product: here 1234 leads
// to LNumero and LNumero back to 1234. The second creation changes only the name, so it is the
// repeated Ident that refuses it.
TEST_F(TablesKrT, LIdentifiantDuProduitEstGardeEtUnDoublonRefuse) {
  TXiSalleKrT& LSalles = *FTables.XiSalleKrT;
  TypeSalleKrT LSalle;
  LSalle.Ident = 1234;
  LSalle.Nom = u"B12";
  const Cardinal LNumero = LSalles.Creer(LSalle);
  ASSERT_NE(LNumero, 0u);
  EXPECT_EQ(LSalles.IdentDeNumero(LNumero), 1234u);
  EXPECT_EQ(LSalles.NumeroDeIdent(1234), LNumero);
  LSalle.Nom = u"autre";
  EXPECT_EQ(LSalles.Creer(LSalle), 0u);
  EXPECT_EQ(LSalles.NombreArticles(), 1u);
  // Through the current article as well.
  TXiMatiereKrT& LMatieres = *FTables.XiMatiereKrT;
  LMatieres.Courant().Contenu.Ident = 77;
  const Cardinal LMatiere = LMatieres.Courant().CreerEtAcceder();
  ASSERT_NE(LMatiere, 0u);
  EXPECT_EQ(LMatieres.IdentDeNumero(LMatiere), 77u);
  // Set again before the second attempt, so that the refusal does not depend on what the first
  // creation left in the current article.
  LMatieres.Courant().Contenu.Ident = 77;
  EXPECT_EQ(LMatieres.Courant().CreerEtAcceder(), 0u);
}

// Each block creates a row, changes a field outside the key and expects 0, then changes a field of
// the key and expects a number. Reading the first row back shows that the refused one did not
// overwrite it.
TEST_F(TablesKrT, UnSecondArticleDeMemeCleUniqueEstRefuseLePremierReste) {
  {
    TypeJourFerieKrT L;
    L.DateDebut = 45000;
    L.DateFin = 45002;
    const Cardinal LPremier = FTables.XiJourFerieKrT->Creer(L);
    ASSERT_NE(LPremier, 0u);
    L.DateFin = 45010;
    EXPECT_EQ(FTables.XiJourFerieKrT->Creer(L), 0u);
    // The key is the first day alone: 45000 to 45010 is refused after 45000 to 45002, but 45001 to
    // 45010 is accepted although the periods overlap.
    L.DateDebut = 45001;
    EXPECT_NE(FTables.XiJourFerieKrT->Creer(L), 0u);
    EXPECT_EQ(FTables.XiJourFerieKrT->Lire(LPremier).DateFin, 45002);
  }
  {
    TypeEleveKrT L;
    L.NumEleveVLT = 12;
    L.IdentKrT = 1;
    const Cardinal LPremier = FTables.XiEleveKrT->Creer(L);
    ASSERT_NE(LPremier, 0u);
    L.IdentKrT = 2;
    EXPECT_EQ(FTables.XiEleveKrT->Creer(L), 0u);
    EXPECT_EQ(FTables.XiEleveKrT->NombreArticles(), 1u);
    EXPECT_EQ(FTables.XiEleveKrT->Lire(LPremier).IdentKrT, 1u);
    // Rows still waiting for their base student do not meet in that key.
    L.NumEleveVLT = 0;
    EXPECT_NE(FTables.XiEleveKrT->Creer(L), 0u);
    // Another IdentKrT, so that the two rows share only their 0 in NumEleveVLT. With the row of
    // student 12 the table then holds 3.
    L.IdentKrT = 3;
    EXPECT_NE(FTables.XiEleveKrT->Creer(L), 0u);
    EXPECT_EQ(FTables.XiEleveKrT->NombreArticles(), 3u);
  }
  {
    TypeRelationMatiereEleveKrT L;
    L.Annee = IA_EnCours;
    L.IdentMatiereKrT = 5;
    L.IdentEleveKrT = 9;
    L.Ordre = 1;
    const Cardinal LPremier = FTables.XiRelationMatiereEleveKrT->Creer(L);
    ASSERT_NE(LPremier, 0u);
    // Ordre is not part of the key: the same year, subject and student with order 2 is refused,
    // and the stored order stays 1.
    L.Ordre = 2;
    EXPECT_EQ(FTables.XiRelationMatiereEleveKrT->Creer(L), 0u);
    L.Annee = IA_Precedente;  // the previous year's choice is another one
    EXPECT_NE(FTables.XiRelationMatiereEleveKrT->Creer(L), 0u);
    EXPECT_EQ(FTables.XiRelationMatiereEleveKrT->Lire(LPremier).Ordre, 1u);
  }
  {
    TypeRelationClasseMefKRT L;
    L.IdentClasse = 3;
    L.IdentMef = 4;
    ASSERT_NE(FTables.XiRelationClasseMefKRT->Creer(L), 0u);
    EXPECT_EQ(FTables.XiRelationClasseMefKRT->Creer(L), 0u);
    // The key is the pair: class 3 may have several Mef, so (3, 5) joins (3, 4), while a second
    // (3, 4) is refused.
    L.IdentMef = 5;
    EXPECT_NE(FTables.XiRelationClasseMefKRT->Creer(L), 0u);
    EXPECT_EQ(FTables.XiRelationClasseMefKRT->NombreArticles(), 2u);
  }
}

TEST_F(TablesKrT, IdentVLTDUneCorrespondance) {
  TXiCorrespondanceKrT_VLT& LPays = *FTables.XiCorrespondancePaysKrT;
  TypeCorrespondanceKrT_VLT L;
  L.IdentKrT = 10;
  L.IdentVLT = 0;
  ASSERT_NE(LPays.Creer(L), 0u);
  L.IdentKrT = 11;
  L.IdentVLT = 110;
  ASSERT_NE(LPays.Creer(L), 0u);
  L.IdentKrT = 0;
  L.IdentVLT = 99;
  ASSERT_NE(LPays.Creer(L), 0u);  // a row for 0 is never answered
  struct TCas {
    Cardinal IdentKrT, Attendu;
  };
  // An answer of 0 covers three cases: the identifier asked for is 0, even though a row (0, 99)
  // exists; no row has it (12); or its row has no counterpart yet (10). Only 11 gives a value,
  // 110.
  for (const TCas& C : {TCas{0, 0}, TCas{12, 0}, TCas{10, 0}, TCas{11, 110}})
    EXPECT_EQ(LPays.IdentVLT(C.IdentKrT), C.Attendu) << C.IdentKrT;
  // Each kind of element has its own table.
  EXPECT_EQ(FTables.XiCorrespondanceVilleKrT->IdentVLT(11), 0u);
}

TEST_F(TablesKrT, InitialiserProfesseurKrTNeLaisseQueLeCourrierEtLesInformationsGenerales) {
  TypeProfesseurKrT L;
  L.Ident = 4;
  L.NomKrT = u"Martin";
  L.NumTelPortKrT = TypeChaineCourte20(u"0601020304");
  L.SMSAutoriseKrt = 1;
  L.DestInfosParentsKRT = 1;
  L.DateNaissance = 30000;
  InitialiserProfesseurKrT(L);
  // The expected record is a default one plus two fields, so the comparison also catches any field
  // that the call failed to reset.
  TypeProfesseurKrT LAttendu;
  LAttendu.CourrierAutoriseKrt = 1;
  LAttendu.DestInfosgeneralesKRT = 1;
  EXPECT_TRUE(L == LAttendu);
  EXPECT_TRUE(L.NomKrT.empty());
}

TEST_F(TablesKrT, UneRechercheSurLePremierChampDeLIndexTrouveToutesLesPrecisionsDUnLien) {
  TXiPrecisionKrT& LPrecisions = *FTables.XiPrecisionKrT;
  struct TLigne {
    Cardinal Ident, Lien;
    TypeGenreRessource Genre;
    Cardinal Ressource;
  };
  std::vector<Cardinal> LDuLien10;
  for (const TLigne& P : {TLigne{1, 10, Salle, 3}, TLigne{2, 11, Classe, 1}, TLigne{3, 10, Classe, 8}, TLigne{4, 10, Groupe, 1},
                          TLigne{5, 9, Salle, 3}}) {
    TypePrecisionKrT L;
    L.Ident = P.Ident;
    L.IdentRelationCoursKrT = P.Lien;
    L.GenreRessource = P.Genre;
    L.IdentRessourceKrT = P.Ressource;
    const Cardinal N = LPrecisions.Creer(L);
    ASSERT_NE(N, 0u);
    if (P.Lien == 10) LDuLien10.push_back(N);
  }
  TypePrecisionKrT LCle;
  LCle.IdentRelationCoursKrT = 10;
  // The last argument is how many leading fields of the index are compared. With 1, only the link
  // counts and the default genre and resource in LCle are ignored, which gives rows 1, 3 and 4.
  std::vector<Cardinal> LTrouves = Numeros(LPrecisions.ListeNumerosDeCle(LPrecisions.FIndexRelationCoursRessource, LCle, 1));
  // The index lists the rows of a link by its next fields, not by creation. Sorting by number
  // brings them to the order of LDuLien10.
  std::sort(LTrouves.begin(), LTrouves.end());
  EXPECT_EQ(LTrouves, LDuLien10);
  // Two fields: the genre as well (Groupe sorts before Classe and Salle).
  LCle.GenreRessource = Groupe;
  EXPECT_EQ(Numeros(LPrecisions.ListeNumerosDeCle(LPrecisions.FIndexRelationCoursRessource, LCle, 2)),
            (std::vector<Cardinal>{LDuLien10[2]}));
}

// The index must order the values as -2, -1, 0, 3, that is the rows created fourth, second, third
// and first. An unsigned comparison would put both negative values after 3.
TEST_F(TablesKrT, LesRemplacantsSontComparesSignes) {
  TXiAbsenceRessourceKrT& LAbsences = *FTables.XiAbsenceRessourceKrT;
  std::vector<Cardinal> LNumeros;
  Cardinal LIdent = 0;
  for (Integer LRemplacant : {3, -1, 0, -2}) {
    TypeAbsenceRessourceKrT L;
    L.Ident = ++LIdent;
    L.IdentProfRemplacantKrt = LRemplacant;
    LNumeros.push_back(LAbsences.Creer(L));
  }
  EXPECT_EQ(Parcours(LAbsences, LAbsences.FIndexProfRemplacant),
            (std::vector<Cardinal>{LNumeros[3], LNumeros[1], LNumeros[2], LNumeros[0]}));
  EXPECT_EQ(LAbsences.Lire(LNumeros[3]).IdentProfRemplacantKrt, -2);
}

TEST_F(TablesKrT, LesRessourcesDUnCoursParGenre) {
  TXiRelationCoursKrT& LRelations = *FTables.XiRelationCoursKrT;
  struct TLigne {
    Cardinal Cours;
    TypeGenreRessource Genre;
    Cardinal Ressource;
  };
  std::vector<Cardinal> N;
  Cardinal LIdent = 100;
  for (const TLigne& R : {TLigne{7, Professeur, 2}, TLigne{7, Salle, 4}, TLigne{8, Professeur, 2}, TLigne{7, Professeur, 1}}) {
    TypeRelationCoursKrT L;
    L.Ident = ++LIdent;
    L.IdentCoursKrT = R.Cours;
    L.GenreRessource = R.Genre;
    L.IdentRessourceKrT = R.Ressource;
    N.push_back(LRelations.Creer(L));
  }
  TypeRelationCoursKrT LCle;
  LCle.IdentCoursKrT = 7;
  LCle.GenreRessource = Professeur;
  // Both rows have the same key (7, Professeur) in this index, so they come in creation order. The
  // next index goes on with the resource, so resource 1, created last, comes before resource 2.
  EXPECT_EQ(Numeros(LRelations.ListeNumerosDeCle(LRelations.FIndexCoursGenre, LCle, 2)), (std::vector<Cardinal>{N[0], N[3]}));
  EXPECT_EQ(Numeros(LRelations.ListeNumerosDeCle(LRelations.FIndexCoursRessource, LCle, 2)), (std::vector<Cardinal>{N[3], N[0]}));
  LCle.IdentRessourceKrT = 2;
  // This index starts with the genre and the resource. LCle still holds course 7, yet the row of
  // course 8 is found too, because the course is not among the two fields compared.
  EXPECT_EQ(Numeros(LRelations.ListeNumerosDeCle(LRelations.FIndexRessource, LCle, 2)), (std::vector<Cardinal>{N[0], N[2]}));
}

TEST_F(TablesKrT, LesLignesDUnEleveStageSontLuesEtEcritesPourLAppariement) {
  TypeClasseKrT LClasse;
  LClasse.Ident = 40;
  LClasse.IdentClasseVLT = 400;
  ASSERT_NE(FTables.XiClasseKrT->Creer(LClasse), 0u);
  TypeGroupeKrT LGroupe;
  LGroupe.Ident = 50;
  LGroupe.IdentGroupeVLT = 500;
  LGroupe.GAEV = true;
  ASSERT_NE(FTables.XiGroupeKrT->Creer(LGroupe), 0u);
  TypeEleveKrT LEleve;
  LEleve.IdClasseKrT = 40;
  LEleve.NumEleveCorrespondance = 3;
  LEleve.NumEleveVLT = 1;
  const Cardinal LNumeroEleve = FTables.XiEleveKrT->Creer(LEleve);
  // The row exists but its class does not, so the lookup for student 4 must give 0, as it does for
  // student 9, who has no row.
  LEleve.IdClasseKrT = 41;  // a class the product does not hold
  LEleve.NumEleveCorrespondance = 4;
  LEleve.NumEleveVLT = 2;
  ASSERT_NE(FTables.XiEleveKrT->Creer(LEleve), 0u);
  std::vector<Cardinal> LAppartenances;
  // Group 51 has no row of its own, only this membership.
  for (Cardinal LIdGroupe : {50u, 51u}) {
    TypeRelationGroupeEleveKrT L;
    L.IdGroupeKrT = LIdGroupe;
    L.NumEleveCorrespondance = 3;
    LAppartenances.push_back(FTables.XiRelationGroupeEleveKrT->Creer(L));
  }
  ILignesImportKrT& LLignes = FTables;
  EXPECT_EQ(LLignes.IdentClasseVLTDeEleve(3), 400u);
  EXPECT_EQ(LLignes.IdentClasseVLTDeEleve(4), 0u);
  EXPECT_EQ(LLignes.IdentClasseVLTDeEleve(9), 0u);
  const auto LGroupes = LLignes.GroupesDeEleve(3);
  ASSERT_EQ(LGroupes.size(), 2u);
  // The sum and the inequality hold whichever group is listed first: one entry carries 500 and
  // GAEV, the other, for the unknown group 51, carries 0 and no GAEV.
  EXPECT_EQ(LGroupes[0].IdentGroupeVLT + LGroupes[1].IdentGroupeVLT, 500u);
  EXPECT_NE(LGroupes[0].GAEV, LGroupes[1].GAEV);
  EXPECT_TRUE(LLignes.GroupesDeEleve(0).empty());
  LLignes.ModifierNumEleveVLTDeEleve(3, 77);
  EXPECT_EQ(FTables.XiEleveKrT->Lire(LNumeroEleve).NumEleveVLT, 77u);
  LLignes.ModifierNumEleveVLTDesGroupes(3, 77);
  // Both memberships take the number, including the one whose group is unknown.
  for (Cardinal N : LAppartenances) EXPECT_EQ(FTables.XiRelationGroupeEleveKrT->Lire(N).NumEleveVLT, 77u);
  // Another student of the base already holds 2: the row keeps its number.
  LLignes.ModifierNumEleveVLTDeEleve(3, 2);
  EXPECT_EQ(FTables.XiEleveKrT->Lire(LNumeroEleve).NumEleveVLT, 77u);
}

}  // namespace
}  // namespace test
}  // namespace qv
