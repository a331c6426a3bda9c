/*
 * Clears the level of a record when it is gone, so the record itself is kept, and registers the
 * verifier for TXiClassePrev.
 */
#include "verify/tables/VerificateurDor_ClassePrev.h"

#include "school/tables/timetable/TableDor_ClassePrev.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurClassePrev_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroNiveau"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurClassePrev, TXiClassePrev)

}  // namespace qv
