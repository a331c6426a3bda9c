// The service through which a client program finds the published base's service list: the
// base's list is registered with the client programs' interlocutor under a network identifier
// made when the list is created, which a client has no other way to learn.
#pragma once

#include "core/ordres/ServiceInvocable.h"

namespace qv {

// IdentifiantReseauBasePubliee: the network identifier of the published base's service list;
// "Base publiée introuvable" when no base is published.
#define QV_METHODES_IServiceBasePubliee(M) M(TGUID, IdentifiantReseauBasePubliee)
QV_INTERFACE_SERVICE(IServiceBasePubliee, "{988F0D37-21DE-4D17-BADE-3E2A30EE991B}")

// Over the process-wide list of bases and its instantiator's published base.
class TServiceBasePublieeDonnees : public TServiceInvocable, public virtual IServiceBasePubliee {
  QV_CLASSE(TServiceBasePublieeDonnees)
  QV_INTERFACES(TServiceInvocable, IServiceBasePubliee)
 public:
  explicit TServiceBasePublieeDonnees(TListeProxiesServicesInvocables* AListeProxies)
      : TServiceInvocable(AListeProxies) {}
  TGUID IdentifiantReseauBasePubliee() override;
};

}  // namespace qv
