// Stand-ins of the services of the base lists that are not built yet. Each is registered under
// its real interface's GUID and declares only the operations this program calls (none for the
// web data-entry service), so that the list holds every service it must; each records the
// calls it receives.
//
// The web data-entry service is offered to client kind 8, as the hosting service is: declaring
// no operation, it answers no call. The external-files stand-in, whose one operation is not at
// the real interface's position, is registered for the server's own code only.
#pragma once

#include <vector>

#include "core/ordres/InterfaceService.h"
#include "core/ordres/ServiceInvocable.h"

namespace qv {

class TBaseXiVlt;
class TNetBase;

// The client kind of the web data-entry tools.
inline constexpr Integer CMasqueServiceBrennix = 8;

#define QV_METHODES_IServiceBrennix(M)
QV_INTERFACE_SERVICE(IServiceBrennix, "{68671271-8CDE-40F5-AE28-FCF74AC2642C}")

#define QV_METHODES_IServiceFichierExterne(M) M(void, SupprimerFichiersObsoletes)
QV_INTERFACE_SERVICE(IServiceFichierExterne, "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}")

// What the stand-ins share: the stored base and school base they were created with, and the
// names of the operations called, in order.
class TServiceServeurProvisoire : public TServiceInvocable {
  QV_CLASSE(TServiceServeurProvisoire)
 public:
  TServiceServeurProvisoire(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiVlt* ABaseXi)
      : TServiceInvocable(AListeProxies), FNetBase(ANetBase), FBaseXi(ABaseXi) {}
  TNetBase* NetBase() const { return FNetBase; }
  TBaseXiVlt* BaseXiVlt() const { return FBaseXi; }
  const std::vector<String>& Appels() const { return FAppels; }

 protected:
  void Enregistrer(const String& AOperation) { FAppels.push_back(AOperation); }

 private:
  TNetBase* FNetBase;
  TBaseXiVlt* FBaseXi;
  std::vector<String> FAppels;
};

class TServiceBrennixProvisoire : public TServiceServeurProvisoire, public virtual IServiceBrennix {
  QV_CLASSE(TServiceBrennixProvisoire)
  QV_INTERFACES(TServiceServeurProvisoire, IServiceBrennix)
 public:
  TServiceBrennixProvisoire(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiVlt* ABaseXi);
};

class TServiceFichierExterneProvisoire : public TServiceServeurProvisoire,
                                         public virtual IServiceFichierExterne {
  QV_CLASSE(TServiceFichierExterneProvisoire)
  QV_INTERFACES(TServiceServeurProvisoire, IServiceFichierExterne)
 public:
  TServiceFichierExterneProvisoire(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                   TBaseXiVlt* ABaseXi);
  // Recorded only: no external file is deleted.
  void SupprimerFichiersObsoletes() override { Enregistrer(u"SupprimerFichiersObsoletes"); }
};

}  // namespace qv
