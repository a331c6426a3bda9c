// The composition of the imported structures: the class parts of an imported division and the
// divisions of an imported group. The record, the table with its indexes and references and the
// links of a division come from TableDor_RelationGroupeDivisionGEP.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.schema.h"

namespace qv {

class TXiRelationGroupeDivisionGEP : public TXiRelationGroupeDivisionGEP_Base {
  QV_CLASSE(TXiRelationGroupeDivisionGEP)
 public:
  using TXiRelationGroupeDivisionGEP_Base::TXiRelationGroupeDivisionGEP_Base;

  // The links of that genre and group.
  TCardinalDynArray NumerosDeGroupe(Cardinal ANumeroGroupe, TypeGenreRelationRessourceGEP AGenre) const;
  // The division of each class-part link of the group, in index order.
  TCardinalDynArray DivisionsDeClassePartie(Cardinal ANumeroGroupe) const;
  // The group of the division's first class-part link, 0 when none.
  Cardinal ClassePartieDeDivision(Cardinal ANumeroDivision) const;
};

}  // namespace qv
