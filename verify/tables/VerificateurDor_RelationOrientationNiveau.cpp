/*
 * Declares two kinds of correction: a lost level or orientation deletes the row, while a lost
 * nature only empties that field and the row stays.
 */
#include "verify/tables/VerificateurDor_RelationOrientationNiveau.h"

#include "school/tables/assessment/TableDor_RelationOrientationNiveau.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationOrientationNiveau_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroNiveau"),
      Supprime(u"NumeroOrientation"),
      Efface(u"NumeroNature"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationOrientationNiveau, TXiRelationOrientationNiveau)

}  // namespace qv
