// The published news and questionnaires. The record and TXiInternetInfosDiverses_Base with its
// indexes (an item by its answer list or its category) come from
// TableDor_InternetInfosDiverses.schema.
#pragma once

#include "school/tables/communication/TableDor_InternetInfosDiverses.schema.h"

namespace qv {

class TXiInternetInfosDiverses : public TXiInternetInfosDiverses_Base {
  QV_CLASSE(TXiInternetInfosDiverses)
 public:
  using TXiInternetInfosDiverses_Base::TXiInternetInfosDiverses_Base;

  // The items of one author, by the index (GenreIndividu, NumeroIndividu).
  TCardinalDynArray GetListeNumerosParIndividu(Cardinal ANumeroIndividu, TypeGenreIndividu AGenreIndividu) const;
};

}  // namespace qv
