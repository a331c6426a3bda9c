// Stand-ins of the services of the served base's list that are not built yet. Each is
// registered under its real interface's GUID and declares only the operations this program
// calls (none for the web data-entry and hosting services), so that the list holds every
// service it must; each records the calls it receives.
//
// The web data-entry and hosting services are offered to client kind 8, as the real ones are:
// declaring no operation, they answer no call. The external-files stand-in, whose one operation
// is not at the real interface's position, is registered for the server's own code only.
#pragma once

#include <vector>

#include "core/ordres/InterfaceService.h"
#include "core/ordres/ServiceInvocable.h"

namespace qv {

class TBaseXiVlt;
class TNetBase;

// The client kind of the web data-entry and hosting tools.
inline constexpr Integer CMasqueServicesHebergement = 8;

#define QV_METHODES_IServiceBrennix(M)
QV_INTERFACE_SERVICE(IServiceBrennix, "{68671271-8CDE-40F5-AE28-FCF74AC2642C}")

#define QV_METHODES_IServiceFichiersHebergementServeurProvisoire(M)
QV_INTERFACE_SERVICE(IServiceFichiersHebergementServeurProvisoire, "{6D5F131D-E33B-4018-9F32-5431269AEBF5}")

#define QV_METHODES_IServiceFichierExterneProvisoire(M) M(void, SupprimerFichiersObsoletes)
QV_INTERFACE_SERVICE(IServiceFichierExterneProvisoire, "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}")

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

class TServiceFichiersHebergementProvisoire : public TServiceServeurProvisoire,
                                              public virtual IServiceFichiersHebergementServeurProvisoire {
  QV_CLASSE(TServiceFichiersHebergementProvisoire)
  QV_INTERFACES(TServiceServeurProvisoire, IServiceFichiersHebergementServeurProvisoire)
 public:
  TServiceFichiersHebergementProvisoire(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                        TBaseXiVlt* ABaseXi);
};

class TServiceFichierExterneProvisoire : public TServiceServeurProvisoire,
                                         public virtual IServiceFichierExterneProvisoire {
  QV_CLASSE(TServiceFichierExterneProvisoire)
  QV_INTERFACES(TServiceServeurProvisoire, IServiceFichierExterneProvisoire)
 public:
  TServiceFichierExterneProvisoire(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                   TBaseXiVlt* ABaseXi);
  // Recorded only: no external file is deleted.
  void SupprimerFichiersObsoletes() override { Enregistrer(u"SupprimerFichiersObsoletes"); }
};

}  // namespace qv
