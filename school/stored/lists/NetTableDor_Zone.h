// The zones' stored layouts (stored name "ZONE", table TXiZone, in a file ".ZON" of its own in this
// product's bases below 11 that are not teacher editions), their instantiator and the manager of
// the six built-in zones, written by the build from school/tables/lists/TableDor_Zone.schema (its
// generated NetTableDor_Zone.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases.
//
// TypeNetZone: OrigineCreation (one byte; beyond the enumeration an error of the record, read as
// the user's). The order is not stored. This product's older zones hold no origin: it comes from
// the label (OrigineCreationZoneDeLibelle).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_Zone.enregistrement.h"
#include "school/stored/lists/NetTableDor_Zone.schema.h"

namespace qv {

// The built-in zone a label names, compared ignoring case (accents and blanks count) with "PR
// Académie", "Étranger", "PU Académie", "PU Hors Académie", "PU Hors Secteur", "PU Secteur"; the
// user's origin for any other.
TypeOrigineCreationZone OrigineCreationZoneDeLibelle(const String& ALibelle);

}  // namespace qv
