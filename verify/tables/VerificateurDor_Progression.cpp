/*
 * Treats both references as indispensable: a record whose NumeroNiveau or NumeroMatiere is lost is
 * deleted, not kept with the field emptied.
 */
#include "verify/tables/VerificateurDor_Progression.h"

#include "school/tables/timetable/TableDor_Progression.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurProgression_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroNiveau"),
      Supprime(u"NumeroMatiere"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurProgression, TXiProgression)

}  // namespace qv
