// The lookups of the product's table imports over the current school base.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "core/base/Unicode.h"
#include "imports/product/UtilitaireDor_Import.h"
#include "school/services/people/VltProfesseur.h"
#include "imports/product/VltImportExportChamps.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/assessment/TableDor_DatesSession.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/assessment/TableDor_SousFamille.h"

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
    // The main header that new report-card and mark-sheet templates name.
    FBase->Table<TXiEntete>()->SetNumeroEntetePrincipal(ArticleEssai<TXiEntete>(*FBase, FIdentEssai, [](TypeEnteteCP&) {}));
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

// The lookups by one text: created with the flag, found again without it; where an empty text
// means none, it gives 0 and makes nothing.
TEST_F(ImportRecherches, ChercherPuisCreerParTexte) {
  using TRecherche = Cardinal (*)(const String&, Boolean&);
  const struct {
    const char* Nom;
    TRecherche Recherche;
    String Cle;
    bool VideDonneZero;
  } Cas[] = {
      {"town", &ChercherOuCreerVilleImport, u"LYON", false},
      {"country", &ChercherOuCreerPaysImport, u"Italie", false},
      {"training module", &ChercherOuCreerMEFImport, u"SIXIEME", false},
      {"establishment", &ChercherOuCreerEtablissementImport, u"Collège Jean Moulin", false},
      {"group", &ChercherOuCreerGroupeImport, u"Latin", false},
      {"report-card template", &ChercherOuCreerBulletinImport, u"Trimestriel", false},
      {"mark-sheet template", &ChercherOuCreerMaquetteReleveImport, u"Relevé court", false},
      {"staff function", &ChercherOuCreerFonctionPersonnelImport, u"Documentaliste", false},
      {"insurer", &ChercherOuCreerCompagnieAssuranceImport, u"MAIF", true},
      {"trade", &ChercherOuCreerMetierImport, u"Boulanger", true},
      {"head office", &ChercherOuCreerSiegeSocialImport, u"Siège Durand", true},
      {"professional domain", &ChercherOuCreerDomaineProfessionnelImport, u"Commerce", true},
      {"company function", &ChercherOuCreerFonctionEntrepriseImport, u"Gérant", true},
      {"internship subject", &ChercherOuCreerSujetDeStageImport, u"Vente", true},
      {"internship kind", &ChercherOuCreerTypeDeStageImport, u"Observation", true},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    Boolean Cree = false;
    const Cardinal N = C.Recherche(C.Cle, Cree);
    EXPECT_NE(N, 0u);
    EXPECT_TRUE(Cree);
    Cree = true;
    EXPECT_EQ(C.Recherche(C.Cle, Cree), N) << "found again";
    EXPECT_FALSE(Cree);
    if (C.VideDonneZero) {
      Cree = true;
      EXPECT_EQ(C.Recherche(String(), Cree), 0u);
      EXPECT_FALSE(Cree);
    }
  }
  // A group made for the import is extracted; a found establishment counts the pupils among its
  // uses, written back.
  Boolean Cree = false;
  EXPECT_TRUE(FBase->Table<TXiGroupe>()->Lire(ChercherOuCreerGroupeImport(u"Latin", Cree)).EstExtrait);
  TXiEtablissement& Etablissements = *FBase->Table<TXiEtablissement>();
  const Cardinal Accueil = ArticleEssai<TXiEtablissement>(*FBase, FIdentEssai, [](TypeEtablissement& E) {
    E.Nom = u"Lycée Ampère", E.Utilisation = TypeUtilisationsEtablissement{UE_Accueil};
  });
  EXPECT_EQ(ChercherOuCreerEtablissementImport(u"Lycée Ampère", Cree), Accueil);
  EXPECT_FALSE(Cree);
  EXPECT_TRUE(Etablissements.Lire(Accueil).Utilisation == (TypeUtilisationsEtablissement{UE_Eleve, UE_Accueil}));
  // A new training module's code is the table's next ident in decimal.
  TXiMEF& MEF = *FBase->Table<TXiMEF>();
  const Cardinal Suivant = MEF.CompteurIdent() + 1;
  const Cardinal Cinquieme = ChercherOuCreerMEFImport(u"CINQUIEME", Cree);
  ASSERT_TRUE(Cree);
  EXPECT_EQ(StringVersUtf8(MEF.Lire(Cinquieme).Code), std::to_string(Suivant));
  EXPECT_EQ(StringVersUtf8(MEF.Lire(Cinquieme).Libelle), "CINQUIEME");
}

