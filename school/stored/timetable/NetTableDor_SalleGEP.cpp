#include "school/stored/timetable/NetTableDor_SalleGEP.h"

#include "school/tables/timetable/TableDor_SalleGEP.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(SALLEGEP, &TInstanciateurSalleGEP::Instancier)

}  // namespace qv
