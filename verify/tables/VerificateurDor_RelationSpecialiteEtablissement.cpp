/*
 * Declares the correctors of the speciality and establishment link and binds them to its table;
 * both ends use deletion, as a link with one end missing has no use.
 */
#include "verify/tables/VerificateurDor_RelationSpecialiteEtablissement.h"

#include "school/tables/people/TableDor_RelationSpecialiteEtablissement.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationSpecialiteEtablissement_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroSpecialite"),
      Supprime(u"NumeroEtablissement"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationSpecialiteEtablissement, TXiRelationSpecialiteEtablissement)

}  // namespace qv