// The national lists' codes: a found profession or situation given another code takes it; a new
// profession has the code, a new situation has it as short label and no code; a kinship or a
// status takes it also when just made. A found discipline given another label takes it; a
// department is made with its label.
TEST_F(ImportRecherches, CodesNationauxEtLibelles) {
  Boolean Cree = false;
  TXiProfession& Professions = *FBase->Table<TXiProfession>();
  const Cardinal Boulanger = ChercherOuCreerProfessionImport(u"Boulanger", u"21", Cree);
  ASSERT_TRUE(Cree);
  EXPECT_EQ(StringVersUtf8(Professions.Lire(Boulanger).CodeSconet), "21");
  EXPECT_EQ(ChercherOuCreerProfessionImport(u"Boulanger", u"22", Cree), Boulanger);
  EXPECT_EQ(StringVersUtf8(Professions.Lire(Boulanger).CodeSconet), "22");
  EXPECT_EQ(ChercherOuCreerProfessionImport(u"Boulanger", u"", Cree), Boulanger);
  EXPECT_EQ(StringVersUtf8(Professions.Lire(Boulanger).CodeSconet), "22") << "no code given: kept";

  TXiSituation& Situations = *FBase->Table<TXiSituation>();
  const Cardinal Marie = ChercherOuCreerSituationImport(u"Marié", u"M", Cree);
  ASSERT_TRUE(Cree);
  EXPECT_EQ(StringVersUtf8(Situations.Lire(Marie).LibelleCourt), "M");
  EXPECT_EQ(StringVersUtf8(Situations.Lire(Marie).CodeSconet), "");
  ChercherOuCreerSituationImport(u"Marié", u"2", Cree);
  EXPECT_EQ(StringVersUtf8(Situations.Lire(Marie).CodeSconet), "2");

  const Cardinal Pere = ChercherOuCreerLienParenteImport(u"Père", u"20", Cree);
  ASSERT_TRUE(Cree);
  EXPECT_EQ(StringVersUtf8(FBase->Table<TXiLienParente>()->Lire(Pere).CodeSconet), "20");
  const Cardinal Scolaire = ChercherOuCreerStatutEleveImport(u"Scolaire", u"ST", Cree);
  ASSERT_TRUE(Cree);
  EXPECT_EQ(StringVersUtf8(FBase->Table<TXiStatutEleve>()->Lire(Scolaire).CodeSconet), "ST");

  TXiDiscipline& Disciplines = *FBase->Table<TXiDiscipline>();
  const Cardinal Lettres = ChercherOuCreerDisciplineImport(u"L0202", u"Lettres", Cree);
  ASSERT_TRUE(Cree);
  EXPECT_EQ(ChercherOuCreerDisciplineImport(u"L0202", u"Lettres modernes", Cree), Lettres);
  EXPECT_FALSE(Cree);
  EXPECT_EQ(StringVersUtf8(Disciplines.Lire(Lettres).Libelle), "Lettres modernes");

  const Cardinal Rhone = ChercherOuCreerDepartementImport(u"069", u"Rhône");
  ASSERT_NE(Rhone, 0u);
  EXPECT_EQ(StringVersUtf8(FBase->Table<TXiDepartement>()->Lire(Rhone).Libelle), "Rhône");
  EXPECT_EQ(ChercherOuCreerDepartementImport(u"069", u"autre"), Rhone);
}

// Inspectors and staff: an empty first name finds the only one of that surname, and with two of
// that surname a new one is made.
TEST_F(ImportRecherches, InspecteursEtPersonnels) {
  using TRecherche = Cardinal (*)(const String&, const String&, Boolean&);
  const struct {
    const char* Nom;
    TRecherche Recherche;
  } Cas[] = {{"inspector", &ChercherOuCreerInspecteurImport}, {"staff", &ChercherOuCreerPersonnelImport}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    Boolean Cree = false;
    const Cardinal Durand = C.Recherche(u"Durand", u"Marie", Cree);
    ASSERT_NE(Durand, 0u);
    EXPECT_TRUE(Cree);
    EXPECT_EQ(C.Recherche(u"Durand", u"Marie", Cree), Durand);
    EXPECT_FALSE(Cree);
    EXPECT_EQ(C.Recherche(u"Durand", u"", Cree), Durand) << "the only one of that surname";
    EXPECT_FALSE(Cree);
    ASSERT_NE(C.Recherche(u"Durand", u"Luc", Cree), Durand);
    const Cardinal SansPrenom = C.Recherche(u"Durand", u"", Cree);
    EXPECT_TRUE(Cree) << "two of that surname: a new one";
    EXPECT_NE(SansPrenom, Durand);
  }
}

