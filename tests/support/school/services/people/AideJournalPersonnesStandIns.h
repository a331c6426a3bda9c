// The journalling and recording stand-ins of the people's cascades' tests (AideJournalPersonnes.h):
// their classes, for the tests that make some of them one by one or derive from them; the others
// make them all through CreerServicesJournalisesPersonnes.
#pragma once

#include "tests/support/school/services/people/AideJournalPersonnes.h"

#include <vector>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/assessment/ServiceHistorique.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveSousItem.h"
#include "school/services/assessment/I_ServiceRelationEvaluationEleve.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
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
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/people/ServiceRelationProfsIncompatibles.interface.h"
#include "school/services/people/ServiceRelationProgressionProfesseur.interface.h"
#include "school/services/people/ServiceRelationRemplacantMatiere.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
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
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/services/communication/ServiceCorrespondance.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/lists/ServiceGenreEtablissement.interface.h"
#include "school/services/timetable/ServiceContrat.interface.h"
#include "school/services/people/ServiceLV1.interface.h"
#include "school/services/people/ServiceOption.interface.h"
#include "school/services/lists/ServiceFiliere.interface.h"
#include "school/services/people/ServiceRelationSpecialiteOption.interface.h"
#include "school/services/people/ServiceRelationOptionEtablissement.interface.h"
#include "school/services/people/ServiceRelationSpecialiteEtablissement.interface.h"
#include "school/services/timetable/ServiceGroupeGEP.interface.h"
#include "school/services/people/ServiceDivisionGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/services/life/I_ServiceRelationSessionDeStageRessource.h"
#include "school/services/people/I_ServiceEntreprise.h"
#include "school/services/life/I_ServiceMaitreDeStage.h"
#include "school/services/life/I_ServiceRelationStageProfesseur.h"
#include "school/services/life/I_ServiceRelationTravailAFaireEleve.h"
#include "school/services/life/I_ServiceStage.h"
#include "school/services/life/I_ServiceDisponibiliteRencontre.h"
#include "school/services/life/I_ServiceRelationClasseSessionRencontre.h"
#include "school/services/life/I_ServiceRelationRencontreMatiere.h"
#include "school/services/life/I_ServiceRelationRencontreResponsable.h"
#include "school/services/life/I_ServiceRelationSessionRencontreProfSalle.h"
#include "school/services/life/I_ServiceRencontre.h"
#include "school/services/life/I_ServiceSessionRencontre.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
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
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceRelationEleveGEPResponsableGEP.interface.h"
#include "school/services/people/ServicesSuiviProvisoires.h"
#include "school/services/core/ServiceModeleTravailAFaire.interface.h"
#include "school/services/core/ServiceProgression.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.h"
#include "school/services/life/ServiceSMSEnvoye.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "tests/support/school/services/people/ServicesRelationRessourceEleveEssai.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"

