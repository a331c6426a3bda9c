// The MEFs of next year's forecast classes with their headcounts. The record, the table and its
// indexes come from TableDor_RelationClassePrevMEF.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.schema.h"

namespace qv {

class TXiRelationClassePrevMEF : public TXiRelationClassePrevMEF_Base {
  QV_CLASSE(TXiRelationClassePrevMEF)
 public:
  using TXiRelationClassePrevMEF_Base::TXiRelationClassePrevMEF_Base;

  // The class's MEFs, ordered by MEF; the MEF's classes, ordered by class.
  TCardinalDynArray MEFsDeClassePrev(Cardinal AClasse) const;
  TCardinalDynArray ClassesPrevDeMEF(Cardinal AMEF) const;
  // The headcount of that MEF in that class; 0 when they are not linked.
  Cardinal EffectifDe(Cardinal AClasse, Cardinal AMEF) const;
  Cardinal EffectifTotalDeClassePrev(Cardinal AClasse) const;
};

}  // namespace qv
