/*
 * Deletes a link of TXiRelationCoursServiceGEP when either of its two references is lost, since
 * neither end can be emptied and leave a link.
 */
#include "verify/tables/VerificateurDor_RelationCoursServiceGEP.h"

#include "school/tables/timetable/TableDor_RelationCoursServiceGEP.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationCoursServiceGEP_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroCoursKrt"),
      Supprime(u"NumeroServiceGEP"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationCoursServiceGEP, TXiRelationCoursServiceGEP)

}  // namespace qv