namespace qv {
namespace test {

// Only the journalling form is made here, so each T...Provisoire base of this list must already
// come from the included headers; further down, QV_ENREGISTREUR_ESSAI_ has to declare the base
// before QV_STANDIN_JOURNALISE_ derives from it. In each generated operation the journal notes
// first, taking the recorder's current number of records as the position, and the base then
// records at that position. A refusal thrown by the journal therefore leaves neither a line nor a
// record.
QV_SERVICES_SUIVI_PROVISOIRES_(QV_STANDIN_JOURNALISE_)
// The national teachers' links are real; the cascades' tests note the calls their lists give.
QV_ENREGISTREUR_ESSAI_(IServiceRelationProfesseurProfesseurGEP)
QV_STANDIN_JOURNALISE_(IServiceRelationProfesseurProfesseurGEP)
// The web publics' services, the teaching services', the establishments' speciality and option
// links, the families', the homework templates', the progressions', the classes'
// subjects', the teachers' links', the class parts', partitions' and simulations' are real, the
// competence pillars' relations stood in on their tables; the cascades' tests note their calls as
// the others'.
QV_ENREGISTREUR_ESSAI_(IServiceInternetRelationActualitePublic)
// The assessment's stand-ins over their tables that the cascades reach, whose lists the tests give
// (records the tables do not hold): recorders in their place, each interface given to S. A change
// of an appraisal records its number and the period, of a year appraisal its number, level and
// meta-subject, as the stand-ins do.
#define QV_SERVICES_EVALUATION_ESSAI_(S)                                                                 \
  S(IServiceAppreciation) S(IServiceAppreciationAnnuelle) S(IServiceAppreciationGenerique)              \
  S(IServiceJeuCoefficient) S(IServiceRelationEleveJeuCoefficient) S(IServiceCoefficientGeneral)        \
  S(IServiceOrientationEleve) S(IServiceRelationEleveSousItem) S(IServiceRelationEleveCompetence)        \
  S(IServiceNoteDEleve) S(IServiceRelationEleveService) S(IServiceRelationPeriodeNotationEleve)          \
  S(IServiceConvocationConseil) S(IServiceIndisponibiliteParticipantConseil)                            \
  S(IServiceEvaluation) S(IServiceEvaluationHistorique) S(IServiceRelationEvaluationEleve)
QV_SERVICES_EVALUATION_ESSAI_(QV_ENREGISTREUR_ESSAI_)
class TAppreciationEssai : public TIServiceAppreciationProvisoire {
 public:
  using TIServiceAppreciationProvisoire::TIServiceAppreciationProvisoire;
  // Replaces the recorder's own Modifier without calling it, so one call leaves one record. The
  // appraisal itself is not stored anywhere. For number 12 and period 3 the record holds 12 and 3,
  // which the journalling form shows as "IServiceAppreciation.Modifier 12,3".
  void Modifier(Cardinal N, const TypeAppreciation& A) override {
    // Arguments are kept as doubles, which hold every 32-bit whole number exactly, so the journal
    // can turn them back into the same integers.
    Enregistrer(u"Modifier", {double(N), double(A.NumeroPeriodeNotation)});
  }
};
// Same pattern as for the appraisals, with one number more. Both classes must be declared before
// their journalling forms, which name them as their base instead of the plain recorder.
class TAppreciationAnnuelleEssai : public TIServiceAppreciationAnnuelleProvisoire {
 public:
  using TIServiceAppreciationAnnuelleProvisoire::TIServiceAppreciationAnnuelleProvisoire;
  // The order of the numbers is what the tests read: appraisal, level, meta-subject. Number 7 with
  // level 4 and meta-subject 9 gives "IServiceAppreciationAnnuelle.Modifier 7,4,9".
  void Modifier(Cardinal N, const TypeAppreciationAnnuelle& A) override {
    Enregistrer(u"Modifier", {double(N), double(A.NumeroNiveau), double(A.NumeroMetaMatiere)});
  }
};
// Each of these lines declares a recorder class and defines its Classe() inline, with a
// function-local static built on first use, so several test units can include this header and
// still share one class description. The journalling forms of these interfaces come later and
// derive from the classes made here; moving one above its recorder would not compile.
QV_ENREGISTREUR_ESSAI_(IServiceInternetRelationEvenementPublic)
QV_ENREGISTREUR_ESSAI_(IServiceInternetEvenement)
QV_ENREGISTREUR_ESSAI_(IServiceInternetInfosDiverses)
QV_ENREGISTREUR_ESSAI_(IServiceInternetReponseQuest)
QV_ENREGISTREUR_ESSAI_(IServicePhotos)
QV_ENREGISTREUR_ESSAI_(IServicePublication)
QV_ENREGISTREUR_ESSAI_(IServiceService)
QV_ENREGISTREUR_ESSAI_(IServiceMatiere)
QV_ENREGISTREUR_ESSAI_(IServiceRelationSpecialiteEtablissement)
QV_ENREGISTREUR_ESSAI_(IServiceRelationOptionEtablissement)
QV_ENREGISTREUR_ESSAI_(IServiceRelationFamille)
QV_ENREGISTREUR_ESSAI_(IServiceFamilleGenerique)
QV_ENREGISTREUR_ESSAI_(IServiceRelationClasseMatiere)
QV_ENREGISTREUR_ESSAI_(IServiceRelationProfsIncompatibles)
QV_ENREGISTREUR_ESSAI_(IServiceRelationProgressionProfesseur)
QV_ENREGISTREUR_ESSAI_(IServiceRelationRemplacantMatiere)
QV_ENREGISTREUR_ESSAI_(IServicePartieDeClasse)
QV_ENREGISTREUR_ESSAI_(IServicePartition)
QV_ENREGISTREUR_ESSAI_(IServiceSimulation)
QV_ENREGISTREUR_ESSAI_(IServiceRelationClasseSimulation)
QV_ENREGISTREUR_ESSAI_(IServiceRelationElevePilierDeCompetence)
QV_ENREGISTREUR_ESSAI_(IServiceRelationClassePilierDeCompetence)
QV_ENREGISTREUR_ESSAI_(IServiceRelationOrientationEtablissement)
QV_ENREGISTREUR_ESSAI_(IServiceViolation)
QV_ENREGISTREUR_ESSAI_(IServiceAbsenceRessource)
QV_ENREGISTREUR_ESSAI_(IServiceRelationStageProfesseur)
QV_ENREGISTREUR_ESSAI_(IServiceStage)
QV_ENREGISTREUR_ESSAI_(IServiceRelationSessionDeStageRessource)
// The meetings' services are real: recorders of their whole interfaces in their place.
QV_ENREGISTREUR_ESSAI_(IServiceRelationTravailAFaireEleve)
QV_ENREGISTREUR_ESSAI_(IServiceVisaCahierDeTexte)
QV_ENREGISTREUR_ESSAI_(IServiceRencontre)
QV_ENREGISTREUR_ESSAI_(IServiceRelationRencontreResponsable)
QV_ENREGISTREUR_ESSAI_(IServiceRelationRencontreMatiere)
QV_ENREGISTREUR_ESSAI_(IServiceDisponibiliteRencontre)
QV_ENREGISTREUR_ESSAI_(IServiceRelationClasseSessionRencontre)
// The communications' and the timetabling product's correspondences' services are real: recorders
// of their whole interfaces in their place.
QV_ENREGISTREUR_ESSAI_(IServiceCommunication)
QV_ENREGISTREUR_ESSAI_(IServiceCorrespondance)
// The timetable's stand-ins live above the people's services: the cascades' tests record the
// calls that reach them with their own, each interface given to S.
#define QV_SERVICES_EMPLOI_DU_TEMPS_ESSAI_(S)                                                         \
  S(IServiceModificationRessource) S(IServiceDisponibilite) S(IServiceRelationSessionRencontreProfSalle) \
  S(IServicePrioriteRessourceGroupeDeSalles) S(IServicePrefsOptim) S(IServiceRelationAbsenceRessourceProf) \
  S(IServiceContrainteMatiereClasse)
#define QV_ENREGISTREUR_EMPLOI_DU_TEMPS_ESSAI_(I) QV_ENREGISTREUR_ESSAI_NOMME_(I, TEssai##I, "Essai" #I)
QV_SERVICES_EMPLOI_DU_TEMPS_ESSAI_(QV_ENREGISTREUR_EMPLOI_DU_TEMPS_ESSAI_)
#undef QV_ENREGISTREUR_EMPLOI_DU_TEMPS_ESSAI_
QV_ENREGISTREUR_ESSAI_(IServiceModeleTravailAFaire)
QV_ENREGISTREUR_ESSAI_(IServiceProgression)
// The subjects' service lives with the teaching services: below them the cascades meet this
// double, which records every call and sets a meta-subject or discipline on the subjects' table,
// element by element through the table's checks (the living-language flag stays as it is).
class TServiceMatiereEssai : public TIServiceMatiereProvisoire {
 public:
  using TIServiceMatiereProvisoire::TIServiceMatiereProvisoire;
  // Records the call, then really changes the subjects, so a cascade that reads the table
  // afterwards finds the new discipline. The record is made before the change and stays even when
  // the change is refused. For subjects 5 and 8 and discipline 3 there is one recorded call and
  // two changed records.
  TRef<IResultat> ModifierDisciplineTableau(const TCardinalDynArray& ATableau, Cardinal ANumero,
                                            TypeOptionOperationTableau AOption) override {
    // The qualified name calls the recorder's version directly; an unqualified call would come
    // back to this override without end. The recorder's result is dropped, since the caller must
    // get the result of the change to the table.
    TIServiceMatiereProvisoire::ModifierDisciplineTableau(ATableau, ANumero, AOption);
    // The lambda holds ANumero by reference, so it is valid only while this call runs and must not
    // be kept by what receives it.
    return Changer(ATableau, AOption, [&](TypeMatiere& M) { M.NumeroDiscipline = ANumero; });
  }
  // Works as the discipline's change does, with a check of the target in between. Through the
  // journalling form the order is: noted in the journal, recorded, checked, changed.
  TRef<IResultat> ModifierMetaMatiereTableau(const TCardinalDynArray& ATableau, Cardinal ANumero,
                                             TypeOptionOperationTableau AOption) override {
    TIServiceMatiereProvisoire::ModifierMetaMatiereTableau(ATableau, ANumero, AOption);
    // The meta-subject is checked once for the whole array, before any subject is touched, rather
    // than once per element. A refusal raised here leaves every subject as it was, but the call is
    // already recorded, so a test can still see that the cascade made it.
    VerifierReference<TXiMetaMatiere>(BaseXi(), ANumero);
    return Changer(ATableau, AOption, [&](TypeMatiere& M) { M.NumeroMetaMatiere = ANumero; });
  }

