/*
 * Ties the stored name PARTITION to the instantiator of its layouts.
 */
#include "school/stored/teaching/NetTableDor_Partition.h"

#include "school/tables/teaching/TableDor_Partition.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(PARTITION, &TInstanciateurPartition::Instancier)

}  // namespace qv
