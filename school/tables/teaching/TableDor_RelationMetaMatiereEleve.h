// Which subject stands, for a student, for a meta-subject. The record, the table and its indexes
// come from TableDor_RelationMetaMatiereEleve.schema.
#pragma once

#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.schema.h"

namespace qv {

class TXiRelationMetaMatiereEleve : public TXiRelationMetaMatiereEleve_Base {
  QV_CLASSE(TXiRelationMetaMatiereEleve)
 public:
  using TXiRelationMetaMatiereEleve_Base::TXiRelationMetaMatiereEleve_Base;

  // The student's links with a meta-subject, by subject, the link without a subject among them.
  TCardinalDynArray GetListeRelationsDeMetaMatiereEtEleve(Cardinal AMetaMatiere, Cardinal AEleve) const;
};

}  // namespace qv
