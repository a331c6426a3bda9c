// The messages waiting for users, on the client programs' list: what the published state
// controller (app/I_ControleurEtatApplication.h) holds for a recipient, and a message queued for
// one. A connection reads its own user's messages, an administrator's anyone's; queuing needs a
// connection logged in to change data.
#pragma once

#include "core/ordres/InterfaceService.h"
#include "core/ordres/ServiceInvocable.h"
#include "core/serial/Resultat.h"

namespace qv {

// AContextes: the contexts separated by commas (spaces around each are ignored). The result is
// nil; AListeMessages is empty without a controller.
#define QV_METHODES_IServiceMessagesALire(M)                                                                     \
  M(TRef<IResultat>, GetMessages, (Valeur, Byte, AGenreUtilisateur), (Valeur, Cardinal, AIdentUtilisateur),    \
    (Const, String, AContextes), (Out, TTableauResultats, AListeMessages))                                       \
  M(void, AjouterMessage, (Const, String, AContexte), (Valeur, Byte, AGenreUtilisateur),                        \
    (Valeur, Cardinal, AIdentUtilisateur), (Valeur, TRef<IResultat>, AMessage))
QV_INTERFACE_SERVICE(IServiceMessagesALire, "{8DA8F28B-94E7-4EF8-B2A5-5D2520CB9059}")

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
