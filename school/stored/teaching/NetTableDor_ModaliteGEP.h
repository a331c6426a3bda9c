// The national modalities' stored layouts (stored name "MODALITEGEP", table TXiModaliteGEP,
// always in the single base file) and their instantiator, written by the build from
// school/tables/core/TableDor_ModaliteGEP.schema. The table appears at 20.0.0.0 in PQV_DORVAN
// bases, 12.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
//   any V < 20    TNetModaliteGEPDorAvant2000  12 bytes  read only
//   otherwise     TNetModaliteGEP              10 bytes
//
// TypeNetModaliteGEP (packed): 0 Ident  4 Code  8 Traite  9 CoEns (the record holds CoEns first;
//   both are copied by name).
// TypeNetModaliteGEPDorAvant2000: 0 Ident  4 Code (2 characters, 6 bytes)  10 Traite  11 CoEns.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_ModaliteGEP.enregistrement.h"
#include "school/stored/teaching/NetTableDor_ModaliteGEP.schema.h"