// The keys of two or three values: a sub-subject of a subject, a group's link to a class, a
// family's sub-family and its links, an internship session (over the school year) and a
// company's tutor; each made once then found, and 0 without the record it hangs on.
TEST_F(ImportRecherches, ClesComposees) {
  Boolean Cree = false;
  const Cardinal Maths = ChercherOuCreerMatiereImport(u"MATHS", u"M1", Cree);
  const Cardinal SousMatiere = ChercherOuCreerSousMatiereImport(Maths, u"Géométrie", Cree);
  ASSERT_NE(SousMatiere, 0u);
  EXPECT_TRUE(Cree);
  EXPECT_EQ(ChercherOuCreerSousMatiereImport(Maths, u"Géométrie", Cree), SousMatiere);
  EXPECT_FALSE(Cree);
  EXPECT_EQ(FBase->Table<TXiSousMatiere>()->Lire(SousMatiere).NumeroMatiereMere, Maths);

  const Cardinal Classe6A = ChercherOuCreerClasseImport(u"6A", Cree);
  const Cardinal Latin = ChercherOuCreerGroupeImport(u"Latin", Cree);
  const Cardinal Lien = ChercherOuCreerRelationGroupeClasseImport(Classe6A, Latin, Cree);
  ASSERT_NE(Lien, 0u);
  EXPECT_TRUE(Cree);
  EXPECT_EQ(ChercherOuCreerRelationGroupeClasseImport(Classe6A, Latin, Cree), Lien);
  EXPECT_FALSE(Cree);
  EXPECT_EQ(FBase->Table<TXiRelationGroupeComposante>()->Lire(Lien).NumeroComposante, Classe6A);

  const Cardinal Options = ChercherOuCreerFamilleImport(u"Options", FAM_Matiere, Cree);
  EXPECT_EQ(ChercherOuCreerSousFamilleImport(u"Langues", 0, Cree), 0u);
  EXPECT_EQ(ChercherOuCreerSousFamilleImport(u"", Options, Cree), 0u);
  const Cardinal Langues = ChercherOuCreerSousFamilleImport(u"Langues", Options, Cree);
  ASSERT_NE(Langues, 0u);
  EXPECT_TRUE(Cree);
  EXPECT_EQ(ChercherOuCreerSousFamilleImport(u"Langues", Options, Cree), Langues);
  EXPECT_FALSE(Cree);
  EXPECT_EQ(ChercherOuCreerRelationFamilleImport(999, Langues, Maths, FAM_Matiere, Cree), 0u) << "no such family";
  const Cardinal Relation = ChercherOuCreerRelationFamilleImport(Options, Langues, Maths, FAM_Matiere, Cree);
  ASSERT_NE(Relation, 0u);
  EXPECT_TRUE(Cree);
  EXPECT_EQ(ChercherOuCreerRelationFamilleImport(Options, Langues, Maths, FAM_Matiere, Cree), Relation);
  EXPECT_FALSE(Cree);

  FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, 300, 1);
  const Cardinal Observation = ChercherOuCreerTypeDeStageImport(u"Observation", Cree);
  EXPECT_EQ(ChercherOuCreerSessionDeStageImport(0, u"Session 1", Cree), 0u);
  EXPECT_EQ(ChercherOuCreerSessionDeStageImport(Observation, u"", Cree), 0u);
  const Cardinal Session = ChercherOuCreerSessionDeStageImport(Observation, u"Session 1", Cree);
  ASSERT_NE(Session, 0u);
  EXPECT_TRUE(Cree);
  EXPECT_EQ(ChercherOuCreerSessionDeStageImport(Observation, u"Session 1", Cree), Session);
  EXPECT_FALSE(Cree);
  TXiDatesSession& Dates = *FBase->Table<TXiDatesSession>();
  ASSERT_EQ(Dates.NombreArticles(), 1u);
  EXPECT_EQ(Dates.Lire(1).DateDebut, 1.0);
  EXPECT_EQ(Dates.Lire(1).DateFin, 300.0);

  TypeEntreprise E{};
  E.RaisonSociale = u"Boulangerie";
  Boolean Modifiee = false;
  TypeCoordonnees SansAdresse{};
  const Cardinal Entreprise = ChercherOuCreerEntrepriseImport(E, SansAdresse, Cree, Modifiee);
  EXPECT_EQ(ChercherOuCreerMaitreDeStageImport(0, u"Roux", u"Léa", Cree), 0u);
  EXPECT_EQ(ChercherOuCreerMaitreDeStageImport(Entreprise, u"", u"Léa", Cree), 0u);
  const Cardinal Tuteur = ChercherOuCreerMaitreDeStageImport(Entreprise, u"Roux", u"Léa", Cree);
  ASSERT_NE(Tuteur, 0u);
  EXPECT_TRUE(Cree);
  EXPECT_EQ(ChercherOuCreerMaitreDeStageImport(Entreprise, u"Roux", u"Léa", Cree), Tuteur);
  EXPECT_FALSE(Cree);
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
