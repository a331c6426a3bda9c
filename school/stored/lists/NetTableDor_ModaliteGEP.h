// The national modalities' stored layouts (stored name "MODALITEGEP", table TXiModaliteGEP, always
// in the single base file) and their instantiator, written by the build from
// school/tables/lists/TableDor_ModaliteGEP.schema (its generated NetTableDor_ModaliteGEP.schema.h
// lists the layouts with their sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN
// bases, 12.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetModaliteGEP: CoEns (the record holds CoEns first; both are copied by name).
// TypeNetModaliteGEPDorAvant2000: Code (2 characters, 6 bytes).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_ModaliteGEP.enregistrement.h"
#include "school/stored/lists/NetTableDor_ModaliteGEP.schema.h"
