/*
 * Lists NumeroSession as the one reference of TXiHoraireSession to mend: a line whose session is
 * lost goes with it.
 */
#include "verify/tables/VerificateurDor_HoraireSession.h"

#include "school/tables/assessment/TableDor_HoraireSession.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurHoraireSession_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroSession"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurHoraireSession, TXiHoraireSession)

}  // namespace qv
