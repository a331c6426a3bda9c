// The memberships of families: an element of some kind in one sub-family of a family. The record,
// references, indexes and the lists of a sub-family's and of a family's rows come from
// TableDor_RelationFamille.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationFamille.schema.h"

namespace qv {

class TXiRelationFamille : public TXiRelationFamille_Base {
  QV_CLASSE(TXiRelationFamille)
 public:
  using TXiRelationFamille_Base::TXiRelationFamille_Base;
  // The element's row in that sub-family, 0 when none.
  Cardinal ChercherRelation(Cardinal ASousFamille, Cardinal AElement, TypeGenreFamille AGenre) const;
  // Every row of the element, in whichever sub-family.
  TCardinalDynArray RelationsDElement(Cardinal AElement, TypeGenreFamille AGenre) const;
};

}  // namespace qv
