// The subjects read by the national import. The record, the table with its indexes, references
// and its two lookups by base establishment come from TableDor_MatiereGEP.schema.
#pragma once

#include "school/tables/teaching/TableDor_MatiereGEP.schema.h"

namespace qv {

class TXiMatiereGEP : public TXiMatiereGEP_Base {
  QV_CLASSE(TXiMatiereGEP)
 public:
  using TXiMatiereGEP_Base::TXiMatiereGEP_Base;

  // A new subject belongs to the main base establishment.
  void InitialiserContenu(TypeMatiereGEP& AEnregistrement) override;
};

}  // namespace qv
