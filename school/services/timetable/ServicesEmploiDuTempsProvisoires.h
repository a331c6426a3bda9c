// The timetable's stand-ins that the deletions of people, classes, rooms and subjects call, under
// the GUIDs of the services they stand for and registered for the server's own code only, each
// by its row of the local service lists: the recording ones (each operation records its call) of
// the resources' absences, whose deletions act on their tables. Their interfaces
// are declared below the people's services, which call them (school/services/core/I_ServicesRessourcesProvisoires.h,
// I_ServicesEmploiDuTempsProvisoires.h).
#pragma once

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/core/I_ServicesEmploiDuTempsProvisoires.h"
#include "school/services/core/I_ServicesRessourcesProvisoires.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

// The recording stand-ins of this folder, each interface given to S.
#define QV_SERVICES_EMPLOI_DU_TEMPS_ENREGISTRES_(S)                                               \
  S(IServiceRelationAbsenceRessourceProf)

QV_SERVICES_EMPLOI_DU_TEMPS_ENREGISTRES_(QV_SERVICE_ENREGISTREUR_)

// The accompanying teachers' links' stand-in over its table
// (its row names it): the deletions act on the tables through their checks, each call
// recorded.
QV_ENREGISTREUR_SUPPRESSION_TABLEAU_(IServiceRelationAbsenceRessourceProf)

}  // namespace qv
