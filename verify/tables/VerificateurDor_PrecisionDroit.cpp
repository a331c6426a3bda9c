/*
 * Deletes a precision of rights when either of its two ends is gone; the dotted names reach fields
 * nested in Pour and Sur.
 */
#include "verify/tables/VerificateurDor_PrecisionDroit.h"

#include "school/tables/people/TableDor_PrecisionDroit.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurPrecisionDroit_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"Pour.NumeroPour"),
      Supprime(u"Sur.NumeroSur"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurPrecisionDroit, TXiPrecisionDroit)

}  // namespace qv
