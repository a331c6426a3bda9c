#include "school/stored/timetable/NetTableDor_RelationStructureServiceClassePrev.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONSTRUCTURESERVICECLASSEPREV, &TInstanciateurRelationStructureServiceClassePrev::Instancier)

}  // namespace qv
