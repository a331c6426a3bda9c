#include "program/ServicesServeurProvisoires.h"

#include "core/ordres/OrdreInvocationService.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceServeurProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceFichierExterneProvisoire, TServiceServeurProvisoire)

TServiceServeurProvisoire::TServiceServeurProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                     TNetBase* ANetBase, TBaseXiVlt* ABaseXi)
    : TServiceEnregistreur(AListeProxies, ABaseXi), FNetBase(ANetBase) {}

TServiceFichierExterneProvisoire::TServiceFichierExterneProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TNetBase* ANetBase, TBaseXiVlt* ABaseXi)
    : TServiceServeurProvisoire(AListeProxies, ANetBase, ABaseXi) {
  Recenser<IServiceFichierExterne>(cMasqueServiceServeurSeul);
}

}  // namespace qv
