// The service through which a client program finds the published base's service list: the
// base's list is registered with the client programs' interlocutor under a network identifier
// made when the list is created, which a client has no other way to learn.
#pragma once

#include "core/ordres/ServiceInvocable.h"
#include "server/ServiceBasePubliee.interface.h"

namespace qv {

// The service's common form: it registers the interface; each kind of base gives its list.
class TServiceBasePubliee : public TServiceInvocable, public virtual IServiceBasePubliee {
  QV_CLASSE(TServiceBasePubliee)
  QV_INTERFACES(TServiceInvocable, IServiceBasePubliee)
 public:
  explicit TServiceBasePubliee(TListeProxiesServicesInvocables* AListeProxies) : TServiceInvocable(AListeProxies) {}
};

// Over the process-wide list of bases and its instantiator's published base (the client programs'
// list).
class TServiceBasePublieeDonnees : public TServiceBasePubliee {
  QV_CLASSE(TServiceBasePublieeDonnees)
 public:
  using TServiceBasePubliee::TServiceBasePubliee;
  TGUID IdentifiantReseauBasePubliee() override;
};

// Over the users-base manager's stored base (the users-base clients' list, kind 8).
class TServiceBasePublieeBaseUtilisateurs : public TServiceBasePubliee {
  QV_CLASSE(TServiceBasePublieeBaseUtilisateurs)
 public:
  using TServiceBasePubliee::TServiceBasePubliee;
  TGUID IdentifiantReseauBasePubliee() override;
};

}  // namespace qv
