// The types the subject/MEF relations' remote services carry: a set of kinds of forecast duration
// and the computed head-count. The services, IServiceRelationMatiereMEF (the curriculum lines and
// what hangs on them in next year's forecast) and IServiceRelationRelationsMatiereMEF (the
// mother/daughter links of the sub-services), are written from their declarations, included at
// the end.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Duree.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.enregistrement.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

// A set of kinds of forecast duration (whole class, split, reduced).
using TypeGenresDureePrev = TEnsemble<TypeGenreDureePrev>;
// A head-count or a number of structures of -101 given to the forecast services: computed.
inline constexpr Cardinal CEffectifCalcule = 4294967195u;

}  // namespace qv

// The interface, over the types above.
#include "school/services/timetable/ServiceRelationMatiereMEF.interface.h"
#include "school/services/timetable/ServiceRelationRelationsMatiereMEF.interface.h"
