/*
 * Declares that a class's place in a simulation is deleted when either end is lost, since neither
 * reference has a default to fall back on.
 */
#include "verify/tables/VerificateurDor_RelationClasseSimulation.h"

#include "school/tables/assessment/TableDor_RelationClasseSimulation.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationClasseSimulation_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroSimulation"),
      Supprime(u"NumeroClasse"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationClasseSimulation, TXiRelationClasseSimulation)

}  // namespace qv
