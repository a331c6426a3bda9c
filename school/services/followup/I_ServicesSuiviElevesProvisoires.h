// Stand-ins, under the GUIDs of the follow-up's services they stand for (attendance, absences and
// lateness, companies, web
// statistics; the meetings' interfaces are whole, I_ServiceRencontre.h and its neighbours), holding only the operations that the deletions of students, staff, classes,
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
// absences', the resources' absences', the exemptions', the web users' statistics' and the
// postponements'.
#include "school/services/core/I_ServiceAbsenceInternat.h"
#include "school/services/followup/I_ServiceAbsenceRessource.h"
#include "school/services/core/I_ServiceAbsenceRepas.h"
#include "school/services/followup/I_ServiceDispense.h"
#include "school/services/followup/I_ServiceReportPunition.h"
#include "school/services/followup/I_ServiceStatsUtilisateurInternet.h"

namespace qv {




#define QV_METHODES_IServiceCorrespondance(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceCorrespondance, "{A1F92665-F4DF-478E-AA17-965F920F1584}")




// Every interface above, each given to S.
#define QV_SERVICES_SUIVI_ELEVES_PROVISOIRES_(S) \
  S(IServiceCorrespondance)

}  // namespace qv
