/*
 * Keeps a course content whose category is gone by emptying NumeroCategorie, the one reference
 * this verifier corrects, instead of deleting the record.
 */
#include "verify/tables/VerificateurDor_ContenuDeCours.h"

#include "school/tables/teaching/TableDor_ContenuDeCours.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurContenuDeCours_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroCategorie"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurContenuDeCours, TXiContenuDeCours)

}  // namespace qv
