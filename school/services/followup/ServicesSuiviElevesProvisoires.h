// The recording stand-ins of I_ServicesSuiviElevesProvisoires.h: each operation records its name and its number,
// duration and date arguments (an array by its elements; texts, sets and records left out) and
// changes nothing, but those below, which act on their tables.
#pragma once

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/followup/I_ServicesSuiviElevesProvisoires.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

QV_SERVICES_SUIVI_ELEVES_PROVISOIRES_(QV_SERVICE_ENREGISTREUR_)

// The resource absences' stand-in over their table (its row names it): each absence deleted with
// the course cancellations that name it and its accompanying teachers' links, through the tables'
// checks, each call recorded.
class TServiceAbsenceRessourceProvisoire : public TIServiceAbsenceRessourceProvisoire {
  QV_CLASSE(TServiceAbsenceRessourceProvisoire)
 public:
  using TIServiceAbsenceRessourceProvisoire::TIServiceAbsenceRessourceProvisoire;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
};

// The meeting sessions' unavailabilities' and classes' stand-ins over their tables (their rows
// name them): the deletions act on the tables through their checks, each call recorded.
QV_ENREGISTREUR_SUPPRESSION_TABLEAU_(IServiceDisponibiliteRencontre)
QV_ENREGISTREUR_SUPPRESSION_TABLEAU_(IServiceRelationClasseSessionRencontre)
QV_ENREGISTREUR_SUPPRESSION_TABLEAU_(IServiceRelationSessionDeStageRessource)

// The stand-ins, registered in AListe over ABase, each unless the list already has a service
// under its GUID.
void CreerServicesSuiviElevesProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
