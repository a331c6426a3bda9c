// The students' sub-item results' stored layouts (stored name "RELATIONELEVESOUSITEM", table
// TXiRelationEleveSousItem), written by the build from
// school/tables/assessment/TableDor_RelationEleveSousItem.schema (its generated
// NetTableDor_RelationEleveSousItem.schema.h lists the layouts with their sizes and offsets), and
// their instantiator.
//
// TNetRelationEleveSousItemAvantDorvan: a code, no author.
//
// TypeNetRelationEleveSousItem: IdentEleve, IdentSousItem and IdentRelationElevePilier (the three
// required), IdentIndividu (by its genre). This product's bases below 12 held none: they are
// derived from the competence results once the base is read ("RelEleveSousItemAvant12").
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
