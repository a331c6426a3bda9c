// The subject-MEF relations each forecast structure covers. The record, the table and its
// indexes come from TableDor_RelationStructureMatiereMEF.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.schema.h"

namespace qv {

class TXiRelationStructureMatiereMEF : public TXiRelationStructureMatiereMEF_Base {
  QV_CLASSE(TXiRelationStructureMatiereMEF)
 public:
  using TXiRelationStructureMatiereMEF_Base::TXiRelationStructureMatiereMEF_Base;

  // The structure's relations, in relation order.
  TCardinalDynArray RelationsDeStructure(Cardinal AStructure) const;
  // For each link of the structure, its relation's MEF (discipline); duplicates kept.
  TCardinalDynArray MEFsDeStructure(Cardinal AStructure) const;
  TCardinalDynArray DisciplinesDeStructure(Cardinal AStructure) const;
  bool EstStructureAUneRelation(Cardinal AStructure) const { return NumerosDeStructure(AStructure).size() == 1; }
};

}  // namespace qv
