/*
 * Supplies the one reference corrector of this table: a session that has lost its grading period
 * gets the predefined annual one, whose number is read from the base, or 0 without the table.
 */
#include "verify/tables/VerificateurDor_SessionConseil.h"

#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"

namespace qv {

namespace {

// The built-in annual grading period.
Cardinal PeriodeAnnuelleSessionConseil(TBaseXiDor& ABase) {
  const TXiPeriodeNotation* T = ABase.Table<TXiPeriodeNotation>();
  return T ? T->GetNumeroPeriodePredefinie(pnAnnuelle) : 0;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurSessionConseil_Base::CorrecteursReferences() const {
  // Static, because the span returned outlives the call.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      ParDefaut(u"NumeroPeriodeNotation", &PeriodeAnnuelleSessionConseil),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurSessionConseil, TXiSessionConseil)

}  // namespace qv
