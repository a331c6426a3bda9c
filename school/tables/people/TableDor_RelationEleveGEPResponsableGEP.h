// The links of the national export's students to its guardians (one per student and guardian
// while the guardian is set; no ident, never stored). The record, the tables it takes, its
// references, indexes and lists of one side come from
// TableDor_RelationEleveGEPResponsableGEP.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_RelationEleveGEPResponsableGEP.schema.h"

namespace qv {

class TXiRelationEleveGEPResponsableGEP : public TXiRelationEleveGEPResponsableGEP_Base {
  QV_CLASSE(TXiRelationEleveGEPResponsableGEP)
 public:
  using TXiRelationEleveGEPResponsableGEP_Base::TXiRelationEleveGEPResponsableGEP_Base;

  // A link without guardian is left out of the uniqueness of student and guardian.
  TypeModeIndexation FiltreIndex1(const TypeRelationEleveGEPResponsableGEP& AEnregistrement) const override;
};

}  // namespace qv
