// The sanctions. The record, TXiSanction_Base, its references and indexes come from
// TableDor_Sanction.schema; here: a temporary exclusion and a length in days.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_Sanction.schema.h"

namespace qv {

class TXiSanction : public TXiSanction_Base {
  QV_CLASSE(TXiSanction)
 public:
  using TXiSanction_Base::TXiSanction_Base;

  // The sanction and its nature exist, and the nature is a temporary exclusion.
  bool EstExclusionTemporaire(Cardinal ANumeroSanction) const;
  // A length in days, in 32-bit floats: a week counts 7 days, a month 30; 0 for a unit out of
  // its type.
  static Single DureeEnJours(Single ADuree, TypeGenreDureeSanction AGenreDuree);
};

}  // namespace qv
