// The postponements' service: the supervisors set after the modifiable check; a deletion unties
// the executions tied to the postponement, through their service, then deletes it, in one level.
#include "school/services/life/ServiceReportPunition.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_ReportPunition.h"
#include "services/ServiceDeListe.h"

namespace qv {

void TServiceReportPunition::ModifierSurveillants(Cardinal ANumeroReportPunition, Cardinal ANumeroPersonnelSurveillant,
                                                  Cardinal ANumeroProfesseurSurveillant) {
  VerifierArticleModifiable(FTable, ANumeroReportPunition);
  ModifierArticleExistant(FTable, ANumeroReportPunition, [&](TypeReportPunition& R) {
    R.NumeroPersonnelSurveillant = ANumeroPersonnelSurveillant;
    R.NumeroProfesseurSurveillant = ANumeroProfesseurSurveillant;
  });
}

void TServiceReportPunition::Supprimer(Cardinal ANumeroReportPunition) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroReportPunition, true, [&] {
    const TCardinalDynArray Liees =
        TableDeBase<TXiProgrammationPunition>(BaseXi())->GetListeProgrammationsDeReport(ANumeroReportPunition);
    if (Liees.empty()) return;
    const TRef<IServiceProgrammationPunition> Programmations =
        ServiceRecense<IServiceProgrammationPunition>(ListeProxies());
    for (const Cardinal P : Liees) Programmations->ModifierReportPunition(P, 0);
  });
}

QV_SERVICE_LOCAL(TServiceReportPunition)

}  // namespace qv
