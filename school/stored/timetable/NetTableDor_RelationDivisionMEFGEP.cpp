#include "school/stored/timetable/NetTableDor_RelationDivisionMEFGEP.h"

#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/timetable/TableDor_RelationDivisionMEFGEP.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONDIVISIONMEFGEP, &TInstanciateurRelationDivisionMEFGEP::Instancier)

}  // namespace qv
