/*
 * A set of coefficients refers to one class and one grading period; the two entries delete it as
 * soon as either is lost.
 */
#include "verify/tables/VerificateurDor_JeuCoefficient.h"

#include "school/tables/assessment/TableDor_JeuCoefficient.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurJeuCoefficient_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroClasse"),
      Supprime(u"NumeroPeriodeNotation"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurJeuCoefficient, TXiJeuCoefficient)

}  // namespace qv
