/*
 * A lateness reason works without its letter or SMS template, so each lost template empties its
 * own number and the reason is kept.
 */
#include "verify/tables/VerificateurDor_MotifRetard.h"

#include "school/tables/life/TableDor_MotifRetard.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurMotifRetard_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroLettreType"),
      Efface(u"NumeroSMSType"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurMotifRetard, TXiMotifRetard)

}  // namespace qv
