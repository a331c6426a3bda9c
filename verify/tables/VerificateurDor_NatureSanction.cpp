/*
 * A sanction type survives the loss of its letter template or its SMS template: only the number
 * that leads nowhere is emptied.
 */
#include "verify/tables/VerificateurDor_NatureSanction.h"

#include "school/tables/life/TableDor_NatureSanction.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurNatureSanction_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroLettreType"),
      Efface(u"NumeroSMSType"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurNatureSanction, TXiNatureSanction)

}  // namespace qv
