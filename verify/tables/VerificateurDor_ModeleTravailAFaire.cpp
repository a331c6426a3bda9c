/*
 * A homework template has no use without the teacher it belongs to: NumeroProfesseur is declared
 * with Supprime, which removes the whole record.
 */
#include "verify/tables/VerificateurDor_ModeleTravailAFaire.h"

#include "school/tables/timetable/TableDor_ModeleTravailAFaire.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurModeleTravailAFaire_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroProfesseur"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurModeleTravailAFaire, TXiModeleTravailAFaire)

}  // namespace qv
