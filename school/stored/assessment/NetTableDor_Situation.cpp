/*
 * Ties the stored name SITUATION to the function that instantiates its layouts.
 */
#include "school/stored/assessment/NetTableDor_Situation.h"

#include "school/tables/contacts/TableDor_Situation.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(SITUATION, &TInstanciateurSituation::Instancier)

}  // namespace qv
