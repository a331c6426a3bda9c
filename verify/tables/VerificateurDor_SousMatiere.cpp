/*
 * Makes a sub-subject depend on the row named by NumeroMatiereMere; with the parent lost, no other
 * parent is looked for.
 */
#include "verify/tables/VerificateurDor_SousMatiere.h"

#include "school/tables/teaching/TableDor_SousMatiere.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurSousMatiere_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroMatiereMere"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurSousMatiere, TXiSousMatiere)

}  // namespace qv
