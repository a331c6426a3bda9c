#include "school/stored/timetable/NetTableDor_RelationStructureMatiereMEF.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONSTRUCTUREMATIEREMEF, &TInstanciateurRelationStructureMatiereMEF::Instancier)

}  // namespace qv
