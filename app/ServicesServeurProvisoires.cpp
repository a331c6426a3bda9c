#include "app/ServicesServeurProvisoires.h"

#include "core/ordres/OrdreInvocationService.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceServeurProvisoire, TServiceInvocable)
QV_DEFINIR_CLASSE(TServiceBrennixProvisoire, TServiceServeurProvisoire)
QV_DEFINIR_CLASSE(TServiceFichiersHebergementProvisoire, TServiceServeurProvisoire)
QV_DEFINIR_CLASSE(TServiceFichierExterneProvisoire, TServiceServeurProvisoire)

TServiceBrennixProvisoire::TServiceBrennixProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                     TNetBase* ANetBase, TBaseXiVlt* ABaseXi)
    : TServiceServeurProvisoire(AListeProxies, ANetBase, ABaseXi) {
  Recenser<IServiceBrennix>(CMasqueServicesHebergement);
}

TServiceFichiersHebergementProvisoire::TServiceFichiersHebergementProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiVlt* ABaseXi)
    : TServiceServeurProvisoire(AListeProxies, ANetBase, ABaseXi) {
  Recenser<IServiceFichiersHebergementServeurProvisoire>(CMasqueServicesHebergement);
}

TServiceFichierExterneProvisoire::TServiceFichierExterneProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TNetBase* ANetBase, TBaseXiVlt* ABaseXi)
    : TServiceServeurProvisoire(AListeProxies, ANetBase, ABaseXi) {
  Recenser<IServiceFichierExterneProvisoire>(cMasqueServiceServeurSeul);
}

}  // namespace qv
