// The subjects' coefficients in the general average. The record, TXiCoefficientGeneral_Base, its
// references and indexes come from TableDor_CoefficientGeneral.schema; here: the two lookups the
// coefficient queries make.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.schema.h"

namespace qv {

class TXiCoefficientGeneral : public TXiCoefficientGeneral_Base {
  QV_CLASSE(TXiCoefficientGeneral)
 public:
  using TXiCoefficientGeneral_Base::TXiCoefficientGeneral_Base;

  // The simulation's row of the subject of the lowest number, whatever its class, set and period;
  // 0 when none.
  Cardinal GetNumeroCoefficientDeSimulation(Cardinal AMatiere, Cardinal ASimulation) const;
  // The row of exactly that subject, class, set, simulation and period; 0 when none.
  Cardinal GetNumeroCoefficient(Cardinal AMatiere, Cardinal AClasse, Cardinal AJeu, Cardinal ASimulation,
                                Cardinal APeriode) const;
};

}  // namespace qv
