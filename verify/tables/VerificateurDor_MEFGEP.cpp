/*
 * The one reference declared, NumeroMEFStat4, is optional to the record: losing its target empties
 * the number and keeps the curriculum.
 */
#include "verify/tables/VerificateurDor_MEFGEP.h"

#include "school/tables/lists/TableDor_MEFGEP.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurMEFGEP_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroMEFStat4"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurMEFGEP, TXiMEFGEP)

}  // namespace qv
