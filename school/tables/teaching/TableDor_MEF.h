// The curriculum codes (MEF): a pair of codes unique, a level, the imported MEF it came from and
// the class sizes. The record, TXiMEF_Base with its indexes and references come from
// TableDor_MEF.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_MEF.schema.h"

namespace qv {

class TXiMEF : public TXiMEF_Base {
  QV_CLASSE(TXiMEF)
 public:
  using TXiMEF_Base::TXiMEF_Base;

  // The forecast's class size.
  void InitialiserContenu(TypeMEF& AEnregistrement) override;

  // The MEF with both codes; 0 when none.
  Cardinal ChercherParCodes(const String& ACode, const String& ACode2) const;
  TCardinalDynArray NumerosMEFDeMEFGEP(Cardinal ANumeroMEFGEP) const;
  TCardinalDynArray NumerosMEFDeNiveau(Cardinal ANumeroNiveau) const;
};

}  // namespace qv
