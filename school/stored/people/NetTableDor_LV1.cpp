#include "school/stored/people/NetTableDor_LV1.h"

#include "school/tables/people/TableDor_LV1.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(LV1, &TInstanciateurLV1::Instancier)

}  // namespace qv
