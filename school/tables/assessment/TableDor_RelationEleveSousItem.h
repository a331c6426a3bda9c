// The table of the students' levels on the sub-items. The record,
// TXiRelationEleveSousItem_Base, its references and indexes come from
// TableDor_RelationEleveSousItem.schema; here: the levels one person gave.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.schema.h"

namespace qv {

class TXiRelationEleveSousItem : public TXiRelationEleveSousItem_Base {
  QV_CLASSE(TXiRelationEleveSousItem)
 public:
  using TXiRelationEleveSousItem_Base::TXiRelationEleveSousItem_Base;

  TCardinalDynArray GetListeRelationsDIndividu(Cardinal ANumeroIndividu, TypeGenreIndividu AGenreIndividu) const;
};

}  // namespace qv
