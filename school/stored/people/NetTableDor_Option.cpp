/*
 * Registers the instantiator that gives a base its stored OPTION table.
 */
#include "school/stored/people/NetTableDor_Option.h"

#include "school/tables/people/TableDor_Option.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(OPTION, &TInstanciateurOption::Instancier)

}  // namespace qv
