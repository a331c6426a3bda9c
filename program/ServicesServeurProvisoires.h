// Stand-ins of the services of the base lists that are not built yet, on the recording stand-ins'
// base (school/services/people/ServicesPersonnesProvisoires.h). Each is registered under its real
// interface's GUID and declares only the operations this program calls, so that the list holds
// every service it must.
//
// The external-files stand-in, whose operations are not at the real interface's positions, is
// registered for the server's own code only; it records its calls and deletes nothing.
#pragma once

#include "core/ordres/InterfaceService.h"
#include "school/services/communication/I_ServiceFichierExterneProvisoire.h"
#include "school/services/people/ServicesPersonnesProvisoires.h"

namespace qv {

class TBaseXiVlt;
class TNetBase;


// What the server's stand-ins keep besides the school base: the stored base they serve.
class TServiceServeurProvisoire : public TServiceEnregistreur {
  QV_CLASSE(TServiceServeurProvisoire)
 public:
  TServiceServeurProvisoire(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiVlt* ABaseXi);
  TNetBase* NetBase() const { return FNetBase; }

 private:
  TNetBase* FNetBase;
};

class TServiceFichierExterneProvisoire : public TServiceServeurProvisoire, public virtual IServiceFichierExterne {
  QV_CLASSE(TServiceFichierExterneProvisoire)
  QV_INTERFACES(TServiceServeurProvisoire, IServiceFichierExterne)
 public:
  TServiceFichierExterneProvisoire(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                   TBaseXiVlt* ABaseXi);
  void SupprimerFichiersObsoletes() override { Enregistrer(u"SupprimerFichiersObsoletes", {}); }
  void RollBack() override { Enregistrer(u"RollBack", {}); }
  void SupprimerRollBackInformations() override { Enregistrer(u"SupprimerRollBackInformations", {}); }
};

}  // namespace qv
