/*
 * A generic appreciation is deleted once its family or its teacher is gone; this list tells the
 * inherited verifier so, through a span over static storage.
 */
#include "verify/tables/VerificateurDor_AppreciationGenerique.h"

#include "school/tables/assessment/TableDor_AppreciationGenerique.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurAppreciationGenerique_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroFamilleGenerique"),
      Supprime(u"NumeroProfesseur"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurAppreciationGenerique, TXiAppreciationGenerique)

}  // namespace qv
