// The establishment's documents' stored layout (stored name "DOCJOINTETABLISSEMENT", table
// TXiDocJointEtablissement, always in the single base file), written by the build from
// school/tables/communication/TableDor_DocJointEtablissement.schema (its generated
// NetTableDor_DocJointEtablissement.schema.h lists the layout with its size and offsets);
// LienExterne (TypeNetLienExterne, as the teachers' documents store it: the kind on two bytes,
// checked on reading, the two texts, the file's ident, may be 0).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_DocJointEtablissement.enregistrement.h"
#include "school/stored/communication/NetTableDor_DocJointEtablissement.schema.h"
