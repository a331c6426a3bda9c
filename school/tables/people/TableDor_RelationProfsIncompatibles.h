// The pairs of teachers who may not be paired. The record, the table and its indexes come from
// TableDor_RelationProfsIncompatibles.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_RelationProfsIncompatibles.schema.h"

namespace qv {

class TXiRelationProfsIncompatibles : public TXiRelationProfsIncompatibles_Base {
  QV_CLASSE(TXiRelationProfsIncompatibles)
 public:
  using TXiRelationProfsIncompatibles_Base::TXiRelationProfsIncompatibles_Base;

  // The teacher's rows as first, then as second teacher: a row pairing him with himself twice.
  TCardinalDynArray RelationsDeProfesseur(Cardinal AProfesseur) const {
    TCardinalDynArray R = RelationsCommeProf1(AProfesseur);
    const TCardinalDynArray R2 = RelationsCommeProf2(AProfesseur);
    R.insert(R.end(), R2.begin(), R2.end());
    return R;
  }
};

}  // namespace qv
