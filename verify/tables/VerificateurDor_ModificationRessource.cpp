/*
 * A modification means nothing once the resource it applies to has gone, so its single reference
 * is declared with Supprime rather than Efface.
 */
#include "verify/tables/VerificateurDor_ModificationRessource.h"

#include "school/tables/timetable/TableDor_ModificationRessource.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurModificationRessource_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroRessource"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurModificationRessource, TXiModificationRessource)

}  // namespace qv
