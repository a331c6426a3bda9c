/*
 * Supplies the rules for links between establishments and first languages, where both references
 * are required and neither is cleared or replaced when lost.
 */
#include "verify/tables/VerificateurDor_RelationEtablissementLV1.h"

#include "school/tables/people/TableDor_RelationEtablissementLV1.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationEtablissementLV1_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEtablissement"),
      Supprime(u"NumeroLV1"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationEtablissementLV1, TXiRelationEtablissementLV1)

}  // namespace qv
