// The import reports' stored layout (stored name "RAPPORTDIMPORT", table TXiRapportDImport, in a
// file ".RAI" of its own in this product's bases below 11 that are not teacher editions) and its
// instantiator, written by the build from school/tables/communication/TableDor_RapportDImport.schema
// (its generated NetTableDor_RapportDImport.schema.h lists the layout with its size and offsets).
// The table appears at 20.0.0.0 in the bases of kinds 1 to 3, at 10.0.0.0 in those of kind 4, in
// every version otherwise.
//
// In TypeNetRapportDImport, IdentFichierExterne (TXiFichierExterne) is required and
// ProduitsUtilisateurs holds one bit per product PQV_KRT to PQV_ZQ, by its value.
//
// The external file is the report's one reference: an ident 0 or of no file reads as 0 with an
// error (the report is still created), and a number 0 or of no file writes 0 with an error.
#pragma once

#include "school/stored/communication/NetTableDor_RapportDImport.schema.h"
#include "school/tables/communication/TableDor_RapportDImport.h"