 private:
  // What the two array changes share: they differ only in AChanger, which receives one subject's
  // record and sets one field of it. Any other field, the living-language flag included, is left
  // alone because AChanger does not write it.
  template <class TChanger>
  TRef<IResultat> Changer(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption, TChanger&& AChanger) {
    // Fetched once per call and shared by all the elements; the lambda below holds this pointer by
    // reference and so must run before Changer returns.
    auto* Table = TableDeBase<TXiMatiere>(BaseXi());
    // OperationTableau goes through the array and calls the lambda with a subject's number; the
    // reading, checking and writing of that subject are left to ModifierArticleVerifie. AChanger
    // is passed as an ordinary lvalue and not forwarded, because the same callable serves each
    // element and must not be moved from by the first. AOption is handed on unchanged, and the
    // result goes straight back to the caller.
    return OperationTableau(
        this, Table, TGenreOperationTableau::Modification, ATableau, AOption,
        [&](Cardinal N) { ModifierArticleVerifie(Table, N, AChanger); }, false);
  }
};
// From here on the journalling forms are declared over the recorders made above. The one-argument
// macro takes T...Provisoire as the base; the two-argument one names another base, as for the
// appraisals, the timetable's TEssai classes and the subjects' double, so that the numbers or
// table changes added there are kept. The resulting class is called TJournal plus the interface's
// name in both cases, which the making function relies on.
QV_STANDIN_JOURNALISE_(IServiceInternetRelationActualitePublic)
QV_STANDIN_JOURNALISE_CLASSE_(IServiceAppreciation, TAppreciationEssai)
QV_STANDIN_JOURNALISE_CLASSE_(IServiceAppreciationAnnuelle, TAppreciationAnnuelleEssai)
QV_STANDIN_JOURNALISE_(IServiceAppreciationGenerique)
QV_STANDIN_JOURNALISE_(IServiceJeuCoefficient)
QV_STANDIN_JOURNALISE_(IServiceRelationEleveJeuCoefficient)
QV_STANDIN_JOURNALISE_(IServiceCoefficientGeneral)
QV_STANDIN_JOURNALISE_(IServiceOrientationEleve)
// The boarding absences' service is real; the cascades' tests note its calls through a recorder
// of its whole interface in its place.
QV_ENREGISTREUR_ESSAI_(IServiceAbsenceInternat)
QV_STANDIN_JOURNALISE_(IServiceAbsenceInternat)
// The teacher-edition bases' log is real; a teacher's deletion's tests note its calls through a
// recorder of its whole interface in its place.
QV_ENREGISTREUR_ESSAI_(IServiceBasesProfesseurs)
QV_STANDIN_JOURNALISE_(IServiceBasesProfesseurs)
// The punishments', their executions' and postponements' services are real; the cascades' tests
// note their calls through recorders of their whole interfaces in their place.
QV_ENREGISTREUR_ESSAI_(IServicePunition)
QV_STANDIN_JOURNALISE_(IServicePunition)
QV_ENREGISTREUR_ESSAI_(IServiceProgrammationPunition)
QV_STANDIN_JOURNALISE_(IServiceProgrammationPunition)
QV_ENREGISTREUR_ESSAI_(IServiceReportPunition)
QV_STANDIN_JOURNALISE_(IServiceReportPunition)
// The students' absences', lateness' and follow-ups' services are real too: recorders of their
// whole interfaces in their place.
QV_ENREGISTREUR_ESSAI_(IServiceAbsenceEleve)
QV_STANDIN_JOURNALISE_(IServiceAbsenceEleve)
QV_ENREGISTREUR_ESSAI_(IServiceRetard)
QV_STANDIN_JOURNALISE_(IServiceRetard)
QV_ENREGISTREUR_ESSAI_(IServiceSuiviAbsenceRetard)
QV_STANDIN_JOURNALISE_(IServiceSuiviAbsenceRetard)
// The meal absences' service is real too: the same, its whole interface recorded.
QV_ENREGISTREUR_ESSAI_(IServiceAbsenceRepas)
QV_STANDIN_JOURNALISE_(IServiceAbsenceRepas)
// The companies' and the tutors' services are real too: recorders of their whole interfaces.
QV_ENREGISTREUR_ESSAI_(IServiceEntreprise)
QV_STANDIN_JOURNALISE_(IServiceEntreprise)
QV_ENREGISTREUR_ESSAI_(IServiceMaitreDeStage)
QV_STANDIN_JOURNALISE_(IServiceMaitreDeStage)
// The national import's staged guardians' service and their links' are real: the cascades' tests
// note their calls through recorders of the whole interfaces in their place.
QV_ENREGISTREUR_ESSAI_(IServiceResponsableGEP)
QV_STANDIN_JOURNALISE_(IServiceResponsableGEP)
QV_ENREGISTREUR_ESSAI_(IServiceRelationEleveGEPResponsableGEP)
QV_STANDIN_JOURNALISE_(IServiceRelationEleveGEPResponsableGEP)
// The web users' statistics' service is real too.
QV_ENREGISTREUR_ESSAI_(IServiceStatsUtilisateurInternet)
QV_STANDIN_JOURNALISE_(IServiceStatsUtilisateurInternet)
QV_ENREGISTREUR_ESSAI_(IServiceDispense)
QV_STANDIN_JOURNALISE_(IServiceDispense)
QV_ENREGISTREUR_ESSAI_(IServiceDossier)
QV_STANDIN_JOURNALISE_(IServiceDossier)
QV_ENREGISTREUR_ESSAI_(IServiceSanction)
QV_STANDIN_JOURNALISE_(IServiceSanction)
QV_STANDIN_JOURNALISE_(IServiceRelationEleveSousItem)
QV_STANDIN_JOURNALISE_(IServiceRelationEleveCompetence)
QV_STANDIN_JOURNALISE_(IServiceNoteDEleve)
QV_STANDIN_JOURNALISE_(IServiceRelationEleveService)
QV_STANDIN_JOURNALISE_(IServiceRelationPeriodeNotationEleve)
QV_STANDIN_JOURNALISE_(IServiceConvocationConseil)
QV_STANDIN_JOURNALISE_(IServiceIndisponibiliteParticipantConseil)
QV_STANDIN_JOURNALISE_(IServiceEvaluation)
QV_STANDIN_JOURNALISE_(IServiceEvaluationHistorique)
QV_STANDIN_JOURNALISE_(IServiceRelationEvaluationEleve)
QV_STANDIN_JOURNALISE_(IServiceInternetRelationEvenementPublic)
QV_STANDIN_JOURNALISE_(IServiceInternetEvenement)
QV_STANDIN_JOURNALISE_(IServiceInternetInfosDiverses)
QV_STANDIN_JOURNALISE_(IServiceInternetReponseQuest)
QV_STANDIN_JOURNALISE_(IServicePhotos)
QV_STANDIN_JOURNALISE_(IServicePublication)
QV_STANDIN_JOURNALISE_(IServiceService)
QV_STANDIN_JOURNALISE_(IServiceRelationSpecialiteEtablissement)
QV_STANDIN_JOURNALISE_(IServiceRelationOptionEtablissement)
QV_STANDIN_JOURNALISE_(IServiceRelationFamille)
QV_STANDIN_JOURNALISE_(IServiceFamilleGenerique)
QV_STANDIN_JOURNALISE_(IServiceRelationClasseMatiere)
QV_STANDIN_JOURNALISE_(IServiceRelationProfsIncompatibles)
QV_STANDIN_JOURNALISE_(IServiceModeleTravailAFaire)
QV_STANDIN_JOURNALISE_(IServiceProgression)
QV_STANDIN_JOURNALISE_(IServiceRelationProgressionProfesseur)
QV_STANDIN_JOURNALISE_(IServiceRelationRemplacantMatiere)
QV_STANDIN_JOURNALISE_(IServicePartieDeClasse)
QV_STANDIN_JOURNALISE_(IServicePartition)
QV_STANDIN_JOURNALISE_(IServiceSimulation)
QV_STANDIN_JOURNALISE_(IServiceRelationClasseSimulation)
QV_STANDIN_JOURNALISE_(IServiceRelationElevePilierDeCompetence)
QV_STANDIN_JOURNALISE_(IServiceRelationClassePilierDeCompetence)
QV_STANDIN_JOURNALISE_(IServiceRelationOrientationEtablissement)
QV_STANDIN_JOURNALISE_(IServiceViolation)
QV_STANDIN_JOURNALISE_(IServiceAbsenceRessource)
QV_STANDIN_JOURNALISE_(IServiceRelationStageProfesseur)
QV_STANDIN_JOURNALISE_(IServiceStage)
QV_STANDIN_JOURNALISE_(IServiceRelationSessionDeStageRessource)
QV_STANDIN_JOURNALISE_(IServiceRelationTravailAFaireEleve)
QV_STANDIN_JOURNALISE_(IServiceVisaCahierDeTexte)
QV_STANDIN_JOURNALISE_(IServiceRencontre)
QV_STANDIN_JOURNALISE_(IServiceRelationRencontreResponsable)
QV_STANDIN_JOURNALISE_(IServiceRelationRencontreMatiere)
QV_STANDIN_JOURNALISE_(IServiceDisponibiliteRencontre)
QV_STANDIN_JOURNALISE_(IServiceRelationClasseSessionRencontre)
QV_STANDIN_JOURNALISE_(IServiceCommunication)
QV_STANDIN_JOURNALISE_(IServiceCorrespondance)
#define QV_STANDIN_EMPLOI_DU_TEMPS_JOURNALISE_(I) QV_STANDIN_JOURNALISE_CLASSE_(I, TEssai##I)
QV_SERVICES_EMPLOI_DU_TEMPS_ESSAI_(QV_STANDIN_EMPLOI_DU_TEMPS_JOURNALISE_)
#undef QV_STANDIN_EMPLOI_DU_TEMPS_JOURNALISE_
QV_STANDIN_JOURNALISE_CLASSE_(IServiceRelationRessourceEleve, TServiceRelationRessourceEleveEssai)
QV_STANDIN_JOURNALISE_CLASSE_(IServiceRelationRessourceEleveDor, TServiceRelationRessourceEleveDorEssai)
// Where the journalling forms of real services note their calls, with their numbers, for the
// journal to read them.
class TAppelsJournalises : public TServiceEnregistreur {
 public:
  using TServiceEnregistreur::TServiceEnregistreur;
  using TServiceEnregistreur::Enregistrer;
};

// The history records' service is real: its journalling form notes each call with its numbers,
// as the other stand-ins record theirs, then runs the service's own operation.
class TJournalIServiceHistorique : public TServiceHistorique {
 public:
  // This class is a real service and not a recorder, while the journal needs a recorder to read
  // arguments from; FAppels fills that part. Writing ::qv::Creer in full keeps the name on the
  // free function even where a base class has a member called Creer. AJournal is kept as a bare
  // pointer, is not checked for null, and must outlive the service.
  TJournalIServiceHistorique(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalEssai* AJournal)
      : TServiceHistorique(AListe, ABase), FAppels(::qv::Creer<TAppelsJournalises>(AListe, ABase)), FJournal(AJournal) {}
  // The list of numbers is empty because the new record's number is known only once the service
  // has run. The journal's line is then just "IServiceHistorique.CreerSurModele", with no trailing
  // space. When the journal refuses the call, ANumeroCree is left as the caller had it.
  void CreerSurModele(const TypeHistorique& AHistorique, Cardinal& ANumeroCree) override {
    Noter(u"CreerSurModele", {});
    TServiceHistorique::CreerSurModele(AHistorique, ANumeroCree);
  }
  // Only the record's number is noted, not the new content, which a test has to read from the
  // table. The journal compares Echec as a prefix, so "IServiceHistorique.Modifier" refuses this
  // operation and also ModifierIdentPere, ModifierNumeroClasse and the others whose names begin
  // the same way. There is no way to refuse Modifier alone by its name.
  void Modifier(Cardinal N, const TypeHistorique& AHistorique) override {
    Noter(u"Modifier", {double(N)});
    TServiceHistorique::Modifier(N, AHistorique);
  }
  // The record comes first and its new parent second: record 12 put under 5 reads
  // "IServiceHistorique.ModifierIdentPere 12,5".
  void ModifierIdentPere(Cardinal N, Cardinal AIdentPere) override {
    Noter(u"ModifierIdentPere", {double(N), double(AIdentPere)});
    TServiceHistorique::ModifierIdentPere(N, AIdentPere);
  }
  // The kind is noted by its numeric value between the record and the class, following the order
  // of the parameters. It has to be there because the same class number under two kinds would
  // otherwise give identical lines: record 12, kind 1 and class 30 read "12,1,30".
  void ModifierNumeroClasse(Cardinal N, TypeGenreClasseHistorique AGenre, Cardinal AClasse) override {
    Noter(u"ModifierNumeroClasse", {double(N), double(AGenre), double(AClasse)});
    TServiceHistorique::ModifierNumeroClasse(N, AGenre, AClasse);
  }
  // The number is noted as received, before the service has judged it, so the line shows what the
  // cascade asked for even when the service then refuses.
  void ModifierNumeroMetaMatiere(Cardinal N, Cardinal AMetaMatiere) override {
    Noter(u"ModifierNumeroMetaMatiere", {double(N), double(AMetaMatiere)});
    TServiceHistorique::ModifierNumeroMetaMatiere(N, AMetaMatiere);
  }
  // A cascade that clears a level would show as a second number of 0, since zero is written out
  // like any other number.
  void ModifierNumeroNiveau(Cardinal N, Cardinal ANiveau) override {
    Noter(u"ModifierNumeroNiveau", {double(N), double(ANiveau)});
    TServiceHistorique::ModifierNumeroNiveau(N, ANiveau);
  }
  // As for the class, the kind's numeric value stands between the two numbers. Reordering the
  // values of that enumeration would change the lines the tests expect.
  void ModifierNumeroEleve(Cardinal N, TypeGenreEleveHistorique AGenre, Cardinal AEleve) override {
    Noter(u"ModifierNumeroEleve", {double(N), double(AGenre), double(AEleve)});
    TServiceHistorique::ModifierNumeroEleve(N, AGenre, AEleve);
  }
  // Same three numbers as for a student: record, kind, person. The line alone cannot tell which of
  // them is the kind; a test has to rely on this order.
  void ModifierNumeroProfesseur(Cardinal N, TypeGenreProfesseurHistorique AGenre, Cardinal AProfesseur) override {
    Noter(u"ModifierNumeroProfesseur", {double(N), double(AGenre), double(AProfesseur)});
    TServiceHistorique::ModifierNumeroProfesseur(N, AGenre, AProfesseur);
  }
  // The average is noted as the raw Word passed in, with no scaling or rounding, so expected lines
  // must use the stored form of a mark and not its displayed form.
  void ModifierMoyenneEleve(Cardinal N, Word AMoyenne) override {
    Noter(u"ModifierMoyenneEleve", {double(N), double(AMoyenne)});
    TServiceHistorique::ModifierMoyenneEleve(N, AMoyenne);
  }
  // Differs from the student's average only by the operation's name, which is what tells the two
  // apart in the journal when record and value are equal.
  void ModifierMoyenneClasse(Cardinal N, Word AMoyenne) override {
    Noter(u"ModifierMoyenneClasse", {double(N), double(AMoyenne)});
    TServiceHistorique::ModifierMoyenneClasse(N, AMoyenne);
  }
  // With Echec set to "IServiceHistorique.Supprimer", the array deletion below is refused as well,
  // its name having the same beginning. As these are virtual overrides, an operation that the real
  // service calls on itself also passes through here and is noted after the one that led to it.
  void Supprimer(Cardinal N) override {
    Noter(u"Supprimer", {double(N)});
    TServiceHistorique::Supprimer(N);
  }
  // The whole array makes one line: its numbers in the order given, then the option's numeric
  // value. Records 4 and 9 with an option worth 0 read "IServiceHistorique.SupprimerTableau
  // 4,9,0". An empty array still leaves a line, with the option as its only number, so the last
  // number is never a record.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    std::vector<double> Arguments(ATableau.begin(), ATableau.end());
    Arguments.push_back(double(AOption));
    // Arguments is given away here and must not be read afterwards; the service below works from
    // ATableau, which is untouched.
    Noter(u"SupprimerTableau", std::move(Arguments));
    return TServiceHistorique::SupprimerTableau(ATableau, AOption);
  }

