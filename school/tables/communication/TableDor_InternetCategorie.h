// The categories of the published news, each with its picture (an external file of genre 6, 0
// when none); four built-in categories are known by their origin, one of each. The record and
// TXiInternetCategorie_Base with its indexes come from TableDor_InternetCategorie.schema.
#pragma once

#include "core/base/Chaines.h"
#include "school/tables/communication/TableDor_InternetCategorie.schema.h"

namespace qv {

class TXiInternetCategorie : public TXiInternetCategorie_Base {
  QV_CLASSE(TXiInternetCategorie)
 public:
  using TXiInternetCategorie_Base::TXiInternetCategorie_Base;

  // The external files' genre of the pictures, and a category's picture file: its ident followed
  // by ".jpg", whoever stores it (the category's service, a base's conversion).
  static constexpr Cardinal cGenreFichierImage = 6;
  static String NomFichierImage(Cardinal AIdent) { return IntToStr(static_cast<Int64>(AIdent)) + u".jpg"; }
};

}  // namespace qv
