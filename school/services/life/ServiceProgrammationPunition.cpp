// The executions' service: an execution created empty for an existing punishment; the supervisors
// set after the modifiable check; a date served marks it served (0 clears the date alone); a
// deletion takes its postponement first, through the postponements' service, in one level.
#include "school/services/life/ServiceProgrammationPunition.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "services/ServiceDeListe.h"

namespace qv {

void TServiceProgrammationPunition::Creer(Cardinal ANumeroPunition, Cardinal& ANumeroCree) {
  VerifierReference<TXiPunition>(BaseXi(), ANumeroPunition, false);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeProgrammationPunition& P) { P.NumeroPunition = ANumeroPunition; });
}

void TServiceProgrammationPunition::ModifierSurveillants(Cardinal ANumeroProgrammationPunition,
                                                         Cardinal ANumeroPersonnelSurveillant,
                                                         Cardinal ANumeroProfesseurSurveillant) {
  VerifierArticleModifiable(FTable, ANumeroProgrammationPunition);
  ModifierArticleExistant(FTable, ANumeroProgrammationPunition, [&](TypeProgrammationPunition& P) {
    P.NumeroPersonnelSurveillant = ANumeroPersonnelSurveillant;
    P.NumeroProfesseurSurveillant = ANumeroProfesseurSurveillant;
  });
}

void TServiceProgrammationPunition::ModifierDateRealisation(Cardinal ANumeroProgrammationPunition,
                                                            TDateTime ADateRealisation) {
  ModifierArticleExistant(FTable, ANumeroProgrammationPunition, [&](TypeProgrammationPunition& P) {
    P.DateRealisation = ADateRealisation;
    if (ADateRealisation > 0) P.Etat = EP_Effectuee;
  });
}

void TServiceProgrammationPunition::Supprimer(Cardinal ANumeroProgrammationPunition) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroProgrammationPunition, false, [&] {
    const Cardinal Report = FTable->Lire(ANumeroProgrammationPunition).NumeroReportPunition;
    if (Report != 0) ServiceRecense<IServiceReportPunition>(ListeProxies())->Supprimer(Report);
  });
}

QV_SERVICE_LOCAL(TServiceProgrammationPunition)

}  // namespace qv
