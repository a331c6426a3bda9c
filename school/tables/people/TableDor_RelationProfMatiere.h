// The subjects a teacher teaches. The record, the tables the table takes, its references, the
// values they refuse and its indexes come from TableDor_RelationProfMatiere.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_RelationProfMatiere.schema.h"

namespace qv {

class TXiRelationProfMatiere : public TXiRelationProfMatiere_Base {
  QV_CLASSE(TXiRelationProfMatiere)
 public:
  using TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base;

};

}  // namespace qv
