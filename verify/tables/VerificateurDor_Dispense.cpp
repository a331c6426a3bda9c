/*
 * Names the student and the subject as references that each delete the TXiDispense row: losing
 * either one is enough.
 */
#include "verify/tables/VerificateurDor_Dispense.h"

#include "school/tables/life/TableDor_Dispense.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurDispense_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroMatiere"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurDispense, TXiDispense)

}  // namespace qv
