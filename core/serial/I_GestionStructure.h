// What a stored table offers to describe itself as a relational table.
#pragma once

#include "core/base/Interface.h"
#include "core/serial/StructureTable.h"

namespace qv {

struct IGestionStructure : virtual IInterface {
  static constexpr TGUID IID = GUID("{D3C39B7E-2FAF-490F-A76D-29348C0BE22B}");
  // Fills the description; true when it was filled.
  virtual bool RemplirStructure(TStructureTable& AStructure) = 0;
  // Sets, through the description's fields found by name, the value of each field for one
  // stored record.
  virtual void DonnerValeurs(const void* AEnregistrement, TStructureTable& AValeurs) = 0;
};

}  // namespace qv
