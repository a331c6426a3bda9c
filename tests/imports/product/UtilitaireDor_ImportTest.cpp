// The lookups of the product's table imports over the current school base.
#include "tests/school/helpers/AideBaseCourante.h"

#include "core/base/Unicode.h"
#include "imports/product/UtilitaireDor_Import.h"
#include "school/helpers/VltProfesseur.h"
#include "imports/product/VltImportExportChamps.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/contacts/TableDor_Entreprise.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/core/TableDor_Famille.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_AutorisationProfesseur.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_MaquetteReleve.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_RegimeEleve.h"
#include "school/tables/lists/TableDor_Ville.h"

namespace qv {
namespace test {

class ImportRecherches : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerProfesseurs(*FBase);
    // The built-in articles that new classes and teachers point to.
    TXiMaquetteReleve& Maquettes = *FBase->Table<TXiMaquetteReleve>();
    Maquettes.SetNumeroMaquetteStandard(ArticleEssai<TXiMaquetteReleve>(*FBase, FIdentEssai, [](TypeMaquetteReleve&) {}));
    TXiBulletin& Bulletins = *FBase->Table<TXiBulletin>();
    Bulletins.SetNumeroBulletinStandard(ArticleEssai<TXiBulletin>(*FBase, FIdentEssai, [](TypeBulletin&) {}));
    ArticleEssai<TXiAutorisationProfesseur>(*FBase, FIdentEssai, [](TypeAutorisationProfesseur& P) {
      P.Libelle = u"Profil 1";
      P.OrigineCreation = OCAPr_Pre_Profil1;
    });
  }
  TXiProfesseur& Professeurs() { return *FBase->Table<TXiProfesseur>(); }
  Cardinal FIdentEssai = 6000;
};

namespace {

// Found, created, and found again without a creation; a refused creation gives 0 and no
// created flag; the board regime boards only for the label "INTERNE" exactly.
TEST_F(ImportRecherches, ChercherPuisCreer) {
  using TRecherche = Cardinal (*)(const String&, Boolean&);
  const struct {
    const char* Nom;
    TRecherche Recherche;
    String Cle;
  } Cas[] = {
      {"class", &ChercherOuCreerClasseImport, u"6A"},
      {"civility", &ChercherOuCreerCiviliteImport, u"Mme"},
      {"regime", &ChercherOuCreerRegimeEleveImport, u"INTERNE"},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    Boolean Cree = true;
    const Cardinal N = C.Recherche(C.Cle, Cree);
    EXPECT_NE(N, 0u);
    EXPECT_TRUE(Cree);
    Cree = true;
    EXPECT_EQ(C.Recherche(C.Cle, Cree), N) << "found again";
    EXPECT_FALSE(Cree);
  }
  Boolean Trouvee = true;
  EXPECT_EQ(NumeroClasseImport(u"6A"), ChercherOuCreerClasseImport(u"6A", Trouvee));
  EXPECT_EQ(NumeroClasseImport(u"6B"), 0u);
  // Without the standard mark-sheet template the classes' service refuses a new class.
  FBase->Table<TXiMaquetteReleve>()->SetNumeroMaquetteStandard(0);
  Boolean Refusee = true;
  EXPECT_EQ(ChercherOuCreerClasseImport(u"6B", Refusee), 0u);
  EXPECT_FALSE(Refusee);
  TXiRegimeEleve& Regimes = *FBase->Table<TXiRegimeEleve>();
  EXPECT_TRUE(Regimes.Lire(Regimes.ChercherParLibelleLong(u"INTERNE")).Internat);
  // The labels' index ignores case: "Interne" is asked of a base without "INTERNE".
  Regimes.Supprimer(Regimes.ChercherParLibelleLong(u"INTERNE"));
  Boolean Cree = false;
  const Cardinal Interne = ChercherOuCreerRegimeEleveImport(u"Interne", Cree);
  ASSERT_TRUE(Cree);
  EXPECT_FALSE(Regimes.Lire(Interne).Internat);
}

// A teacher text of one, two, three and four words: the surname, the first name and the title
// it gives; an empty first name finds the only teacher of that surname, and with two of that
// surname a new one is made.
TEST_F(ImportRecherches, ProfesseursParNomComplet) {
  const struct {
    String Texte;
    String Nom, Prenom, Civilite;
  } Cas[] = {
      {u"Dupond", u"Dupond", u"", u""},
      {u"Durand Marie", u"Durand", u"Marie", u""},
      {u"M. Martin Paul", u"Martin", u"Paul", u"M."},
      {u"Mme Leroy Anne Sophie", u"Leroy", u"Anne Sophie", u"Mme"},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Texte));
    Boolean Cree = false;
    const Cardinal N = ChercherOuCreerProfesseurParNomCompletImport(C.Texte, Cree);
    ASSERT_NE(N, 0u);
    EXPECT_TRUE(Cree);
    const TypeProfesseur P = Professeurs().Lire(N);
    EXPECT_EQ(StringVersUtf8(P.Nom), StringVersUtf8(C.Nom));
    EXPECT_EQ(StringVersUtf8(P.Prenom), StringVersUtf8(C.Prenom));
    const String Civilite = P.NumeroCivilite ? FBase->Table<TXiCivilite>()->Lire(P.NumeroCivilite).Nom : String();
    EXPECT_EQ(StringVersUtf8(Civilite), StringVersUtf8(C.Civilite));
    Cree = true;
    EXPECT_EQ(ChercherOuCreerProfesseurParNomCompletImport(C.Texte, Cree), N);
    EXPECT_FALSE(Cree);
  }
  Boolean Cree = true;
  EXPECT_EQ(ChercherOuCreerProfesseurParNomCompletImport(u" Paul", Cree), 0u) << "empty surname";
  EXPECT_FALSE(Cree);

  // Durand is the only teacher of his surname: an empty first name finds him.
  const Cardinal Durand = NumeroProfesseurImport(u"Durand", u"Marie");
  EXPECT_EQ(NumeroProfesseurImport(u"Durand", u""), Durand);
  EXPECT_EQ(ChercherOuCreerProfesseurImport(u"Durand", u"", Cree), Durand);
  EXPECT_FALSE(Cree);
  // Two teachers named Martin: none is the one, a new one is made.
  ASSERT_NE(CreerProfesseur(u"Martin", u"Luc"), 0u);
  EXPECT_EQ(NumeroProfesseurImport(u"Martin", u""), 0u);
  const Cardinal Nouveau = ChercherOuCreerProfesseurImport(u"Martin", u"", Cree);
  EXPECT_TRUE(Cree);
  EXPECT_NE(Nouveau, 0u);
  EXPECT_EQ(Professeurs().Lire(Nouveau).Prenom, u"");
}

