/*
 * Gives the verifier of TXiRelationProfesseurPrevisionnel two deleting correctors, one for
 * NumeroPere and one for NumeroFils, so losing either end is enough to remove the link.
 */
#include "verify/tables/VerificateurDor_RelationProfesseurPrevisionnel.h"

#include "school/tables/people/TableDor_RelationProfesseurPrevisionnel.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationProfesseurPrevisionnel_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroPere"),
      Supprime(u"NumeroFils"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationProfesseurPrevisionnel, TXiRelationProfesseurPrevisionnel)

}  // namespace qv
