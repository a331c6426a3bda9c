/*
 * Declares that the link between a class and a meeting session is deleted as soon as either
 * reference is lost, with no check beyond these two correctors.
 */
#include "verify/tables/VerificateurDor_RelationClasseSessionRencontre.h"

#include "school/tables/life/TableDor_RelationClasseSessionRencontre.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationClasseSessionRencontre_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroClasse"),
      Supprime(u"NumeroSession"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationClasseSessionRencontre, TXiRelationClasseSessionRencontre)

}  // namespace qv
