// The categories of the published news, each with its picture (an external file of genre 6, 0
// when none); four built-in categories are known by their origin, one of each. The record and
// TXiInternetCategorie_Base with its indexes come from TableDor_InternetCategorie.schema.
#pragma once

#include "school/tables/contacts/TableDor_InternetCategorie.schema.h"

namespace qv {

class TXiInternetCategorie : public TXiInternetCategorie_Base {
  QV_CLASSE(TXiInternetCategorie)
 public:
  using TXiInternetCategorie_Base::TXiInternetCategorie_Base;
};

}  // namespace qv