 private:
  // The single way into the journal for this class, called first in each override so that a
  // refusal stops the service before it changes a table. If the service itself fails later, the
  // line remains: the journal tells which calls were made, not which succeeded.
  void Noter(const char16_t* AOperation, std::vector<double> AArguments) {
    // Has to come before the recording. The journal takes the present size of FAppels as the
    // position: with three calls recorded it notes 3, and the next line appends the record at
    // index 3. Swapped, the position would point one past the call, and reading the lines would
    // fail or show the following call's numbers.
    FJournal->Noter(u"IServiceHistorique", AOperation, FAppels.get());
    // Reached only if the journal did not throw, so that the journal and FAppels advance together,
    // one entry each for a call.
    FAppels->Enregistrer(AOperation, std::move(AArguments));
  }
  // Holds the records the journal reads back later. The journal keeps only a plain pointer to this
  // object, so its lines must be read while this service still exists.
  TRef<TAppelsJournalises> FAppels;
  // Not owned. Several services share the one journal, which is how the order of calls between
  // different interfaces is kept.
  TJournalEssai* FJournal;
};
// The staged students' local service is real too: a recorder of its whole interface.
QV_ENREGISTREUR_ESSAI_(IServiceEleveGEP)
QV_STANDIN_JOURNALISE_(IServiceEleveGEP)
QV_STANDIN_JOURNALISE_CLASSE_(IServiceMatiere, TServiceMatiereEssai)

// The exam information's service acts on its table, where the cascades' lists name records that
// do not exist: its journalling form only notes and records.
QV_ENREGISTREUR_ESSAI_(IServiceInfosBrevetEleve)
class TJournalIServiceInfosBrevetEleve : public TIServiceInfosBrevetEleveProvisoire {
 public:
  // The base is itself a recorder, so no separate FAppels is needed and the overrides pass
  // themselves to the journal. Only the three operations below reach the journal: another
  // operation of the interface would be recorded by the base, but would give no line and could not
  // be refused through Echec.
  TJournalIServiceInfosBrevetEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalEssai* AJournal)
      : TIServiceInfosBrevetEleveProvisoire(AListe, ABase), FJournal(AJournal) {}
  // The three inputs are noted and the output number is left out. Student 12, level 3 and link 40
  // read "IServiceInfosBrevetEleve.Creer 12,3,40". The base's own Creer is not called, since it
  // would add a second record for the same call.
  void Creer(Cardinal AEleve, Cardinal APalier, Cardinal ARelation, Cardinal& ANumeroCree) override {
    // Here the noting service and the recording one are the same object, so the position is taken
    // from this object's own list and the next line fills it.
    FJournal->Noter(u"IServiceInfosBrevetEleve", u"Creer", this);
    Enregistrer(u"Creer", {double(AEleve), double(APalier), double(ARelation)});
    // Nothing was created, and the caller still gets a defined value instead of whatever its
    // variable held. After a refusal this line is not reached and the variable keeps its earlier
    // value.
    ANumeroCree = 0;
  }
  // The number need not exist in the table, as no table is looked at; the call succeeds for any
  // number unless the journal refuses it.
  void Supprimer(Cardinal ANumero) override {
    FJournal->Noter(u"IServiceInfosBrevetEleve", u"Supprimer", this);
    Enregistrer(u"Supprimer", {double(ANumero)});
  }
  // Notes the record, then the evaluation as a plain number, so record 8 with evaluation 2 ends in
  // "8,2". The value is not checked against any range here.
  void ModifierEvaluationA2LangueRegionale(Cardinal ANumero, Cardinal AEvaluation) override {
    FJournal->Noter(u"IServiceInfosBrevetEleve", u"ModifierEvaluationA2LangueRegionale", this);
    Enregistrer(u"ModifierEvaluationA2LangueRegionale", {double(ANumero), double(AEvaluation)});
  }

