/*
 * Checks a built TBaseXiVlt against the lists that declare its tables, parameter objects, query
 * objects and genre lookups, then checks how a filled base is emptied and purged. The expected
 * values come from including those .inc lists again under macros defined here, so a test compares
 * what the base answers with what the list says at the same position. The fixture's tests share
 * one base, so a test that changes it has to put it back. The tests that compare several bases,
 * empty one or purge one make their own.
 */
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TablesBaseXiVlt.h"
#include "common/TableCP_DozeZod.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/parameters/ParametresDor_DEP.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/parameters/ParametresDor_ExportNotanet.h"
#include "school/tables/parameters/ParametresDor_GEP.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Identite.h"
#include "school/tables/parameters/ParametresDor_Impression.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_Monoposte.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/parameters/ParametresDor_Previsionnel.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/ParametresDor_Ressources.h"
#include "school/tables/parameters/ParametresDor_Site.h"
#include "school/tables/parameters/ParametresDor_Statistiques.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/lists/RequetesVisu_Civilite.h"
#include "school/tables/people/RequetesVisu_Professeur.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/core/Requetes_AuthentifiantEleve.h"
#include "school/tables/core/Requetes_AuthentifiantInspecteur.h"
#include "school/tables/core/Requetes_AuthentifiantPersonnel.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/core/Requetes_SuppressionArticleDastrel.h"
#include "school/tables/teaching/Requetes_CahierDeTexte.h"
#include "school/tables/teaching/RequetesVisu_CahierDeTexte.h"
#include "school/tables/core/RequetesVisu_CalculMoyenne.h"
#include "school/tables/core/RequetesVisu_Individu.h"
#include "school/tables/lists/Requetes_Coordonnees.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/lists/TableDor_FonctionProf.h"
#include "school/tables/lists/TableDor_Grade.h"
#include "school/tables/core/Requetes_GroupeVlt.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/ParametresBase.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/people/TableDor_RelationDossierInfoMedical.h"
#include "school/tables/assessment/Requetes_CalculMoyenne.h"
#include "school/tables/life/Requetes_Dispense.h"
#include "school/tables/life/Requetes_AbsenceEleve.h"
#include "school/tables/life/Requetes_AbsenceRepas.h"
#include "school/tables/people/Requetes_RegimeEleve.h"
#include "school/tables/life/RequetesVisu_AbsenceEleve.h"
#include "school/tables/people/RequetesVisu_Entreprise.h"
#include "school/tables/life/RequetesVisu_MaitreDeStage.h"
#include "school/tables/communication/Requetes_AuthentifiantMaitreDeStage.h"
#include "school/tables/communication/Requetes_AuthentifiantResponsable.h"
#include "school/tables/people/RequetesVisu_Option.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/assessment/TableDor_DatesSession.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "school/tables/life/TableDor_DatesStage.h"
#include "school/tables/life/TableDor_OffreDeStage.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/tables/teaching/Requetes_Classe.h"
#include "school/tables/assessment/Requetes_Conseils.h"
#include "school/tables/life/Requetes_Rencontres.h"
#include "school/tables/life/Requetes_Stage.h"
#include "school/tables/assessment/Requetes_Coefficient.h"
#include "school/tables/assessment/RequetesVisu_Competence.h"
#include "school/tables/assessment/RequetesVisu_Devoir.h"
#include "school/tables/assessment/RequetesVisu_EleveHistorique.h"
#include "school/tables/people/RequetesVisu_Eleve.h"
#include "school/tables/communication/RequetesVisu_AuthentifiantsPersonnes.h"
#include "school/tables/people/RequetesVisu_Responsable.h"
#include "school/tables/communication/RequetesVisu_TablesConservees.h"
#include "school/tables/core/RequetesVisu_TablesConservees.h"
#include "school/tables/assessment/RequetesVisu_Evaluation.h"
#include "school/tables/assessment/RequetesVisu_InfosBrevetEleve.h"
#include "school/tables/people/RequetesVisu_ProfesseurHistorique.h"
#include "school/tables/assessment/RequetesVisu_ServiceNotation.h"
#include "school/tables/assessment/Requetes_Competence.h"
#include "school/tables/assessment/Requetes_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/Requetes_SousItemEleve.h"
#include "school/tables/assessment/TableDor_ECTSEleve.h"
#include "school/tables/teaching/RequetesVisu_Service.h"
#include "school/tables/assessment/Requetes_SousItem.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_JeuCoefficient.h"
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/life/Requetes_ElementDossier.h"
#include "school/tables/life/Requetes_Punition.h"
#include "school/tables/life/Requetes_Retard.h"
#include "school/tables/communication/Requetes_Sconet.h"
#include "school/tables/people/Requetes_Entreprise.h"
#include "school/tables/people/Requetes_Professeur.h"
#include "school/tables/people/Requetes_InspecteurPedagogique.h"
#include "school/tables/people/Requetes_Personnel.h"
#include "school/tables/life/TableDor_ActeurDossier.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_ReportPunition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/assessment/Requetes_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/Requetes_SessionsConseil.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/tables/assessment/TableDor_HoraireSession.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/assessment/Requetes_CompetenceEleve.h"
#include "school/tables/assessment/Requetes_Devoir.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/timetable/Requetes_CalculDisponibilite.h"
#include "school/tables/timetable/Requetes_CoursDEleve.h"
#include "school/tables/timetable/Requetes_Alternance.h"
#include "school/tables/teaching/Requetes_Cours.h"
#include "school/tables/timetable/Requetes_Domaines.h"
#include "school/tables/timetable/Requetes_CoursDeRessource.h"
#include "school/tables/assessment/Requetes_EquipePedagogique.h"
#include "school/tables/timetable/Requetes_PartiesDeClasse.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/timetable/Requetes_RelationMatiereMEF.h"
#include "school/tables/timetable/Requetes_Ressource.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/tables/timetable/TableDor_RelationCours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_RelationSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "school/tables/timetable/TableDor_SalleGEP.h"
#include "school/tables/life/Requetes_AbsenceRessource.h"
#include "school/tables/timetable/Requetes_EtiquetteCours.h"
#include "school/tables/timetable/Requetes_ModificationRessource.h"
#include "school/tables/teaching/RequetesVisu_Cours.h"
#include "school/tables/timetable/RequetesVisu_EtiquetteCours.h"
#include "school/tables/timetable/RequetesVisu_GroupeGEP.h"
#include "school/tables/timetable/RequetesVisu_Jour.h"
#include "school/tables/timetable/RequetesVisu_Places.h"
#include "school/tables/timetable/RequetesVisu_Ressource.h"
#include "school/tables/timetable/Requetes_Contraintes.h"
#include "school/tables/timetable/Requetes_Contrat.h"
#include "school/tables/timetable/Requetes_Disponibilite.h"
#include "school/tables/timetable/Requetes_EmploiDuTempsVT.h"
#include "school/tables/teaching/Requetes_ServiceGEP.h"
#include "school/tables/timetable/Requetes_StructuresGEP.h"
#include "school/tables/timetable/Requetes_GAEV.h"

