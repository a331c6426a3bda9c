// The messaging profiles' remote service, on the server's own list of client kind 8 (not on a
// base's list): the four operations of the store (I_GestionProfilsMessagerie.h), for the
// logged-in administrators only (the rights table's check of the call, services/
// ControleDroitsAppels.h). No password leaves the server: the list comes without passwords, and
// a modification without password keeps the stored one.
#pragma once

#include "core/ordres/ServiceInvocable.h"
#include "messaging/I_GestionProfilsMessagerie.h"
#include "messaging/ServiceProfilsMessagerie.interface.h"

namespace qv {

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
