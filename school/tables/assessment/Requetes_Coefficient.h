// The coefficient queries: the general-coefficient row that applies to a teaching service. A
// predefined grading period (and 0, the year) reads the rows recorded on the first trimester's
// period; a period of the school's own keeps its rows. It never writes.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiCoefficientGeneral;
class TXiPeriodeNotation;
class TXiService;

class TRequetesCoefficient : public TRequetesXi {
 public:
  // None of the tables is owned.
  TRequetesCoefficient(TXiService* AServices, TXiPeriodeNotation* APeriodes, TXiCoefficientGeneral* ACoefficients)
      : FServices(AServices), FPeriodes(APeriodes), FCoefficients(ACoefficients) {}

  // The period is the first trimester's, or a period of the school's own (not 0).
  bool EstPeriodeAvecCoefficients(Cardinal APeriode) const;
  // The row applying to the service (to the service it is attached to, when it is): with a
  // simulation, the simulation's row of its subject; else, for a class's service, the row of its
  // subject, class, set (0: the ordinary coefficients) and period; for a group's service (no
  // class), its class-level services' common row when they all find the same one. 0 when none
  // (a missing service, a period without coefficients).
  Cardinal GetNumeroCoefficientGeneral(Cardinal AService, Cardinal ASimulation, Cardinal AJeu, Cardinal APeriode) const;

 private:
  TXiService* FServices;
  TXiPeriodeNotation* FPeriodes;
  TXiCoefficientGeneral* FCoefficients;
};

}  // namespace qv
