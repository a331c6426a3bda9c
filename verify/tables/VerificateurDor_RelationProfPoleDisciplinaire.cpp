/*
 * Declares that a teacher's link to a pole is deleted when either one is lost; the two Supprime
 * entries are the whole rule.
 */
#include "verify/tables/VerificateurDor_RelationProfPoleDisciplinaire.h"

#include "school/tables/people/TableDor_RelationProfPoleDisciplinaire.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationProfPoleDisciplinaire_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroProf"),
      Supprime(u"NumeroPole"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationProfPoleDisciplinaire, TXiRelationProfPoleDisciplinaire)

}  // namespace qv
