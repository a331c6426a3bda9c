// The dBASE import's auxiliary tables: the files and data by kind and name ignoring case, and the
// links of a parent listed in the order they were created.
#include "imports/timetable/tables/VltTablesAuxDBase2Veltrac.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace test {
namespace {

// Checks the two linked tables of the dBASE import: one holds files and data, the other the links
// from a parent to a child, each named by its row number in the first. The fixture prepares both
// tables before each test, and its helpers create a row and return its number, or 0 when a unique
// key refuses it. Fils then reads the links of a parent back, which needs both tables at once.
class TablesAuxDBaseKrT : public ::testing::Test {
 protected:
  void SetUp() override { FTables.Preparer(); }

  Cardinal Fichier(TypeDonneeImportKRT AGenre, String ANom, Cardinal ARang = 0) {
    TypeFichierOuDonneeKrTDBase L;
    L.EstFichier = true;
    L.TypeDImport = AGenre;
    L.NomfichierOuDonnee = std::move(ANom);
    L.RangCreation = ARang;
    return FTables.FichierOuDonnee()->Creer(L);
  }
  // The two numbers are stored as given: a link may name a row that does not exist, which one of
  // the tests relies on.
  Cardinal Lien(TypeDonneeImportKRT AGenre, Cardinal APere, Cardinal AFils) {
    TypeLiaisonKrTDBase L;
    L.TypeDImport = AGenre;
    L.NumFichierPereDonnee = APere;
    L.NumFichierFils = AFils;
    return FTables.Liaison()->Creer(L);
  }
  // Returns the numbers of the links, not those of the children.
  std::vector<Cardinal> Fils(Cardinal APere) {
    TypeListeCardinal L;
    // A value left in the list beforehand: the call must replace the content, so 999 showing up in
    // a result would mean that it only appended.
    L.Ajouter(999);
    FTables.Liaison()->ListeLiaisonsDuPere(*FTables.FichierOuDonnee(), APere, L);
    std::vector<Cardinal> R;
    for (Integer I = 0; I < L.Count(); ++I) R.push_back(L.GetElement(I));
    return R;
  }