// A family found without the genre asked gains it, which counts as a creation; asked again it
// is found and nothing counts; an unknown name is created with that genre alone.
TEST_F(ImportRecherches, FamillesEtGenres) {
  TXiFamille& Familles = *FBase->Table<TXiFamille>();
  Boolean Cree = false;
  const Cardinal N = ChercherOuCreerFamilleImport(u"Options", FAM_Eleve, Cree);
  ASSERT_NE(N, 0u);
  EXPECT_TRUE(Cree);
  EXPECT_TRUE(Familles.Lire(N).GenresFamille == TEnsemble<TypeGenreFamille>{FAM_Eleve});
  EXPECT_EQ(ChercherOuCreerFamilleImport(u"Options", FAM_Matiere, Cree), N);
  EXPECT_TRUE(Cree) << "the genre added counts";
  EXPECT_TRUE(Familles.Lire(N).GenresFamille == (TEnsemble<TypeGenreFamille>{FAM_Eleve, FAM_Matiere}));
  EXPECT_EQ(ChercherOuCreerFamilleImport(u"Options", FAM_Matiere, Cree), N);
  EXPECT_FALSE(Cree);
  EXPECT_EQ(Familles.NombreArticles(), 1u);
}

// A subject found by label and code, or with an empty code by its label alone when it is the
// only one of that label; a created one is extracted. A coefficient of 256 is looked up but
// never created; another one is created and then found.
TEST_F(ImportRecherches, MatieresEtCoefficients) {
  TXiMatiere& Matieres = *FBase->Table<TXiMatiere>();
  Boolean Cree = false;
  const Cardinal Maths = ChercherOuCreerMatiereImport(u"MATHS", u"M1", Cree);
  ASSERT_NE(Maths, 0u);
  EXPECT_TRUE(Cree);
  EXPECT_TRUE(Matieres.Lire(Maths).EstExtraite);
  EXPECT_EQ(ChercherOuCreerMatiereImport(u"MATHS", u"M1", Cree), Maths);
  EXPECT_FALSE(Cree);
  EXPECT_EQ(ChercherOuCreerMatiereImport(u"MATHS", u"", Cree), Maths) << "the only subject of that label";
  EXPECT_FALSE(Cree);
  ASSERT_NE(ChercherOuCreerMatiereImport(u"MATHS", u"M2", Cree), 0u);
  const Cardinal SansCode = ChercherOuCreerMatiereImport(u"MATHS", u"", Cree);
  EXPECT_TRUE(Cree) << "two subjects of that label: a new one without code";
  EXPECT_NE(SansCode, Maths);

  const Cardinal Classe = ChercherOuCreerClasseImport(u"6A", Cree);
  // The grading period 1 that a created coefficient names.
  ASSERT_EQ(ArticleEssai<TXiPeriodeNotation>(*FBase, FIdentEssai, [](TypePeriodeNotation&) {}), 1u);
  TXiCoefficientGeneral& Coefficients = *FBase->Table<TXiCoefficientGeneral>();
  EXPECT_EQ(ChercherOuCreerCoefficientGeneralImport(Maths, Classe, 256, Cree), 0u);
  EXPECT_FALSE(Cree);
  EXPECT_EQ(Coefficients.NombreArticles(), 0u);
  const Cardinal N = ChercherOuCreerCoefficientGeneralImport(Maths, Classe, 255, Cree);
  ASSERT_NE(N, 0u);
  EXPECT_TRUE(Cree);
  EXPECT_EQ(Coefficients.Lire(N).Coefficient, 255);
  EXPECT_EQ(ChercherOuCreerCoefficientGeneralImport(Maths, Classe, 256, Cree), N) << "found, though not given";
  EXPECT_FALSE(Cree);
}

