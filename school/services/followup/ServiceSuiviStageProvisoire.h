// The stand-in of the internships' follow-ups' service over their table (its row of the local
// service lists names it): registered for the server's own code, each call recorded, each change
// made through the table's checks. A dossier place's deletion clears the follow-ups' place, a
// dossier subject's deletes the follow-ups filed under it. No client creates these records.
#pragma once

#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/followup/I_ServicesSuiviElevesProvisoires.h"

namespace qv {

class TServiceSuiviStageProvisoire : public TServiceEnregistreur, public virtual IServiceSuiviStage {
  QV_CLASSE(TServiceSuiviStageProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceSuiviStage)
 public:
  TServiceSuiviStageProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The follow-up must exist; the table checks the place (0 for none).
  void ModifierLieuDossier(Cardinal ANumeroSuiviStage, Cardinal ANumeroLieuDossier) override;
  // Each follow-up must exist, the partial result by the option.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
