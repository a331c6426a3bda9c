/*
 * Registers the verifier of TXiRelationRemplacantMatiere with two deleting correctors,
 * NumeroRemplacant and NumeroMatiere; no article check is added, so references alone decide
 * whether a row stays.
 */
#include "verify/tables/VerificateurDor_RelationRemplacantMatiere.h"

#include "school/tables/people/TableDor_RelationRemplacantMatiere.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationRemplacantMatiere_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroRemplacant"),
      Supprime(u"NumeroMatiere"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationRemplacantMatiere, TXiRelationRemplacantMatiere)

}  // namespace qv
