#include "school/stored/timetable/NetTableDor_RelationMatiereEleveGEP.h"

#include "school/tables/timetable/TableDor_RelationMatiereEleveGEP.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONMATIEREELEVEGEP, &TInstanciateurRelationMatiereEleveGEP::Instancier)

}  // namespace qv
