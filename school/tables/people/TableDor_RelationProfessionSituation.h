// Which family situations may go with which profession, one article per pair. The record, the
// tables the table takes, its references and indexes come from
// TableDor_RelationProfessionSituation.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.schema.h"

namespace qv {

class TXiRelationProfessionSituation : public TXiRelationProfessionSituation_Base {
  QV_CLASSE(TXiRelationProfessionSituation)
 public:
  using TXiRelationProfessionSituation_Base::TXiRelationProfessionSituation_Base;

  // The article linking that profession and situation; 0 when none.
  Cardinal GetNumeroRelation(Cardinal ANumeroProfession, Cardinal ANumeroSituation) const;
  // The articles of one profession (by profession, then situation) or of one situation.
  TCardinalDynArray GetListeNumerosDeProfession(Cardinal ANumeroProfession) const;
  TCardinalDynArray GetListeNumerosDeSituation(Cardinal ANumeroSituation) const;
};

}  // namespace qv