// Companies: one of the same name with an empty stored address is taken and its address
// filled; one of the same name in another town is not, a new one is made with the row's
// address; the same name, case and accents aside, and the same address is found again.
TEST_F(ImportRecherches, EntreprisesParNomEtAdresse) {
  TXiEntreprise& Entreprises = *FBase->Table<TXiEntreprise>();
  TXiCoordonnees& Adresses = *FBase->Table<TXiCoordonnees>();
  const Cardinal Lyon = ArticleEssai<TXiVille>(*FBase, FIdentEssai, [](TypeVille& V) { V.Libelle = u"LYON"; });
  const Cardinal Nice = ArticleEssai<TXiVille>(*FBase, FIdentEssai, [](TypeVille& V) { V.Libelle = u"NICE"; });
  TypeEntreprise E{};
  E.RaisonSociale = u"Société Durand";
  Boolean Cree = false, Modifiee = false;
  TypeCoordonnees SansAdresse{};
  Adresses.InitialiserContenu(SansAdresse);
  const Cardinal Premiere = ChercherOuCreerEntrepriseImport(E, SansAdresse, Cree, Modifiee);
  ASSERT_NE(Premiere, 0u);
  EXPECT_TRUE(Cree);

  TypeCoordonnees ALyon = SansAdresse;
  ALyon.Adresse1 = u"1 rue de la Paix", ALyon.CodePostal = u"69001", ALyon.NumeroVille = Lyon;
  EXPECT_EQ(ChercherOuCreerEntrepriseImport(E, ALyon, Cree, Modifiee), Premiere) << "empty stored address";
  EXPECT_FALSE(Cree);
  EXPECT_TRUE(Modifiee);
  const TypeCoordonnees Remplie = Adresses.Lire(Entreprises.Lire(Premiere).NumeroCoordonnees);
  EXPECT_EQ(Remplie.NumeroVille, Lyon);
  EXPECT_EQ(StringVersUtf8(Remplie.Adresse1), "1 rue de la Paix");

  TypeCoordonnees ANice = ALyon;
  ANice.CodePostal = u"06000", ANice.NumeroVille = Nice;
  const Cardinal Seconde = ChercherOuCreerEntrepriseImport(E, ANice, Cree, Modifiee);
  ASSERT_NE(Seconde, 0u);
  EXPECT_NE(Seconde, Premiere);
  EXPECT_TRUE(Cree);
  EXPECT_EQ(Adresses.Lire(Entreprises.Lire(Seconde).NumeroCoordonnees).NumeroVille, Nice);

  TypeEntreprise Casse = E;
  Casse.RaisonSociale = u"SOCIETE DURAND";
  ANice.Adresse1 = u"1 RUE DE LA PAIX";
  EXPECT_EQ(ChercherOuCreerEntrepriseImport(Casse, ANice, Cree, Modifiee), Seconde) << "among two, the one in Nice";
  EXPECT_FALSE(Cree);
  E.RaisonSociale.clear();
  EXPECT_EQ(ChercherOuCreerEntrepriseImport(E, ANice, Cree, Modifiee), 0u);
  EXPECT_EQ(Entreprises.NombreArticles(), 2u);
}

}  // namespace
}  // namespace test
}  // namespace qv
