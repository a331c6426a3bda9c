// The extraction criteria's defaults over the current base: the birth years' bounds without
// student and with one born on date 0 (1899) or in 2009, the open days of a Monday-to-Friday
// grid, the classes without name and the built-in empty class left out.
#include "tests/school/helpers/AideBaseCourante.h"
#include "school/helpers/VltCriteresExtraction.h"
#include "school/tables/core/ParametresDor_Grille.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Eleve.h"

namespace qv {
namespace test {
namespace {

using VltCriteresExtraction = BaseCourante;

// Gives the set's members as a vector, which the tests can compare whole or by position.
std::vector<Cardinal> Valeurs(const TypeEnsembleCardinal& E) { return E.GetTableau(); }

TEST_F(VltCriteresExtraction, LesAnneesDeNaissanceSansEleveEtAvecEleves) {
  // Without students the bounds cross, the maximum at 1900 lying below the minimum at 2100, so
  // code using them must cope with an empty range.
  EXPECT_EQ(AnneeNaissanceMax(), 1900);
  EXPECT_EQ(AnneeNaissanceMin(), 2100);
  TypeCritereExtractionEleve C;
  InitialiserCritereExtractionEleveParDefaut(C);
  // The limits and the selected years start out equal, at both ends.
  EXPECT_EQ(C.AnneeFinMax, 1900);
  EXPECT_EQ(C.AnneeFin, 1900);
  EXPECT_EQ(C.AnneeDebutMin, 2100);
  EXPECT_EQ(C.AnneeDebut, 2100);
  EXPECT_EQ(C.Sexe, 3);
  EXPECT_EQ(C.ASSRNiveau, 7);
  EXPECT_EQ(Valeurs(C.ListeStatut).front(), 0u);
  const Cardinal A = Eleve(u"Martin"), B = Eleve(u"Durand");
  TypeEleve E = FBase->Table<TXiEleve>()->Lire(A);
  E.InfoNaissance.Date = 0;  // counts as born in 1899
  // E is a copy, so the new birth date counts only once written back.
  FBase->Table<TXiEleve>()->ModifierArticleSansControle(A, E);
  E = FBase->Table<TXiEleve>()->Lire(B);
  E.InfoNaissance.Date = EncodeDate(2009, 5, 2);
  FBase->Table<TXiEleve>()->ModifierArticleSansControle(B, E);
  EXPECT_EQ(AnneeNaissanceMax(), 2009);
  // The minimum goes below 1900: a date of 0 is taken as a real birth date, not skipped as
  // missing.
  EXPECT_EQ(AnneeNaissanceMin(), 1899);
}

TEST_F(VltCriteresExtraction, LesJoursOuvresEtLesClassesRetenues) {
  TypeValeursGrille G;
  TParametresGrille::ValeursParDefautGrille(G);
  // Monday comes first, so the five open days give the numbers 0 to 4.
  G.JoursOuvres = {true, true, true, true, true, false, false};
  FBase->Parametres<TParametresGrille>()->Initialiser(G);
  auto& Classes = *FBase->Table<TXiClasse>();
  const auto Classe = [&](Cardinal AIdent, const char16_t* ANom) {
    TypeClasse C{};
    C.Ident = AIdent;
    C.Nom = ANom;
    // All three classes are visible, so visibility cannot explain why one is left out.
    C.Visible = true;
    return Classes.CreerArticleSansControle(C);
  };
  const Cardinal Vide = Classe(900, u"Vide"), SansNom = Classe(901, u""), Sixieme = Classe(902, u"6A");
  // The empty class is marked by its number; its name is not blank, so a test on names alone would
  // keep it.
  Classes.SetNumeroClasseVide(Vide);
  TypeCriteresExtractionAppelNonFait Appels;
  InitialiserCriteresAppelNonFaitParDefaut(Appels);
  EXPECT_EQ(Valeurs(Appels.TabJours), (std::vector<Cardinal>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(Appels.TabClasses.Contient(Vide));
  EXPECT_TRUE(Appels.TabClasses.Contient(Sixieme));
  // Holds although this test creates no teacher.
  EXPECT_TRUE(Appels.TabProfesseurs.Contient(1));
  TypeCritereExtractionCourrierEleve Courrier;
  InitialiserCritereExtractionCourrierEleve(Courrier);
  // The blank-named class is checked on the letter criteria, the empty class on the missed roll
  // calls.
  EXPECT_FALSE(Courrier.ListeClasse.Contient(SansNom));
  EXPECT_TRUE(Courrier.ListeClasse.Contient(Sixieme));
}

}  // namespace
}  // namespace test
}  // namespace qv
