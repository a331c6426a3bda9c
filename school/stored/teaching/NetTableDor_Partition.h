// The partitions' stored layouts (stored name "PARTITION", table TXiPartition, always in the single
// base file) and their instantiator, written by the build from
// school/tables/teaching/TableDor_Partition.schema (its generated NetTableDor_Partition.schema.h lists
// the layouts with their sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN and
// PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetPartition: IdentClasse (required).
// TypeNetPartitionKRTAvantDorvan: Nom (12 characters, 26 bytes). Gaev reads false.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_Partition.enregistrement.h"
#include "school/stored/teaching/NetTableDor_Partition.schema.h"
