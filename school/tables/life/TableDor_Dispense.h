// The students' exemptions from a subject between two dates. The record, the tables the table
// takes, its references and indexes come from TableDor_Dispense.schema.
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "school/tables/life/TableDor_Dispense.schema.h"

namespace qv {

class TXiDispense : public TXiDispense_Base {
  QV_CLASSE(TXiDispense)
 public:
  using TXiDispense_Base::TXiDispense_Base;

  // The student's exemptions, by subject, then start, then end.
  TCardinalDynArray GetListeDispensesDEleve(Cardinal AEleve) const {
    return ListeNumerosDeChamp(FIndexEleve, &TypeDispense::NumeroEleve, AEleve);
  }
  // Makes each of the student's exemptions in turn the current article and calls AFonction,
  // until it answers true; that last answer (false when the student has none). The current
  // article is given back on every exit, an exception's included.
  bool ParcourirDispensesDEleve(Cardinal AEleve, const std::function<bool()>& AFonction);
};

}  // namespace qv
