/*
 * Names NumeroDisciplineGEP as a reference that is cleared when its target is gone, so the
 * discipline itself is kept.
 */
#include "verify/tables/VerificateurDor_Discipline.h"

#include "school/tables/lists/TableDor_Discipline.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurDiscipline_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroDisciplineGEP"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurDiscipline, TXiDiscipline)

}  // namespace qv
