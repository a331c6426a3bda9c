/*
 * Gives two services their registration: each constructor hands the proxy list and both bases to
 * the shared parent, then registers its own interface with a client mask.
 */
#include "app/ServicesServeurProvisoires.h"

#include "core/ordres/OrdreInvocationService.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceServeurProvisoire, TServiceInvocable)
QV_DEFINIR_CLASSE(TServiceBrennixProvisoire, TServiceServeurProvisoire)
QV_DEFINIR_CLASSE(TServiceFichierExterneProvisoire, TServiceServeurProvisoire)

TServiceBrennixProvisoire::TServiceBrennixProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                     TNetBase* ANetBase, TBaseXiVlt* ABaseXi)
    : TServiceServeurProvisoire(AListeProxies, ANetBase, ABaseXi) {
  // Done here and not in the parent, whose constructor serves several interfaces and is told of
  // none.
  Recenser<IServiceBrennix>(CMasqueServiceBrennix);
}

TServiceFichierExterneProvisoire::TServiceFichierExterneProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TNetBase* ANetBase, TBaseXiVlt* ABaseXi)
    : TServiceServeurProvisoire(AListeProxies, ANetBase, ABaseXi) {
  // Same step as above, but under the mask for the server alone.
  Recenser<IServiceFichierExterne>(cMasqueServiceServeurSeul);
}

}  // namespace qv
