// The partitions' stored layouts (stored name "PARTITION", table TXiPartition, always in the
// single base file) and their instantiator, written by the build from
// school/tables/core/TableDor_Partition.schema. The table appears at 20.0.0.0 in PQV_DORVAN and
// PQV_VELTRAC bases, in every version otherwise.
//
//   PQV_KRT V < 20    TNetPartitionKRTAvantDorvan  39 bytes  read only
//   otherwise         TNetPartition                18 bytes
//
// TypeNetPartition (packed): 0 Ident  4 Nom  8 IdentClasse (required)  12 CouleurParties
//   16 GenerationAutomatique  17 Gaev.
// TypeNetPartitionKRTAvantDorvan: 0 Ident  4 Nom (12 characters, 26 bytes)  30 IdentClasse
//   34 CouleurParties  38 GenerationAutomatique; Gaev reads false.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_Partition.enregistrement.h"
#include "school/stored/teaching/NetTableDor_Partition.schema.h"
