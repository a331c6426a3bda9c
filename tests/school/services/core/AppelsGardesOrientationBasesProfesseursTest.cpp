// The server's own calls of the students' orientation entries' and the teacher-edition bases'
// services of the current base: a creation makes the new entry current, a change and a deletion
// answer true; a refusal, even after the service wrote, answers false and leaves nothing; an
// empty array answers true without the service, an error result false.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "school/services/assessment/AppelsGardesOrientation.h"
#include "school/services/assessment/ServicesOrientationEleve.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/people/ServiceRelationProfAHE.interface.h"
#include "school/services/people/ServiceRelationProfsIncompatibles.interface.h"
#include "school/services/people/ServiceRelationProgressionProfesseur.interface.h"
#include "school/services/people/ServiceRelationRemplacantMatiere.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/people/ServiceRelationProfMatiere.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/people/ServiceRelationProfPoleDisciplinaire.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "services/ResultatsServices.h"
#include "tables/ResultatOperationTableau.h"
#include "tests/support/services/AideInterfacesDeclarees.h"

namespace qv {
namespace test {
namespace {

// The entries' service with a creation through the table, which raises after writing when asked.
class TOrientationsEssai : public TServiceOrientationEleve {
 public:
  using TServiceOrientationEleve::TServiceOrientationEleve;
  // Stores the four values as they come and checks neither the student nor the rank itself, so the
  // refusals the test expects for student 0 and for a repeated rank must arise outside this body.
  void Creer(Cardinal ANumeroEleve, TypeGenreOrientation AGenre, Cardinal AOrdre, TypeOrigineSaisieOrientation AOrigine,
             Cardinal& ANumeroCree) override {
    // The caller's number is set before the possible raise below, so after a failed creation it
    // may name an entry that has been undone. A caller must not make that number current without
    // knowing that the call succeeded.
    ANumeroCree = CreerArticleVide(TableDeBase<TXiOrientationEleve>(BaseXi()), [&](TypeOrientationEleve& O) {
      O.NumeroEleve = ANumeroEleve;
      O.GenreOrientation = AGenre;
      O.Ordre = AOrdre;
      O.OrigineSaisie = AOrigine;
    });
    // Raised after the write on purpose: the entry already exists, so the test can tell a call
    // that undoes its work from one that merely reports the failure. Raised earlier, there would
    // be nothing to undo.
    if (FEchouerApresEcriture) throw Exception(u"refus après écriture");
  }
  // Stays set once a test turns it on, so every later creation through this object raises; changes
  // and deletions don't look at it.
  bool FEchouerApresEcriture = false;
};

// Must come before the next class, which derives from the recorder for this interface.
QV_ENREGISTREUR_ESSAI(IServiceBasesProfesseurs)
// The teacher-edition bases' service answering an error result for every array.
class TBasesProfesseursEssai : public TEnregistreurIServiceBasesProfesseurs {
 public:
  using TEnregistreurIServiceBasesProfesseurs::TEnregistreurIServiceBasesProfesseurs;
  // Deletes nothing and raises nothing: the failure is carried by the returned result alone, so
  // the caller has to examine that result to answer false.
  TRef<IResultat> SupprimerTableauInfosBaseProf(const TCardinalDynArray& A, TypeOptionOperationTableau) override {
    // Notes the size of the array and not its numbers, so {1, 2} is recorded as
    // "SupprimerTableauInfosBaseProf 2".
    FAppels.push_back(u"SupprimerTableauInfosBaseProf " + IntToStr(Integer(A.size())));
    const TRef<IResultat> R(Construire<TResultatBaseSuppressionElementImpossible>(true));
    return R;
  }
};

// Sets up the orientation service and one student for both tests. The bases' service is left to
// the test that needs it, which can then make a first call before creating it.
class AppelsGardesOrientationBasesProfesseurs : public BaseCourante {
 protected:
  // The base fixture must be ready before a service is created on its list and base.
  void SetUp() override {
    BaseCourante::SetUp();
    // The reference is kept so that a test can switch the failure on in the very object that
    // serves the calls.
    FOrientations = Creer<TOrientationsEssai>(Liste(), FBase);
    TypeEleve E{};
    E.Ident = 730;
    E.Nom = u"Martin";
    FEleve = FBase->Table<TXiEleve>()->CreerArticleSansControle(E);
  }
  TXiOrientationEleve& Orientations() { return *FBase->Table<TXiOrientationEleve>(); }
  // Typed as the test class and not as the service it derives from, because the failure switch
  // exists only in the test class.
  TRef<TOrientationsEssai> FOrientations;
  Cardinal FEleve = 0;
};

// Follows a single entry from creation to deletion, with the refusals in between, so that each
// refusal is tried while there is a stored and current entry it could damage.
TEST_F(AppelsGardesOrientationBasesProfesseurs, CreationCouranteEtRefusSansTrace) {
  // The genre is the same in all the creations here, so student and rank are what tell them apart:
  // rank 1 is taken by this call, while 2 and 3 stay free for the refused ones.
  ASSERT_TRUE(CreerOrientationEleve(FEleve, TypeGenreOrientation(0), 1, OSO_Internet));
  // The call answers only true or false; the number of the new entry is obtained from the table's
  // current article.
  const Cardinal O = Orientations().Courant().NumeroArticleCourant();
  ASSERT_TRUE(Orientations().ArticleExiste(O));
  // Starts from the stored entry, since the change is given a whole record: student, genre and
  // rank go back as they were and only the comment differs.
  TypeOrientationEleve Modele = Orientations().Lire(O);
  Modele.Commentaire = u"Voie générale";
  ASSERT_TRUE(ModifierOrientationEleve(O, Modele));
  EXPECT_EQ(Orientations().Lire(O).Commentaire, u"Voie générale");

  // Refused: no student, the same rank twice, a creation that raises after writing, a missing
  // entry; nothing is left of them, the current entry stays.
  EXPECT_FALSE(CreerOrientationEleve(0, TypeGenreOrientation(0), 2, OSO_Internet));
  // Repeats the student, genre and rank of the first entry, whose rank 1 is already in use.
  EXPECT_FALSE(CreerOrientationEleve(FEleve, TypeGenreOrientation(0), 1, OSO_Internet));
  // Set after the two refusals above, so those can't be owed to the deliberate failure.
  FOrientations->FEchouerApresEcriture = true;
  // Rank 3 is free and the student exists, so nothing but the raise explains the refusal.
  EXPECT_FALSE(CreerOrientationEleve(FEleve, TypeGenreOrientation(0), 3, OSO_Internet));
  // Would be 2 if the entry written just before the raise had survived.
  EXPECT_EQ(Orientations().NombreArticles(), 1);
  // The failed creation got as far as having a number, yet the current article must still be the
  // earlier entry.
  EXPECT_EQ(Orientations().Courant().NumeroArticleCourant(), O);
  // Modele is the record accepted above for O, so the missing number is the cause of the refusal.
  EXPECT_FALSE(ModifierOrientationEleve(9999, Modele));
  EXPECT_FALSE(SupprimerOrientationEleve(9999));
  // Still possible with the failure switched on, which affects creations alone.
  ASSERT_TRUE(SupprimerOrientationEleve(O));
  EXPECT_EQ(Orientations().NombreArticles(), 0);
}

// Tries the empty array twice, before and after the recording service exists, then a filled one.
// The order lets the recorder's list prove which calls reached it.
TEST_F(AppelsGardesOrientationBasesProfesseurs, TableauDeBasesProfesseurs) {
  // An empty array calls nothing; an error result answers false.
  EXPECT_TRUE(SupprimerBasesProfesseursTableau({}));
  // Created on the list alone, without the base: this recorder touches no table.
  const TRef<TBasesProfesseursEssai> Bases = Creer<TBasesProfesseursEssai>(Liste());
  // Registers the object under the interface, the type by which the calls below are to find it.
  Bases->Recenser<IServiceBasesProfesseurs>();
  // The recorder would note this call and answer an error, so true together with an empty list
  // shows that it was not reached.
  EXPECT_TRUE(SupprimerBasesProfesseursTableau({}));
  EXPECT_TRUE(Bases->FAppels.empty());
  // The numbers 1 and 2 need no matching records, since the recorder uses only the size of the
  // array.
  EXPECT_FALSE(SupprimerBasesProfesseursTableau({1, 2}));
  // A single entry for two numbers: the array is handed over whole, in one call, not element by
  // element.
  EXPECT_EQ(Bases->FAppels, std::vector<String>{u"SupprimerTableauInfosBaseProf 2"});
}

}  // namespace
}  // namespace test
}  // namespace qv
