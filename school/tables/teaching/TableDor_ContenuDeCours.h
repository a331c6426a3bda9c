// The lesson contents: a title and a text in a category. The record and the table's base class
// come from TableDor_ContenuDeCours.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.schema.h"

namespace qv {

class TXiContenuDeCours : public TXiContenuDeCours_Base {
  QV_CLASSE(TXiContenuDeCours)
 public:
  using TXiContenuDeCours_Base::TXiContenuDeCours_Base;

  // Empty when none.
  TCardinalDynArray NumerosContenusDeCategorie(Cardinal ANumeroCategorie) const;
};

}  // namespace qv
