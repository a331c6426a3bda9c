/*
 * Deletes a TXiPrefsOptim record with the resource it belongs to, through the single corrector
 * declared here, on NumeroRessource.
 */
#include "verify/tables/VerificateurDor_PrefsOptim.h"

#include "school/tables/timetable/TableDor_PrefsOptim.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurPrefsOptim_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroRessource"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurPrefsOptim, TXiPrefsOptim)

}  // namespace qv
