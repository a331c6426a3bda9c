/*
 * A punishment type is kept when its letter or SMS template disappears; each of the two numbers is
 * emptied independently of the other.
 */
#include "verify/tables/VerificateurDor_NaturePunition.h"

#include "school/tables/life/TableDor_NaturePunition.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurNaturePunition_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroLettreType"),
      Efface(u"NumeroSMSType"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurNaturePunition, TXiNaturePunition)

}  // namespace qv
