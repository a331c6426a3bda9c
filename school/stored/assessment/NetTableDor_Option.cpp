#include "school/stored/assessment/NetTableDor_Option.h"

#include "school/tables/contacts/TableDor_Option.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(OPTION, &TInstanciateurOption::Instancier)

}  // namespace qv
