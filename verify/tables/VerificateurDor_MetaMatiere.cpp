/*
 * A meta-subject does not depend on its competence pillar to exist: when the pillar is gone, the
 * number is emptied and the record stays.
 */
#include "verify/tables/VerificateurDor_MetaMatiere.h"

#include "school/tables/teaching/TableDor_MetaMatiere.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurMetaMatiere_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroPilierDeCompetence"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurMetaMatiere, TXiMetaMatiere)

}  // namespace qv
