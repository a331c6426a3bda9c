/*
 * A record needs both its NumeroRessource and its NumeroCalendrier; losing either one deletes it,
 * even when the other still leads somewhere.
 */
#include "verify/tables/VerificateurDor_Publication.h"

#include "school/tables/communication/TableDor_Publication.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurPublication_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroRessource"),
      Supprime(u"NumeroCalendrier"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurPublication, TXiPublication)

}  // namespace qv
