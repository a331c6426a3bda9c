// The messages waiting for users, on the client programs' list: what the published state
// controller (app/I_ControleurEtatApplication.h) holds for a recipient, and a message queued for
// one. A connection reads its own user's messages, an administrator's anyone's; queuing needs a
// connection logged in to change data.
#pragma once

#include "core/ordres/ServiceInvocable.h"
#include "server/ServiceMessagesALire.interface.h"

namespace qv {

class TServiceMessagesALire : public TServiceInvocable, public virtual IServiceMessagesALire {
  QV_CLASSE(TServiceMessagesALire)
  QV_INTERFACES(TServiceInvocable, IServiceMessagesALire)
 public:
  explicit TServiceMessagesALire(TListeProxiesServicesInvocables* AListeProxies) : TServiceInvocable(AListeProxies) {}

  TRef<IResultat> GetMessages(Byte AGenreUtilisateur, Cardinal AIdentUtilisateur, const String& AContextes,
                              TTableauResultats& AListeMessages) override;
  void AjouterMessage(const String& AContexte, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                      TRef<IResultat> AMessage) override;
};

}  // namespace qv
