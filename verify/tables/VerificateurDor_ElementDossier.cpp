/*
 * Ties the article's survival to both its file and its element, each reference deleting when lost;
 * the static array outlives the returned span.
 */
#include "verify/tables/VerificateurDor_ElementDossier.h"

#include "school/tables/life/TableDor_ElementDossier.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurElementDossier_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroDossier"),
      Supprime(u"NumeroElement"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurElementDossier, TXiElementDossier)

}  // namespace qv
