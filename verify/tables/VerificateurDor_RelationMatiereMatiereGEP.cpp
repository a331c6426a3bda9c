/*
 * Gives the rule that a subject's link to a national subject goes when either of the two is gone.
 */
#include "verify/tables/VerificateurDor_RelationMatiereMatiereGEP.h"

#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationMatiereMatiereGEP_Base::CorrecteursReferences() const {
  // Static because the returned span only points at the array, which must outlive the call.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroMatiere"),
      Supprime(u"NumeroMatiereGEP"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationMatiereMatiereGEP, TXiRelationMatiereMatiereGEP)

}  // namespace qv
