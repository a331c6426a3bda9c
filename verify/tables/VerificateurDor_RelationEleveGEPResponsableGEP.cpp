/*
 * Clears lost references without deleting the link: all three entries use Efface, so a record
 * remains even when its student and its guardian are both gone.
 */
#include "verify/tables/VerificateurDor_RelationEleveGEPResponsableGEP.h"

#include "school/tables/people/TableDor_RelationEleveGEPResponsableGEP.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationEleveGEPResponsableGEP_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroEleveGEP"),
      Efface(u"NumeroResponsableGEP"),
      Efface(u"NumeroLienParente"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationEleveGEPResponsableGEP, TXiRelationEleveGEPResponsableGEP)

}  // namespace qv
