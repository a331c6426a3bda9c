// The client kinds that reach the school services, and what the service interfaces of staff
// reference lists declared with the stored tables need
// beside their operations: the records they carry, each from its table's record header.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_OrientationEleve.enregistrement.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/lists/TableDor_ModaliteAffectation.enregistrement.h"
#include "school/tables/people/TableDor_PoleDisciplinaire.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// The client kinds that reach the school base's services.
inline constexpr Integer CMasqueServicesBaseScolaire = 10;

class TListeProxiesServicesInvocables;

}  // namespace qv