 private:
  TJournalEssai* FJournal;
};

// The sent text messages' service is real: its journalling form notes a deleted person's clearing
// with his kind and number, then clears him.
class TJournalIServiceSMSEnvoye : public TServiceSMSEnvoye {
 public:
  // Built like the history records' form: the real service for the work, and FAppels to hold the
  // arguments. Only one operation is overridden, so the service's other operations run as usual
  // without a line in the journal; a test that expects one for them needs another override here.
  TJournalIServiceSMSEnvoye(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalEssai* AJournal)
      : TServiceSMSEnvoye(AListe, ABase), FAppels(::qv::Creer<TAppelsJournalises>(AListe, ABase)), FJournal(AJournal) {}
  // The kind goes before the number, because a number identifies a person only within a kind. Kind
  // 2 and number 15 read "IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire 2,15".
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenre, Cardinal ANumero) override {
    // Throws when the journal names this operation, in which case nothing is recorded and the
    // messages are left as they were; that is how a test can see what a cascade does when this
    // step fails.
    FJournal->Noter(u"IServiceSMSEnvoye", u"GererSuppressionCibleOuDestinataire", FAppels.get());
    FAppels->Enregistrer(u"GererSuppressionCibleOuDestinataire", {double(AGenre), double(ANumero)});
    // The qualified call runs the real clearing on the base, so tests can check the message tables
    // as well as the journal. It comes last because the arguments must already be recorded if it
    // throws.
    TServiceSMSEnvoye::GererSuppressionCibleOuDestinataire(AGenre, ANumero);
  }

 private:
  // Kept for the life of the service; the journal's entries point to it without holding it.
  TRef<TAppelsJournalises> FAppels;
  TJournalEssai* FJournal;
};

