/*
 * Clears the three references of a postponed punishment when they are lost; the row itself
 * survives, as a place or supervisor is not essential to it.
 */
#include "verify/tables/VerificateurDor_ReportPunition.h"

#include "school/tables/life/TableDor_ReportPunition.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurReportPunition_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroLieuDossier"),
      Efface(u"NumeroPersonnelSurveillant"),
      Efface(u"NumeroProfesseurSurveillant"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurReportPunition, TXiReportPunition)

}  // namespace qv