  TTablesAuxDBaseKrT FTables;
};

TEST_F(TablesAuxDBaseKrT, UnNomDeMemeGenreAutreCasseEstRefuseAccepteDansUnAutreGenre) {
  const Cardinal LCours = Fichier(I_KRT_Cours, u"KRT_COURS.DBF");
  ASSERT_NE(LCours, 0u);
  struct TCas {
    TypeDonneeImportKRT Genre;
    const char16_t* Nom;
    bool Accepte;
  };
  const TCas LCas[] = {
      {I_KRT_Cours, u"krt_cours.dbf", false},
      {I_KRT_Cours, u"KRT_Cours.DBF", false},
      {I_KRT_Cours, u"KRT_CÔURS.DBF", true},  // an accent counts
      {I_KRT_Eleve, u"krt_cours.dbf", true},
      {I_KRT_Tout, u"KRT_COURS.DBF", true},
  };
  for (const TCas& C : LCas) {
    // Read again for each case, since the accepted rows of earlier cases stay in the table.
    const Cardinal LAvant = FTables.FichierOuDonnee()->NombreArticles();
    EXPECT_EQ(Fichier(C.Genre, C.Nom) != 0, C.Accepte) << StringVersUtf8(C.Nom) << " " << C.Genre;
    EXPECT_EQ(FTables.FichierOuDonnee()->NombreArticles(), LAvant + (C.Accepte ? 1 : 0));
  }
  TypeFichierOuDonneeKrTDBase LPremier;
  ASSERT_TRUE(FTables.FichierOuDonnee()->LireArticle(LCours, LPremier));
  // Case is ignored only in comparisons; the stored name keeps the case it was created with.
  EXPECT_EQ(LPremier.NomfichierOuDonnee, u"KRT_COURS.DBF");
  // The index answers the name in any case.
  TypeFichierOuDonneeKrTDBase LCle;
  LCle.TypeDImport = I_KRT_Cours;
  LCle.NomfichierOuDonnee = u"Krt_Cours.Dbf";
  EXPECT_EQ(FTables.FichierOuDonnee()->NumeroDeCle(FTables.FichierOuDonnee()->FIndexNom, LCle), LCours);
}

// B.DBF is created first but with rank 2, so an index that followed creation would give B before
// A. The walk must follow RangCreation.
TEST_F(TablesAuxDBaseKrT, LesRangsDeDeclarationOrdonnentLeParcours) {
  const Cardinal LB = Fichier(I_KRT_Cours, u"B.DBF", 2);
  const Cardinal LA = Fichier(I_KRT_Cours, u"A.DBF", 1);
  TypeParcoursXi LParcours;
  FTables.FichierOuDonnee()->InitialiserParcoursIndex(FTables.FichierOuDonnee()->FIndexRangCreation, LParcours);
  std::vector<Cardinal> LOrdre;
  while (FTables.FichierOuDonnee()->Suivant(LParcours)) LOrdre.push_back(LParcours.FNumero);
  EXPECT_EQ(LOrdre, (std::vector<Cardinal>{LA, LB}));
}

TEST_F(TablesAuxDBaseKrT, LesLiensDUnPereSontListesDansLOrdreDeCreation) {
  const Cardinal LDonnee = Fichier(I_KRT_Professeur, u"Professeurs");
  const Cardinal LF1 = Fichier(I_KRT_Professeur, u"KRT_PROF.DBF");
  const Cardinal LF2 = Fichier(I_KRT_Professeur, u"KRT_CIVILITE.DBF");
  const Cardinal LAutre = Fichier(I_KRT_Cours, u"Cours");
  // Children declared in the order opposite to their numbers, another parent's link between.
  const Cardinal L1 = Lien(I_KRT_Professeur, LDonnee, LF2);
  const Cardinal L2 = Lien(I_KRT_Cours, LAutre, LF1);
  const Cardinal L3 = Lien(I_KRT_Professeur, LDonnee, LF1);
  ASSERT_TRUE(L1 && L2 && L3);
  EXPECT_EQ(Fils(LDonnee), (std::vector<Cardinal>{L1, L3}));
  EXPECT_EQ(Fils(LAutre), (std::vector<Cardinal>{L2}));
  // LF1 is the child of two links but the parent of none, and only the parent side is searched.
  EXPECT_TRUE(Fils(LF1).empty());
  // The same link twice for one kind is refused; under another kind it is another link.
  EXPECT_EQ(Lien(I_KRT_Professeur, LDonnee, LF2), 0u);
  // The unique key is the kind, the parent and the child together, so changing the kind alone is
  // enough for the link to be accepted.
  EXPECT_NE(Lien(I_KRT_MAJProfesseur, LDonnee, LF2), 0u);
}

// The links from 7 and from 0 are both created, yet neither number is a row of the first table,
// which holds a single row. The list must then come back empty, without the 999 that Fils put in
// it.
TEST_F(TablesAuxDBaseKrT, UnNumeroSansLigneNeListeRienMemeSiDesLiensLeNomment) {
  Fichier(I_KRT_Cours, u"Cours");
  ASSERT_NE(Lien(I_KRT_Cours, 7, 1), 0u);
  ASSERT_NE(Lien(I_KRT_Cours, 0, 1), 0u);
  EXPECT_TRUE(Fils(7).empty());
  EXPECT_TRUE(Fils(0).empty());
}

TEST_F(TablesAuxDBaseKrT, PreparerVideLesTablesExistantes) {
  Fichier(I_KRT_Cours, u"Cours");
  Lien(I_KRT_Cours, 1, 1);
  TXiFichierOuDonneeKrTDBase* LAvant = FTables.FichierOuDonnee();
  FTables.Preparer();
  // Preparing again empties the tables in place: a pointer obtained earlier still designates the
  // same table.
  EXPECT_EQ(FTables.FichierOuDonnee(), LAvant);
  EXPECT_EQ(FTables.FichierOuDonnee()->NombreArticles(), 0u);
  EXPECT_EQ(FTables.Liaison()->NombreArticles(), 0u);
  // The same name in another case is accepted, so the unique key was emptied along with the rows.
  EXPECT_NE(Fichier(I_KRT_Cours, u"cours"), 0u);
}

TEST_F(TablesAuxDBaseKrT, UneLigneGardeSaConversion) {
  Integer LAppels = 0;
  TypeFichierOuDonneeKrTDBase L;
  L.NomfichierOuDonnee = u"KRT_SALLE.DBF";
  // Captures the local counter by reference, while the table holding the row outlives the test
  // body: the action must not be run after the test ends.
  L.Conversion.FAction = [&LAppels](TFichierDBase&) { return ++LAppels > 0; };
  const Cardinal LNumero = FTables.FichierOuDonnee()->Creer(L);
  ASSERT_NE(LNumero, 0u);
  TypeFichierOuDonneeKrTDBase LLu;
  ASSERT_TRUE(FTables.FichierOuDonnee()->LireArticle(LNumero, LLu));
  ASSERT_TRUE(LLu.Conversion);
  // The row set no such procedure, and reading it back must not produce one.
  EXPECT_FALSE(LLu.ProcPostChargementFichier);
  // Creating and reading the row carry the action along without running it.
  EXPECT_EQ(LAppels, 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
