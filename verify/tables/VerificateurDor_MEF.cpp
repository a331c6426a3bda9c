/*
 * A curriculum outlives the loss of what it refers to: both references are declared with Efface,
 * so no entry here deletes the record.
 */
#include "verify/tables/VerificateurDor_MEF.h"

#include "school/tables/teaching/TableDor_MEF.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurMEF_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroNiveau"),
      Efface(u"NumeroMEFGEP"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurMEF, TXiMEF)

}  // namespace qv
