// The stand-in of the direct course-cancellation service that the server's own code calls, until
// the timetable services exist: every operation at its position, acting on the cancellations'
// table through its checked operations, registered for the server's own code only.
#pragma once

#include "core/base/Types.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/timetable/I_ServiceAnnulationCoursDirect.h"

namespace qv {

class TServiceAnnulationCoursDirectProvisoire : public TServiceEnregistreur,
                                                public virtual IServiceAnnulationCoursDirect {
  QV_CLASSE(TServiceAnnulationCoursDirectProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceAnnulationCoursDirect)
 public:
  TServiceAnnulationCoursDirectProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(Cardinal ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation, Cardinal ANumeroCauseAnnulation,
             const TypeDomaine& ADomaineAnnulation, Cardinal& ANumeroCree) override;
  // The weeks become (weeks − removed) + added, within weeks 1 to 52.
  void ModifierDomaine(Cardinal ANumeroAnnulationCours, const TypeDomaine& ADomaineEnleve,
                       const TypeDomaine& ADomaineAjoute) override;
  TRef<IResultat> ModifierDomaineTableau(const TCardinalDynArray& ATableauAnnulations, const TypeDomaine& ADomaineEnleve,
                                         const TypeDomaine& ADomaineAjoute, TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroAnnulationCours) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauAnnulations,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