// The sent letters' service is real too: its journalling form notes a deleted person's clearing
// with his kind and number, then clears him, and notes an array deletion only (the lists the
// cascades' tests give name letters the table does not hold).
class TJournalIServiceLettreEnvoyee : public TServiceLettreEnvoyee {
 public:
  // The registration in the body comes after the base's constructor and after both fields are set,
  // so a call arriving through that registration finds a recorder and a journal ready. Without it,
  // a list that already holds the real letters' service would go on answering with that one, and
  // the tests would see no line.
  TJournalIServiceLettreEnvoyee(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalEssai* AJournal)
      : TServiceLettreEnvoyee(AListe, ABase), FAppels(::qv::Creer<TAppelsJournalises>(AListe, ABase)), FJournal(AJournal) {
    // In place of the real one the rows registered (which registers only into a list without it).
    Recenser<IServiceLettreEnvoyee>(MasqueServicesBaseScolaire());
  }
  // Does the real work after noting, unlike the array deletion below: the person's kind and number
  // are values the service can act on, whether or not letters concern him.
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenre, Cardinal ANumero) override {
    FJournal->Noter(u"IServiceLettreEnvoyee", u"GererSuppressionCibleOuDestinataire", FAppels.get());
    FAppels->Enregistrer(u"GererSuppressionCibleOuDestinataire", {double(AGenre), double(ANumero)});
    TServiceLettreEnvoyee::GererSuppressionCibleOuDestinataire(AGenre, ANumero);
  }
  // The real deletion is left out, so letters in the table survive this call and a test must judge
  // it by the journal's line alone. Letters 21 and 22 with an option worth 1 read
  // "IServiceLettreEnvoyee.SupprimerTableau 21,22,1".
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    FJournal->Noter(u"IServiceLettreEnvoyee", u"SupprimerTableau", FAppels.get());
    std::vector<double> Arguments(ATableau.begin(), ATableau.end());
    // The option is placed after the letters, as in the history's array deletion, so that both
    // kinds of line are read the same way.
    Arguments.push_back(double(AOption));
    FAppels->Enregistrer(u"SupprimerTableau", std::move(Arguments));
    // A null result, since no operation ran that could have one to give. A test that wants this
    // step to fail sets Echec, which raises an exception before this point instead of returning an
    // error.
    return nullptr;
  }

 private:
  // Separate from the letters' service because that one is not a recorder; the journal looks up
  // the arguments of both operations here.
  TRef<TAppelsJournalises> FAppels;
  TJournalEssai* FJournal;
};

}  // namespace test
}  // namespace qv
