/*
 * Lists the four references whose loss deletes an annual appreciation, and registers the verifier
 * for its table; the array is static, so the span returned outlives the call.
 */
#include "verify/tables/VerificateurDor_AppreciationAnnuelle.h"

#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurAppreciationAnnuelle_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroMetaMatiere"),
      Supprime(u"NumeroNiveau"),
      Supprime(u"NumeroService"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurAppreciationAnnuelle, TXiAppreciationAnnuelle)

}  // namespace qv
