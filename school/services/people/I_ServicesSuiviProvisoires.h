// Stand-ins, under the GUIDs of the services they stand for, that the staff, inspector and student
// deletions call, holding only the operations called (their positions are not the full
// interfaces', so they are registered for the server's own code only): the national imports'
// here (the timetable's, declared below the people's services, are registered in
// school/services/timetable). Each records its calls (TServiceEnregistreur::Appels, arrays by
// their elements, an out number answered 0) and changes nothing. Included with them, the whole
// interfaces of the other subsystems' services that these deletions call.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/life/TableDor_AbsenceEleve.enregistrement.h"
#include "school/tables/life/Type_EtatAbsenceRepas.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/people/I_ServiceProfesseurHistorique.h"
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
#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveSousItem.h"
#include "school/services/assessment/I_ServiceRelationEvaluationEleve.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/timetable/I_ServiceRelationMatiereMEF.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/teaching/ServiceServicePrevisionnel.interface.h"
#include "school/services/timetable/ServiceClassePrev.interface.h"
#include "school/services/timetable/ServiceRelationClassePrevMEF.interface.h"
#include "school/services/core/I_ServicesStructuresPRV.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/tables/people/TableDor_Authentifiant.enregistrement.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.enregistrement.h"
#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/timetable/ServiceRelationCoursRessource.interface.h"
#include "school/services/timetable/I_ServiceRelationAssouplissementMatiereRessource.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/people/ServiceRelationProfAHE.interface.h"
#include "school/services/teaching/ServiceRelationClasseMatiere.interface.h"
#include "school/services/people/ServiceRelationProfsIncompatibles.interface.h"
#include "school/services/people/ServiceRelationProgressionProfesseur.interface.h"
#include "school/services/people/ServiceRelationRemplacantMatiere.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/teaching/ServicePartieDeClasse.interface.h"
#include "school/services/teaching/ServicePartition.interface.h"
#include "school/services/assessment/ServiceSimulation.interface.h"
#include "school/services/assessment/ServiceRelationClasseSimulation.interface.h"
#include "school/services/people/ServiceRelationProfMatiere.interface.h"
#include "school/services/assessment/ServiceRelationProfMetaMatiere.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/people/ServiceRelationProfPoleDisciplinaire.interface.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.enregistrement.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/timetable/I_ServiceDisponibilite.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/core/ServiceDocumentJointServeur.interface.h"
#include "school/services/communication/ServiceDocumentJoint.interface.h"
// The absences', lateness' and follow-ups' whole interfaces, which the people's deletions call.
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"

#include "school/services/core/I_ServicePhotos.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationClasse.h"
#include "school/services/life/I_ServiceDispense.h"
#include "school/services/people/ServiceRelationEleveGEPResponsableGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

// The recording stand-ins still written here, each interface given to S: those above, the
// edition's course resources' whose interfaces are declared below the
// people's services and those of the stand-in lists the
// people's services include.
#define QV_SERVICES_PERSONNES_ENREGISTRES_(S) QV_SERVICES_PERSONNES_ENREGISTREURS_GENERES_(S)
// Those whose class the recording form writes.
#define QV_SERVICES_PERSONNES_ENREGISTREURS_GENERES_(S) S(IServiceRelationCoursRessource)

// Every recording stand-in that the people's cascades reach, whatever its folder, each given to S.
#define QV_SERVICES_SUIVI_PROVISOIRES_(S) QV_SERVICES_PERSONNES_ENREGISTRES_(S)

}  // namespace qv
