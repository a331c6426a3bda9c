/*
 * Makes NumeroProfesseur a required reference of the simulations, through a constant list whose
 * static storage keeps the returned span valid.
 */
#include "verify/tables/VerificateurDor_Simulation.h"

#include "school/tables/assessment/TableDor_Simulation.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurSimulation_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroProfesseur"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurSimulation, TXiSimulation)

}  // namespace qv
