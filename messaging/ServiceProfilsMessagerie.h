// The messaging profiles' remote service, on the server's own list of client kind 8 (not on a
// base's list): the four operations of the store (I_GestionProfilsMessagerie.h), for the
// logged-in administrators only (the rights table's check of the call, services/
// ControleDroitsAppels.h). No password leaves the server: the list comes without passwords, and
// a modification without password keeps the stored one.
#pragma once

#include "core/ordres/InterfaceService.h"
#include "core/ordres/ServiceInvocable.h"
#include "messaging/I_GestionProfilsMessagerie.h"

namespace qv {

#define QV_METHODES_IServiceProfilsMessagerie(M)                                                   \
  M(TArrayProfilMessagerie, RecupererListe)                                                        \
  M(void, AjouterProfil, (Const, TypeProfilMessagerie, AProfil))                                   \
  M(void, ModifierProfil, (Const, String, AIdentifiant), (Const, TypeProfilMessagerie, AProfil)) \
  M(void, SupprimerProfil, (Const, String, AIdentifiant))
QV_INTERFACE_SERVICE(IServiceProfilsMessagerie, "{1330864F-3299-43DA-BD1D-46D3CA183B87}")

class TServiceProfilsMessagerie : public TServiceInvocable, public virtual IServiceProfilsMessagerie {
  QV_INTERFACES(TServiceInvocable, IServiceProfilsMessagerie)
 public:
  // The client kind it is offered to.
  static constexpr Integer CMasqueClientProfils = 8;

  // Registers itself in the list; the store outlives the list.
  TServiceProfilsMessagerie(TListeProxiesServicesInvocables* AListeProxies, TRef<IGestionProfilsMessagerie> AGestion);

  TArrayProfilMessagerie RecupererListe() override;
  void AjouterProfil(const TypeProfilMessagerie& AProfil) override;
  void ModifierProfil(const String& AIdentifiant, const TypeProfilMessagerie& AProfil) override;
  void SupprimerProfil(const String& AIdentifiant) override;

 private:
  TRef<IGestionProfilsMessagerie> FGestion;
};

}  // namespace qv
