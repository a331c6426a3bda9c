// The school bases by number. The process-wide table of bases holds one slot per base number 0
// to 3 and one more reference for base 0; TMajGlobalesTablesXiVeltrac, handed to the list of
// bases (TListeNetBases::SetMajGlobalesTablesXi), writes a base into them when the list creates
// it and nil before the list frees it.
//
//   GetListeBases().SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiVeltrac>().get()));
//   TBaseXiVlt* LBase = GetBaseXiVltCourante();
#pragma once

#include "school/tables/core/BaseXiVlt.h"
#include "tables/MajGlobalesTablesXi.h"

namespace qv {

// The number of slots of the table of bases.
constexpr Integer CNombreBasesXiVlt = 4;

class TMajGlobalesTablesXiVeltrac : public TMajGlobalesTablesXi {
 protected:
  // The table of bases, one slot per number; the base-0 reference.
  void DeclarerGlobales() override;
};

// The base in slot ANumero of the table of bases (nil when none); ERangeError outside 0 to 3.
TBaseXiVlt* GetBaseXiVlt(Integer ANumero);
// The base-0 reference.
TBaseXiVlt* GetBaseXiVlt0() noexcept;
// The slot of the current base number.
TBaseXiVlt* GetBaseXiVltCourante();
// The school base paired with that number in the process-wide list of bases: nil when the
// number is beyond the list or no base is paired there; EInvalidCast when the base there is not
// a school base.
TBaseXiDor* GetBaseXiDor(Integer ANumero);

}  // namespace qv
