// Next year's forecast structures by level: the value that gives a structure its own subject as
// sub-subject. Their remote services, IServiceStructurePRV, IServiceRelationStructureMatiereMEF
// and IServiceRelationDisciplineStructurePRV, are written from their declarations.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Duree.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.enregistrement.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.enregistrement.h"
#include "school/tables/timetable/TableDor_StructurePRV.enregistrement.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/timetable/ServiceStructurePRV.interface.h"
#include "school/services/timetable/ServiceRelationStructureMatiereMEF.interface.h"
#include "school/services/timetable/ServiceRelationDisciplineStructurePRV.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

// The value of ANumeroSousMatiere that gives a structure its own subject as sub-subject.
constexpr Cardinal CSousMatiereDeLaMatiere = 4294967280u;  // -16

}  // namespace qv
