// The resources' timetable changes' remote service, IServiceModificationRessource: its operations
// in wire order (a client sends 3 + the position) and the parameters that carry an article. The
// deletions of teachers, students, staff, classes, groups, class parts and rooms take their
// records through it, so it is declared here, below the timetable's folder whose service
// (school/services/timetable/ServiceModificationRessource.service) implements it in this order.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_ModificationRessource.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

// The kinds of change a marking stamps, a set of TypeGenreModificationRessource.
using TypeGenresModificationRessource = TEnsemble<TypeGenreModificationRessource>;

}  // namespace qv

// The interface, over the types above.
#include "school/services/core/ServiceModificationRessource.interface.h"
