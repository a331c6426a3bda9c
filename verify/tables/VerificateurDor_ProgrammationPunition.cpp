/*
 * Ties the life of a record to NumeroPunition alone: losing that reference deletes it, while
 * losing one of the four others only empties the field and keeps the rest of the record.
 */
#include "verify/tables/VerificateurDor_ProgrammationPunition.h"

#include "school/tables/life/TableDor_ProgrammationPunition.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurProgrammationPunition_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroPunition"),
      Efface(u"NumeroLieuDossier"),
      Efface(u"NumeroPersonnelSurveillant"),
      Efface(u"NumeroProfesseurSurveillant"),
      Efface(u"NumeroReportPunition"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurProgrammationPunition, TXiProgrammationPunition)

}  // namespace qv
