// The sub-items of the competences. The record, TXiSousItem_Base with its reference and indexes
// come from TableDor_SousItem.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_SousItem.schema.h"

namespace qv {

class TXiSousItem : public TXiSousItem_Base {
  QV_CLASSE(TXiSousItem)
 public:
  using TXiSousItem_Base::TXiSousItem_Base;

  // Unique for a non-empty code, left out of the index when it is empty.
  TypeModeIndexation ModeIndexationCode(const TypeSousItem& ASousItem) const override;

  // The sub-item of that code; 0 for an empty one.
  Cardinal GetNumeroSousItemDeCode(const String& ACode) const;
  // The highest place of the competence's sub-items; 0 when it has none.
  Integer GetDernierOrdreSousItem(Cardinal ACompetence) const;
  // For each competence of the pillar at the level, in its order, its sub-items by place.
  TCardinalDynArray GetListeSousItemsDePilier(Cardinal APilier, Cardinal APalier) const;
};

}  // namespace qv
