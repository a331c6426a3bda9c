// Stand-ins, under the GUIDs of the timetable's and homework book's services they stand for
// (resource absences), holding only the operations that the deletions of teachers, classes and subjects
// call (their positions are not the full interfaces', so they are registered for the server's own
// code only). The people's cascades call them and the timetable's folder uses the people's
// services, so they are declared here, below both.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

#define QV_METHODES_IServiceRelationAbsenceRessourceProf(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationAbsenceRessourceProf, "{71AC478E-A146-4431-98B6-4798DDB1662C}")

}  // namespace qv
