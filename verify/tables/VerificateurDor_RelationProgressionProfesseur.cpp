/*
 * Supplies the reference correctors of TXiRelationProgressionProfesseur and binds the verifier to
 * that table; a row is removed as soon as either its progression or its teacher is missing.
 */
#include "verify/tables/VerificateurDor_RelationProgressionProfesseur.h"

#include "school/tables/people/TableDor_RelationProgressionProfesseur.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationProgressionProfesseur_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroProgression"),
      Supprime(u"NumeroProfesseur"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationProgressionProfesseur, TXiRelationProgressionProfesseur)

}  // namespace qv
