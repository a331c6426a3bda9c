// The students' sub-item results' stored layouts (stored name "RELATIONELEVESOUSITEM", table
// TXiRelationEleveSousItem), written by the build from
// school/tables/assessment/TableDor_RelationEleveSousItem.schema, and their instantiator.
//
//   PQV_VELTRAC V < 20   TNetRelationEleveSousItemAvantDorvan   25 bytes  a code, no author
//   otherwise            TNetRelationEleveSousItem              33 bytes
//
// TypeNetRelationEleveSousItem (33 bytes): 0 Ident  4 IdentEleve  8 IdentSousItem
//   12 IdentRelationElevePilier (the three required)  16 IdentNiveauDAcquisition  20 Date
//   28 GenreIndividu  29 IdentIndividu (by its genre). This product's bases below 12 held none:
// they are derived from the competence results once the base is read ("RelEleveSousItemAvant12").
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationEleveSousItem.schema.h"

namespace qv {

class TInstanciateurRelationEleveSousItem : public TInstanciateurRelationEleveSousItem_Base {
 public:
  // Registers "RELATIONELEVESOUSITEM" in the layout of the base's product and version, and, for
  // this product's bases below 12, the post-read converter "RelEleveSousItemAvant12".
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
