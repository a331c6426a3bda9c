/*
 * Repairs meeting sessions by replacement, not deletion: a lost NumeroPeriodeCalendrier takes the
 * number PeriodeAnneeComplete looks up.
 */
#include "verify/tables/VerificateurDor_SessionRencontre.h"

#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"

namespace qv {

namespace {
// Looked up in the base being verified; 0 when the calendar periods' table is not there.
Cardinal PeriodeAnneeComplete(TBaseXiDor& ABase) {
  const TXiPeriodeCalendrier* T = ABase.Table<TXiPeriodeCalendrier>();
  return T ? T->NumeroPeriodeAnneeComplete() : 0;
}
}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurSessionRencontre_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      ParDefaut(u"NumeroPeriodeCalendrier", &PeriodeAnneeComplete)};
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurSessionRencontre, TXiSessionRencontre)

}  // namespace qv
