#include "school/stored/timetable/NetTableDor_RelationSalles.h"

#include "school/tables/timetable/TableDor_RelationSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONSALLES, &TInstanciateurRelationSalles::Instancier)

}  // namespace qv
