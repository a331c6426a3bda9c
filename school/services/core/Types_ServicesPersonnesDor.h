// The client kinds that reach the school services, and what the service interfaces of staff
// reference lists declared with the stored tables need
// beside their operations: the records they carry. The record of a table still a placeholder
// keeps its name here, as the placeholder's record (its Ident alone,
// school/tables/core/ClassesBaseXiVlt.h), until the table is built for real; a table built brings
// its record's header.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_OrientationEleve.enregistrement.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/core/TableDor_ModaliteAffectation.enregistrement.h"
#include "school/tables/core/TableDor_PoleDisciplinaire.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// The client kinds that reach the school base's services.
inline constexpr Integer CMasqueServicesBaseScolaire = 10;

class TListeProxiesServicesInvocables;

}  // namespace qv
