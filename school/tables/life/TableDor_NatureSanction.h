// The natures of the sanctions. The record, TXiNatureSanction_Base, its references and indexes
// come from TableDor_NatureSanction.schema; here: the built-in natures kept from change and the
// origin of a label.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_NatureSanction.schema.h"

namespace qv {

class TXiNatureSanction : public TXiNatureSanction_Base {
  QV_CLASSE(TXiNatureSanction)
 public:
  using TXiNatureSanction_Base::TXiNatureSanction_Base;

  // True only for an existing nature of the user's.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }

  // The built-in nature a label names, ignoring case (accents count: "Blame" is the user's); the
  // user's origin for any other.
  static TypeOrigineCreationNatureSanction OrigineDeLibelle(StringView ALibelle);
};

}  // namespace qv
