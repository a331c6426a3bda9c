/*
 * Treats both teachers of an incompatibility alike: NumeroProf1 and NumeroProf2 each get a
 * deleting corrector, so a pair remains only while both references hold.
 */
#include "verify/tables/VerificateurDor_RelationProfsIncompatibles.h"

#include "school/tables/people/TableDor_RelationProfsIncompatibles.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationProfsIncompatibles_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroProf1"),
      Supprime(u"NumeroProf2"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationProfsIncompatibles, TXiRelationProfsIncompatibles)

}  // namespace qv
