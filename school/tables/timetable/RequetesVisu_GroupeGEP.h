// The display texts of the imported groups: a group's name.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiGroupeGEP;

class TRequetesVisuGroupeGEP : public TRequetesVisu {
 public:
  // The table is not owned.
  explicit TRequetesVisuGroupeGEP(TXiGroupeGEP* AGroupesGEP) : FGroupesGEP(AGroupesGEP) {}

  // Empty for 0, without reading the table; otherwise the group's name, raising
  // EExceptionArticleInexistant when no group has that number.
  void StrGroupeGEP(Cardinal ANumero, String& ATexte) const;

 private:
  TXiGroupeGEP* FGroupesGEP;
};

}  // namespace qv
