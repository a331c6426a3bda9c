/*
 * The letter and SMS templates are independent extras of an absence reason: losing one empties
 * that number only and leaves the other and the record.
 */
#include "verify/tables/VerificateurDor_MotifAbsenceEleve.h"

#include "school/tables/life/TableDor_MotifAbsenceEleve.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurMotifAbsenceEleve_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroLettreType"),
      Efface(u"NumeroSMSType"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurMotifAbsenceEleve, TXiMotifAbsenceEleve)

}  // namespace qv
