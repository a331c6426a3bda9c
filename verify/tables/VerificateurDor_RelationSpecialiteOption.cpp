/*
 * Declares the speciality and option link as dependent on both ends, through a static array whose
 * span stays valid after CorrecteursReferences returns.
 */
#include "verify/tables/VerificateurDor_RelationSpecialiteOption.h"

#include "school/tables/people/TableDor_RelationSpecialiteOption.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationSpecialiteOption_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroSpecialite"),
      Supprime(u"NumeroOption"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationSpecialiteOption, TXiRelationSpecialiteOption)

}  // namespace qv