#include "core/base/Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <typeinfo>
#include <string>
#include <vector>

namespace qv {
namespace {

// One expected entry: the class name as the list spells it, and the names of the objects its
// constructor is given, in argument order. Both are text, so they can be compared with class names
// read from the live objects.
struct TObjetAttenduVlt {
  std::string FClasse;
  std::vector<std::string> FObjetsDonnes;
};

// The list as it stands, read once more apart from the base's build.
#define QV_NOMS_VLT_(...) __VA_OPT__(#__VA_ARGS__)
// Splits the text of a macro's arguments at the commas. For "TXiEleve, TXiCours" the comma pushes
// TXiEleve, the blank is skipped, and the end of the text pushes TXiCours. ATexte must not be
// null, as it is read at once.
std::vector<std::string> SeparerNomsVlt(const char* ATexte) {
  std::vector<std::string> R;
  std::string LNom;
  for (const char* P = ATexte; ; ++P) {
    if (*P == ',' || *P == '\0') {
      // An empty name is dropped, so the empty text that stands for "no argument" gives an empty
      // vector and not a vector holding one empty string.
      if (!LNom.empty()) R.push_back(LNom);
      LNom.clear();
      // This is the loop's one way out. It comes after the push so that the last name, which no
      // comma follows, is not lost.
      if (*P == '\0') break;
    } else if (*P != ' ') {
      // Testing for the plain blank is enough: turning macro arguments into a string reduces each
      // run of white space between them to a single blank.
      LNom += *P;
    }
  }
  return R;
}

std::vector<TObjetAttenduVlt> TablesListeesVlt() {
  std::vector<TObjetAttenduVlt> R;
// N is not used: the position comes from the order of the entries. The "" joins with the text that
// follows it, or stands alone when the entry names no object and QV_NOMS_VLT_ gives nothing.
#define QV_TABLE_VLT(N, C, ...) R.push_back({#C, SeparerNomsVlt("" QV_NOMS_VLT_(__VA_ARGS__))});
#include "school/tables/core/ListeBaseXiVlt.inc"
  return R;
}

std::vector<TObjetAttenduVlt> ParametresListesVlt() {
  std::vector<TObjetAttenduVlt> R;
// The same macro is defined again with another body further down, with no #undef between the two
// here, so the included list is relied on to undefine it. B, the block name, plays no part in the
// order of creation and is left out.
#define QV_PARAMETRES_VLT(N, C, B, ...) R.push_back({#C, SeparerNomsVlt("" QV_NOMS_VLT_(__VA_ARGS__))});
#include "school/tables/core/ListeBaseXiVlt.inc"
  return R;
}

// Holds the one base that the TEST_F cases share, which saves building several hundred objects for
// each case. The pointer is null outside the suite's run, so a plain TEST cannot use it and makes
// its own base.
class BaseXiVltTest : public ::testing::Test {
 protected:
  // release() hands the ownership to the static pointer, and TearDownTestSuite gives it back with
  // delete.
  static void SetUpTestSuite() { FBase = TBaseXi::Creer<TBaseXiVlt>(0).release(); }
  static void TearDownTestSuite() {
    delete FBase;
    FBase = nullptr;
  }
  static TBaseXiVlt* FBase;
};
TBaseXiVlt* BaseXiVltTest::FBase = nullptr;

// Walks the tables by position and checks three views of each against one another: the list's name
// at that position, the class the table reports, and the lookup by that class, which must come
// back to the same object.
TEST_F(BaseXiVltTest, LesTablesSuiventLaListeParPositionEtParClasse) {
  const std::vector<TObjetAttenduVlt> LAttendues = TablesListeesVlt();
  // These two stop the test instead of just recording a failure: with fewer expected entries than
  // tables, the loop would read past the end of LAttendues.
  ASSERT_EQ(LAttendues.size(), 323u);
  ASSERT_EQ(FBase->NombreTables(), 323);
  std::set<std::string> LVues;
  for (Integer I = 0; I < FBase->NombreTables(); ++I) {
    TXiClientServeur_* LTable = FBase->GetTableParIndice(I);
    ASSERT_NE(LTable, nullptr);
    const std::string LClasse = StringVersUtf8(LTable->ClasseObjet().NomClasse());
    EXPECT_EQ(LClasse, LAttendues[static_cast<std::size_t>(I)].FClasse) << "position " << I;
    EXPECT_EQ(FBase->GetTable(LTable->ClasseObjet()), LTable) << LClasse;
    // insert() reports false in .second for a name it already holds, so a class standing at two
    // positions is caught at the second one.
    EXPECT_TRUE(LVues.insert(LClasse).second) << LClasse << " twice";
  }
  // Positions run from 0 to 322, so 323 is the first one outside, and the base must answer it with
  // null.
  EXPECT_EQ(FBase->GetTableParIndice(323), nullptr);
  // Spot checks of the typed lookup against the walk.
  EXPECT_EQ(FBase->Table<TXiActeMedical>(), FBase->GetTableParIndice(0));
  EXPECT_EQ(FBase->Table<TXiVisaCahierDeTexte>(), FBase->GetTableParIndice(322));
}

// Checks the 22 parameter objects from both sides: the object found by its class must be the one
// found by its position, and it must carry the list's block name and this base's publisher.
TEST_F(BaseXiVltTest, LesParametresSontCreesDansLOrdreAvecLeurBlocEtLePublisherDeLaBase) {
  struct TCas {
    TParametresBase* FParametres;
    const char16_t* FBloc;
  };
  const std::vector<TCas> LCas = {
#define QV_PARAMETRES_VLT(N, C, B, ...) {FBase->Parametres<C>(), B},
#include "school/tables/core/ListeBaseXiVlt.inc"
  };
  // Both counts are settled before the loop, which uses the constant 22 to index LCas.
  ASSERT_EQ(LCas.size(), 22u);
  ASSERT_EQ(FBase->NombreParametres(), 22);
  for (Integer I = 0; I < 22; ++I) {
    const TCas& C = LCas[static_cast<std::size_t>(I)];
    // Checked apart from the comparison that follows, which would also hold if both lookups gave
    // null.
    EXPECT_NE(C.FParametres, nullptr) << I;
    EXPECT_EQ(FBase->GetParametres(I), C.FParametres) << I;
    // FBloc is wrapped in a StringView so that the characters are compared and not the addresses
    // of two literals.
    EXPECT_EQ(TBaseXiDor::NomBlocParametres(I), StringView(C.FBloc)) << I;
    // The publisher is compared by address: an equal but separate publisher would fail.
    EXPECT_EQ(C.FParametres->GetPublisher(), &FBase->Publisher()) << I;
  }
  EXPECT_EQ(TBaseXiDor::NomBlocParametres(6), u"GRL");
  EXPECT_EQ(TBaseXiDor::NomBlocParametres(16), u"");
  // 22 is one past the last parameter object, so this asks that an index out of range be answered
  // and not raise.
  EXPECT_EQ(TBaseXiDor::NomBlocParametres(22), u"");
  // The grid is the real class.
  EXPECT_NE(dynamic_cast<TParametresGrille*>(FBase->GetParametres(6)), nullptr);
}

// The whole map as a table of cases: a value with a table gives that table, a value marked none
// gives nil.
TEST_F(BaseXiVltTest, ChaqueValeurDeGenreDonneSaTableOuRien) {
  // One value of an enumeration with the table the base gives for it and the table expected, null
  // where the value has none. FValeur is there for the failure message.
  struct TCasGenre {
    const char* FValeur;
    TXiClientServeur_* FObtenue;
    TXiClientServeur_* FAttendue;
  };
  // TableDuGenre is asked with the typed value E::V, while the expected table is found through the
  // text of its class name. The two sides thus reach the table by different routes.
  const std::vector<TCasGenre> LCas = {
#define QV_GENRE_VLT(E, V, T) {#V, FBase->TableDuGenre(E::V), FBase->TableNommee(#T)},
#define QV_GENRE_AUCUN_VLT(E, V) {#V, FBase->TableDuGenre(E::V), nullptr},
#include "school/tables/core/GenresBaseXiVlt.inc"
  };
  // Pins the number of mapped and unmapped values together, so an entry added to the genre list or
  // taken from it shows up here and this count has to follow.
  ASSERT_EQ(LCas.size(), 130u);
  for (const TCasGenre& C : LCas) EXPECT_EQ(C.FObtenue, C.FAttendue) << C.FValeur;
}

// Declared for the test below and named in no list, so that the lookup can be asked about an
// enumeration it has no entry for.
QV_ENUMERATION(TypeGenreNonInscritVlt, gniPremier, gniSecond)

TEST_F(BaseXiVltTest, LesRecherchesDeGenreNommees) {
  EXPECT_EQ(FBase->TableDuGenre(gniSecond), nullptr);  // an enumeration never mapped
  // Two different kinds of council attendee lead to the same table, so the map from value to table
  // cannot be read backwards.
  EXPECT_EQ(FBase->TableDeGenreConvocationConseil(GCC_President), FBase->Table<TXiPersonnel>());
  EXPECT_EQ(FBase->TableDeGenreConvocationConseil(GCC_AutrePersonnel), FBase->Table<TXiPersonnel>());
  // Without this line the two comparisons above would also hold if the staff table were missing
  // and each side were null.
  EXPECT_NE(FBase->Table<TXiPersonnel>(), nullptr);
  // From here the cases take one or a few values from each enumeration or named lookup, including
  // values that have no table and must give null.
  EXPECT_EQ(FBase->TableDuGenre(Espace_Entreprise), FBase->Table<TXiMaitreDeStage>());
  for (TypeGenreEspace E : {Mobile_Eleve, Mobile_Parent, Mobile_Professeur, Mobile_Commun})
    EXPECT_EQ(FBase->TableDuGenre(E), nullptr) << int(E);
  EXPECT_EQ(FBase->TableDuGenre(tgr_GroupeComposante), FBase->Table<TXiGroupeGEP>());
  EXPECT_EQ(FBase->TableDuGenre(tGI_Administratif), nullptr);
  EXPECT_EQ(FBase->TableDeGenreRessource(PartieDivision), FBase->Table<TXiPartieDeClasse>());
  EXPECT_EQ(FBase->TableDeGenreArticleDispo(GA_Cours), FBase->Table<TXiCours>());
  // An invalid value is a legitimate question, answered with null, so callers of these lookups
  // have to test the result before using it.
  EXPECT_EQ(FBase->TableDeGenreRessourceEx(InvalideEx), nullptr);
  EXPECT_EQ(FBase->TableDeGenreFamille(FAM_Aucun), nullptr);
  // The responsible persons' table is reached by its class name here, where the neighbouring cases
  // use the typed lookup.
  EXPECT_EQ(FBase->TableDeParticipantConseil(PC_Responsable), FBase->TableNommee("TXiResponsable"));
  EXPECT_EQ(FBase->TableDeGenreRencontre(GR_Session), FBase->Table<TXiSessionRencontre>());
}

// One expected query object. Besides the name it keeps the type's type_info, to compare with the
// live object's exact type, and the object the base gives for that class, to compare with the one
// at its position. FObjet points into the base and is valid as long as the base lives.
struct TRequetesAttenduesVlt {
  std::string FClasse;
  const std::type_info* FType;
  TRequetesXi* FObjet;
  std::vector<std::string> FObjetsDonnes;
};

// Reads the query list against a given base: each entry records its class and asks ABase for its
// object of that class. The entries keep the list's order, which the caller takes as the order of
// positions.
std::vector<TRequetesAttenduesVlt> RequetesListeesVlt(const TBaseXiVlt& ABase) {
  std::vector<TRequetesAttenduesVlt> R;
// Does the work for the five kinds of entry below, so the student, group and display objects land
// in the same sequence as the plain ones, each where the list puts it.
#define QV_REQUETE_ATTENDUE_VLT_(C, ...) \
  R.push_back({#C, &typeid(C), ABase.Requetes<C>(), SeparerNomsVlt("" QV_NOMS_VLT_(__VA_ARGS__))});
#define QV_REQUETES_VLT(N, C, ...) QV_REQUETE_ATTENDUE_VLT_(C, __VA_ARGS__)
// The student and group entries carry no N, unlike the others, hence macros of their own that pass
// on the class and its arguments.
#define QV_REQUETES_ELEVE_VLT(C, ...) QV_REQUETE_ATTENDUE_VLT_(C, __VA_ARGS__)
#define QV_REQUETES_GROUPE_VLT(C, ...) QV_REQUETE_ATTENDUE_VLT_(C, __VA_ARGS__)
#define QV_REQUETES_VISU_DOR(N, C, ...) QV_REQUETE_ATTENDUE_VLT_(C, __VA_ARGS__)
#define QV_REQUETES_VISU_VLT(N, C, ...) QV_REQUETE_ATTENDUE_VLT_(C, __VA_ARGS__)
#include "school/tables/core/RequetesBaseXiVlt.inc"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/lists/TableDor_FonctionProf.h"
#include "school/tables/lists/TableDor_Grade.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#undef QV_REQUETE_ATTENDUE_VLT_
  return R;
}

// Checks each query object's place, exact type and arguments, replaying the creation in list
// order: whatever an object is given must be a table, a parameter object, one of the base's
// helpers, or a query object listed before it.
TEST_F(BaseXiVltTest, LesRequetesSontCreeesDansLOrdreChacuneApresCeQuElleRecoit) {
  const std::vector<TRequetesAttenduesVlt> LAttendues = RequetesListeesVlt(*FBase);
  // The loop runs to the constant 130 and indexes both the list and the base, so both counts must
  // hold before it starts.
  ASSERT_EQ(LAttendues.size(), 130u);
  ASSERT_EQ(FBase->NombreRequetes(), 130);
  std::set<std::string> LCrees;
  // Tables and parameter objects are entered as a whole before the walk, so a query object may be
  // given any of them whatever its own position.
  for (const TObjetAttenduVlt& T : TablesListeesVlt()) LCrees.insert(T.FClasse);
  for (const TObjetAttenduVlt& P : ParametresListesVlt()) LCrees.insert(P.FClasse);
  // These names can appear among the constructors' arguments although no table, parameter or query
  // list declares them. A new helper of this sort has to be added here, or the objects given it
  // fail the check below.
  for (const char* LAutre : {"TNumeroBaseVlt", "TAssocGenreVlt", "TListeTablesVlt", "TCompteursDastrelVlt",
                             "TSupprimesDastrelVlt"})
    LCrees.insert(LAutre);
  for (Integer I = 0; I < 130; ++I) {
    const TRequetesAttenduesVlt& A = LAttendues[static_cast<std::size_t>(I)];
    TRequetesXi* LObjet = FBase->GetRequetes(I);
    // Must stop the test on null, because typeid(*LObjet) on a null pointer throws.
    ASSERT_NE(LObjet, nullptr) << I;
    EXPECT_EQ(LObjet, A.FObjet) << A.FClasse;
    // typeid of the dereferenced pointer gives the object's real class, so a class derived from
    // the listed one is refused, where a dynamic_cast would accept it.
    EXPECT_TRUE(typeid(*LObjet) == *A.FType) << "position " << I << ": " << A.FClasse;
    for (const std::string& O : A.FObjetsDonnes) EXPECT_TRUE(LCrees.count(O)) << A.FClasse << " given " << O;
    // Entered after its own arguments are checked, so an object listed as given itself, or given
    // one that comes later, is reported.
    LCrees.insert(A.FClasse);
  }
  // The student query object right after the 38th, given it; the group one after the 40th.
  EXPECT_EQ(LAttendues[37].FClasse, "TRequetesPartiesDeClasse");
  // Positions count from 0, so entry 37 is the thirty-eighth object and the student object follows
  // at 38.
  EXPECT_EQ(FBase->GetRequetes(38), FBase->RequetesEleve());
  EXPECT_EQ(FBase->RequetesEleve(), FBase->Requetes<TRequetesEleveVlt>());
  // The last argument is the object checked at position 37, which is why the student object cannot
  // move in front of it.
  EXPECT_EQ(LAttendues[38].FObjetsDonnes.back(), "TRequetesPartiesDeClasse");
  EXPECT_EQ(LAttendues[40].FClasse, "TRequetesAutorisation");
  // The group object has its own accessor as well as a position and a class, and all three must
  // lead to the same object.
  EXPECT_EQ(FBase->GetRequetes(41), FBase->RequetesGroupe());
  EXPECT_EQ(FBase->RequetesGroupe(), FBase->Requetes<TRequetesGroupeVlt>());
  // The display-query objects follow the 75 query objects, the teachers', the companies' and the
  // inspectors' last.
  EXPECT_NE(dynamic_cast<TRequetesVisu*>(FBase->GetRequetes(75)), nullptr);
  // The 75 plain query objects fill positions 0 to 74, so this pair tests both sides of the
  // boundary: 75 is a display object and 74 is not.
  EXPECT_EQ(dynamic_cast<TRequetesVisu*>(FBase->GetRequetes(74)), nullptr);
  EXPECT_EQ(LAttendues[72].FClasse, "TRequetesProfesseur");
  EXPECT_EQ(LAttendues[73].FClasse, "TRequetesEntreprise");
  EXPECT_EQ(LAttendues[74].FClasse, "TRequetesInspecteurPedagogique");
  for (const char* LSansTable :
       {"TRequetesVisuAuthentifiant", "TRequetesVisuPublicationSurInternet", "TRequetesVisuCalculMoyenne"}) {
    // Found by name, not by position, so these three can move within the list without this check
    // having to change.
    const auto I = std::find_if(LAttendues.begin(), LAttendues.end(),
                                [&](const TRequetesAttenduesVlt& A) { return A.FClasse == LSansTable; });
    ASSERT_NE(I, LAttendues.end()) << LSansTable;
    EXPECT_TRUE(I->FObjetsDonnes.empty()) << LSansTable;
  }
}

// Guards the typed lookup against an answer kept from another base. RequetesEleve() and
// RequetesGroupe() serve as the reference, being asked directly of the same base.
TEST(BaseXiVltRequetes, ChaqueBaseDonneSesPropresObjetsDeRequetes) {
  // Asked in turn of two live bases, then of bases made one after another's end (the later one
  // often at the same address): each answer is the asked base's own object.
  auto LPremiere = TBaseXi::Creer<TBaseXiVlt>(0);
  auto LSeconde = TBaseXi::Creer<TBaseXiVlt>(0);
  // The second round matters: by then both bases have been asked once, so an answer remembered for
  // the class alone would be the wrong one for at least one of them.
  for (int I = 0; I < 2; ++I) {
    EXPECT_EQ(LPremiere->Requetes<TRequetesEleveVlt>(), LPremiere->RequetesEleve());
    EXPECT_EQ(LSeconde->Requetes<TRequetesEleveVlt>(), LSeconde->RequetesEleve());
  }
  // Ends the second base before the loop makes new ones, so that its address can be used again
  // while the first base stays alive.
  LSeconde.reset();
  for (int I = 0; I < 3; ++I) {
    // Destroyed at the end of each pass, so the next base may take the same memory. A lookup that
    // recognised bases by address alone could then return a pointer to a dead object.
    auto LSuivante = TBaseXi::Creer<TBaseXiVlt>(0);
    EXPECT_EQ(LSuivante->Requetes<TRequetesEleveVlt>(), LSuivante->RequetesEleve());
    EXPECT_EQ(LSuivante->Requetes<TRequetesGroupeVlt>(), LSuivante->RequetesGroupe());
  }
  // The oldest base is asked again after the others have come and gone, and must still give its
  // own object.
  EXPECT_EQ(LPremiere->Requetes<TRequetesEleveVlt>(), LPremiere->RequetesEleve());
  // A class the base holds no object of: none, asked twice.
  EXPECT_EQ(LPremiere->Requetes<TRequetesVisu>(), nullptr);
  // TRequetesVisu is the base class of objects this base does hold, such as the one at position
  // 75, yet it gives null: the lookup goes by exact class. Asking twice checks that a miss answers
  // the same the second time.
  EXPECT_EQ(LPremiere->Requetes<TRequetesVisu>(), nullptr);
}

// The login records, rights profiles, calendars, constraints, civilities, functions, grades and
// inspectors are the real tables at their positions, the constraints given the base's grid.
TEST_F(BaseXiVltTest, LesTablesReellesSontALeurPosition) {
  // These positions are written as numbers, so an entry put into the table list before one of them
  // shifts it, and the number here must follow. The dynamic_cast proves that the object really is
  // of the C++ class and does not merely bear its name.
  EXPECT_NE(dynamic_cast<TXiAuthentifiant*>(FBase->GetTableParIndice(6)), nullptr);
  EXPECT_NE(dynamic_cast<TXiAutorisationProfesseur*>(FBase->GetTableParIndice(8)), nullptr);
  EXPECT_NE(dynamic_cast<TXiCalendrier*>(FBase->GetTableParIndice(11)), nullptr);
  EXPECT_NE(dynamic_cast<TXiCivilite*>(FBase->GetTableParIndice(13)), nullptr);
  EXPECT_NE(dynamic_cast<TXiFonctionProf*>(FBase->GetTableParIndice(41)), nullptr);
  EXPECT_NE(dynamic_cast<TXiGrade*>(FBase->GetTableParIndice(43)), nullptr);
  EXPECT_NE(dynamic_cast<TXiInspecteurPedagogique*>(FBase->GetTableParIndice(160)), nullptr);
  // The discipline tables.
  const std::pair<Integer, const TClasse*> LDiscipline[] = {
      {1, &TXiActeurDossier::Classe()},        {55, &TXiLieuDossier::Classe()},
      {79, &TXiObjetDossier::Classe()},        {196, &TXiDossier::Classe()},
      {273, &TXiReportPunition::Classe()},     {303, &TXiMotifRetard::Classe()},
      {305, &TXiNaturePunition::Classe()},     {306, &TXiNatureSanction::Classe()},
      {307, &TXiPunition::Classe()},           {308, &TXiProgrammationPunition::Classe()},
      {309, &TXiRetard::Classe()},             {310, &TXiSanction::Classe()},
      {311, &TXiElementDossier::Classe()}};
  // Class descriptors are compared by address, so the table must report the very object that
  // Classe() returns.
  for (const auto& [LPosition, LClasse] : LDiscipline)
    EXPECT_EQ(&FBase->GetTableParIndice(LPosition)->ClasseObjet(), LClasse) << LPosition;
  // The explicit initializer_list type is needed because the three lookups return pointers to
  // different classes, from which no common type would be deduced.
  for (TRequetesXi* LRequetes : std::initializer_list<TRequetesXi*>{
           FBase->Requetes<TRequetesPunition>(), FBase->Requetes<TRequetesRetard>(),
           FBase->Requetes<TRequetesElementDossier>()})
    EXPECT_NE(LRequetes, nullptr);
  // The competence results and the evaluations.
  const std::pair<Integer, const TClasse*> LCompetences[] = {
      {9, &TXiAvisChefDEtablissement::Classe()},      {178, &TXiEvaluationHistorique::Classe()},
      {279, &TXiEvaluation::Classe()},                {284, &TXiRelationEleveCompetence::Classe()},
      {285, &TXiRelationEleveElementPilier::Classe()}, {286, &TXiRelationEleveSousItem::Classe()},
      {287, &TXiRelationEvaluationSousItem::Classe()}, {288, &TXiRelationEvaluationEleve::Classe()}};
  for (const auto& [LPosition, LClasse] : LCompetences)
    EXPECT_EQ(&FBase->GetTableParIndice(LPosition)->ClasseObjet(), LClasse) << LPosition;
  EXPECT_NE(FBase->Requetes<TRequetesSousItem>(), nullptr);
  // The casts to the real classes are needed further down, where InitialiserContenu is called with
  // each table's own record type.
  auto* LClasses = dynamic_cast<TXiContraintesClasse*>(FBase->GetTableParIndice(18));
  auto* LProfesseurs = dynamic_cast<TXiContraintesProfesseur*>(FBase->GetTableParIndice(19));
  // Both pointers are used below, so a failed cast has to stop the test here.
  ASSERT_NE(LClasses, nullptr);
  ASSERT_NE(LProfesseurs, nullptr);
  // Both read the base's grid for their defaults.
  TParametresGrille* LGrille = FBase->Parametres<TParametresGrille>();
  const Cardinal LAvant = LGrille->GetPlacesParSequence();
  // Moves the grid away from its present value, so that a default written into the tables cannot
  // pass for one read from the grid. With 2 places per sequence, for instance, both records must
  // show 5.
  LGrille->SetPlacesParSequence(LAvant + 3);
  // The braces zero the record first, so a field that InitialiserContenu left alone would stay 0
  // and differ from the expected value.
  TypeContraintesClasse C{};
  LClasses->InitialiserContenu(C);
  TypeContraintesProfesseur P{};
  LProfesseurs->InitialiserContenu(P);
  // The base is shared by the whole fixture, so the grid is put back before the results are
  // checked. The records already hold what was read while it was changed.
  LGrille->SetPlacesParSequence(LAvant);
  EXPECT_EQ(C.NombreHeuresEcourteesAuPlusTot, LAvant + 3);
  EXPECT_EQ(P.NombreHeuresEcourteesAuPlusTard, LAvant + 3);
}

// Every object given to a constructor exists before it: the list's order is the build's.
TEST_F(BaseXiVltTest, AucunConstructeurNeRecoitUnObjetPasEncoreCree) {
  // Replays the creation for parameter objects and tables by name alone, without touching the
  // base. The query objects have their own replay above.
  std::set<std::string> LCrees;
  for (const TObjetAttenduVlt& P : ParametresListesVlt()) {
    // count() gives 1 for a name already met and 0 otherwise, so each argument that comes too
    // early is reported with the class that receives it.
    for (const std::string& O : P.FObjetsDonnes) EXPECT_TRUE(LCrees.count(O)) << P.FClasse << " given " << O;
    LCrees.insert(P.FClasse);
  }
  // The set is carried over from the parameter objects, so a table may be given any of them, but
  // among tables just those listed before it.
  for (const TObjetAttenduVlt& T : TablesListeesVlt()) {
    for (const std::string& O : T.FObjetsDonnes) EXPECT_TRUE(LCrees.count(O)) << T.FClasse << " given " << O;
    LCrees.insert(T.FClasse);
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Fills one article in every table of a fresh base.
std::unique_ptr<TBaseXiVlt> BaseRemplieVlt() {
  // The caller owns the base, so the tests that empty or purge it leave the fixture's shared one
  // untouched.
  std::unique_ptr<TBaseXiVlt> LBase = TBaseXi::Creer<TBaseXiVlt>(1);
  for (Integer I = 0; I < LBase->NombreTables(); ++I) {
    // A record of the table's own type, at its defaults.
    auto* LTable = static_cast<TXiClientServeur_*>(LBase->GetTableParIndice(I));
    // The buffer is made from the table, because the loop handles tables of many record types
    // through their common class and cannot name the type. ReinitialiserContenu has to fill it
    // before the record is created from it.
    TBufferTemporaire LEnregistrement(LTable);
    LTable->ReinitialiserContenu(LEnregistrement.get());
    // 0 would mean that no article was made. This is an EXPECT because an ASSERT returns without a
    // value and cannot stand in a function that returns one.
    EXPECT_NE(LTable->CreerEnMemoire(LEnregistrement.get()), 0u) << I;
  }
  return LBase;
}

// Starts from a base with one article in each table and a changed grid, so that empty tables and
// default settings at the end are the work of the emptying and not the state the base began in.
TEST(BaseXiVltVidage, ApresLeVidageLesTablesSontVidesEtLaGrilleEstCelleParDefaut) {
  std::unique_ptr<TBaseXiVlt> LBase = BaseRemplieVlt();
  // The pointer is used again after the emptying, which relies on the grid object being reset in
  // place and not replaced.
  TParametresGrille* LGrille = LBase->Parametres<TParametresGrille>();
  // 4 differs from the 10 expected at the end, so the check on the sequences per day fails if the
  // grid is not reset.
  LGrille->SetSequencesParJour(4);
  LGrille->SetDemiPensionActivations(true, true);
  LBase->ViderBase();
  // Called after ViderBase as the second step of the emptying, and the results are read once both
  // have run.
  LBase->ApresVidage();
  for (Integer I = 0; I < LBase->NombreTables(); ++I) EXPECT_EQ(LBase->GetTableParIndice(I)->NombreArticles(), 0u) << I;
  // Nothing above changes the places per sequence, so this pins the default itself: 2 places and
  // 60 minutes to a sequence, 10 sequences to a day.
  EXPECT_EQ(LGrille->GetPlacesParSequence(), 2u);
  EXPECT_EQ(LGrille->GetSequencesParJour(), 10u);
  EXPECT_EQ(LGrille->MinutesParSequence(), 60);
  EXPECT_FALSE(LGrille->GetParametresGrille().DemiPensionActivation);
  EXPECT_EQ(LGrille->GetParametresGrille().DemiPensionDebut, 8u);
}

// Fills each table with one default article, purges, and checks three groups: the tables the base
// names for the purge, the medical files, which are emptied without being named there, and tables
// that must keep their article.
TEST(BaseXiVltVidage, LaPurgeSupprimeLesArticlesNonReferencesDesTablesNommeesEtLesDossiersMedicaux) {
  std::unique_ptr<TBaseXiVlt> LBase = BaseRemplieVlt();
  // Compared below as a vector of descriptor addresses, so the order of the six classes counts as
  // well as their presence.
  const std::vector<const TClasse*> LPurgees = LBase->ListeTablesAPurger();
  const std::vector<const TClasse*> LAttendues = {
      &TXiCoordonnees::Classe(),       &TXiAuthentifiant::Classe(),  &TXiContraintesProfesseur::Classe(),
      &TXiContraintesClasse::Classe(), &TXiContenuDeCours::Classe(), &TXiTravailAFaire::Classe()};
  EXPECT_EQ(LPurgees, LAttendues);
  LBase->PurgerArticlesNonReferences();
  // Loops over the expected classes and not the base's own list, so a table dropped from that list
  // is still checked for being empty.
  for (const TClasse* C : LAttendues) EXPECT_EQ(LBase->GetTable(*C)->NombreArticles(), 0u) << StringVersUtf8(C->NomClasse());
  // TXiDossierMedical is not among the six named classes, so its article goes by another step of
  // the same purge.
  EXPECT_EQ(LBase->Table<TXiDossierMedical>()->NombreArticles(), 0u);
  // Tables the purge does not name keep their articles.
  EXPECT_EQ(LBase->Table<TXiEleve>()->NombreArticles(), 1u);
  // The relation's article is still there although the medical files' table is now empty: with its
  // default contents it did not keep a file from being purged, and the purge did not remove it
  // either.
  EXPECT_EQ(LBase->Table<TXiRelationDossierInfoMedical>()->NombreArticles(), 1u);
  EXPECT_EQ(LBase->Table<TXiActeMedical>()->NombreArticles(), 1u);
}

}  // namespace
}  // namespace qv
