#include "school/stored/timetable/NetTableDor_Progression.h"

#include "school/tables/timetable/TableDor_Progression.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(PROGRESSION, &TInstanciateurProgression::Instancier)

}  // namespace qv
