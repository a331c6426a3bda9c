// Stand-ins, under the GUIDs of the follow-up's services they stand for (attendance, absences and
// lateness, meetings, companies, web
// statistics), holding only the operations that the deletions of students, staff, classes,
// subjects and reference lists call (their positions are not the full interfaces', so they are
// registered for the server's own code only). Each records its calls and changes nothing, but
// where a stand-in over its table says otherwise.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"
#include "school/tables/assessment/TableDor_AbsenceEleve.enregistrement.h"
#include "school/tables/assessment/Type_EtatAbsenceRepas.h"
#include "school/tables/core/TableDor_Authentifiant.enregistrement.h"
// The whole interfaces that the services of students and staff call: the boarding and meal
// absences', the exemptions', the web users' statistics' and the postponements'.
#include "school/services/followup/I_ServiceAbsenceInternat.h"
#include "school/services/followup/I_ServiceAbsenceRepas.h"
#include "school/services/followup/I_ServiceDispense.h"
#include "school/services/followup/I_ServiceReportPunition.h"
#include "school/services/followup/I_ServiceStatsUtilisateurInternet.h"

namespace qv {

#define QV_METHODES_IServiceRencontre(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M) QV_SUPPRIMER_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRencontre, "{88B8F93E-CD40-4D06-9F3A-7BF01994287C}")

#define QV_METHODES_IServiceRelationRencontreResponsable(M) QV_SUPPRIMER_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationRencontreResponsable, "{B91CA82F-D002-4E66-ABA2-728C4C6BC45C}")


#define QV_METHODES_IServiceDisponibiliteRencontre(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceDisponibiliteRencontre, "{B95A8D32-A8A2-4EA9-8DF9-E60445D2B92B}")

#define QV_METHODES_IServiceCorrespondance(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceCorrespondance, "{A1F92665-F4DF-478E-AA17-965F920F1584}")

#define QV_METHODES_IServiceRelationSessionDeStageRessource(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationSessionDeStageRessource, "{B39B54F8-9420-4375-98F2-F6719B12E2B6}")

#define QV_METHODES_IServiceRelationClasseSessionRencontre(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationClasseSessionRencontre, "{C358259E-BC7C-46A3-B2B7-5A7005B48076}")

#define QV_METHODES_IServiceRelationRencontreMatiere(M) \
  M(void, NettoyerSurSuppressionMatiere, (Valeur, Cardinal, ANumeroMatiere))
QV_INTERFACE_SERVICE(IServiceRelationRencontreMatiere, "{E354D3C8-B8D9-49DB-841B-736EA48D1B97}")

// The meeting sessions: moved to another calendar period (the deletion of a period moves its
// sessions first).
#define QV_METHODES_IServiceSessionRencontre(M)                                                          \
  M(TRef<IResultat>, ModifierPeriodeCalendrierTableau, (Const, TCardinalDynArray, ATableauSessionsRencontre), \
    (Valeur, Cardinal, ANumeroPeriodeCalendrier), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceSessionRencontre, "{EF55A9AC-C24C-49E5-AA3A-9D9017953FA7}")

// Every interface above but the meetings' and their sessions' (their stand-ins act on their
// tables, ServicesRencontresProvisoires.h), each given to S.
// The resources' absences (teachers, rooms...), deleted with their resource or class part.
#define QV_METHODES_IServiceAbsenceRessource(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceAbsenceRessource, "{0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}")

#define QV_SERVICES_SUIVI_ELEVES_PROVISOIRES_(S) \
  S(IServiceDisponibiliteRencontre) \
  S(IServiceCorrespondance) S(IServiceRelationSessionDeStageRessource) \
  S(IServiceRelationClasseSessionRencontre) S(IServiceAbsenceRessource)

}  // namespace qv
