/*
 * Names NumeroSession as the one reference whose loss deletes a TXiDatesSession row; the list is
 * static because the returned span doesn't own it.
 */
#include "verify/tables/VerificateurDor_DatesSession.h"

#include "school/tables/assessment/TableDor_DatesSession.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurDatesSession_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroSession"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurDatesSession, TXiDatesSession)

}  // namespace qv
