/*
 * Keeps the inspector-discipline links whole: each of the two references has a deleting rule, and
 * no further article check is added here.
 */
#include "verify/tables/VerificateurDor_RelationInspecteurDiscipline.h"

#include "school/tables/teaching/TableDor_RelationInspecteurDiscipline.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationInspecteurDiscipline_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroInspecteur"),
      Supprime(u"NumeroDiscipline"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationInspecteurDiscipline, TXiRelationInspecteurDiscipline)

}  // namespace qv
