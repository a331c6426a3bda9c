/*
 * Declares three references that are all required, so losing any one of them deletes the relation,
 * even when the other two still exist; no other check is added here.
 */
#include "verify/tables/VerificateurDor_RelationClassePilierDeCompetence.h"

#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationClassePilierDeCompetence_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroClasse"),
      Supprime(u"NumeroPilierDeCompetence"),
      Supprime(u"NumeroPalier"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationClassePilierDeCompetence, TXiRelationClassePilierDeCompetence)

}  // namespace qv
