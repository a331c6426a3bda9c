// The remote service of the subject relaxations per resource (timetable and homework services):
// IServiceRelationAssouplissementMatiereRessource, its operations in wire order (a client sends 3 +
// the position) and the parameters that carry an article. A subject's deletion reaches it;
// its service is school/services/timetable/ServiceRelationAssouplissementMatiereRessource.service.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {
class TListeProxiesServicesInvocables;
}
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.enregistrement.h"
#include "school/services/core/ServiceRelationAssouplissementMatiereRessource.interface.h"

namespace qv {

}  // namespace qv
