#include "school/stored/timetable/NetTableDor_RelationGroupeEleveGEP.h"

#include "school/tables/timetable/TableDor_RelationGroupeEleveGEP.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONGROUPEELEVEGEP, &TInstanciateurRelationGroupeEleveGEP::Instancier)

}  // namespace qv
