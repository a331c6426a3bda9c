// A stand-in of the network server (IServeur) for the tests of what calls it.
#pragma once

#include <utility>
#include <vector>

#include "core/objets/ObjetInterfacable.h"
#include "services/DefinitionProtocole.h"

namespace qv {

// The network server as the services see it: it knows the connections of Clients, records the
// disconnections, the exclusive mode's validations and the black list's clearings.
class TServeurEssai : public TObjetInterfacable, public virtual IServeur {
  QV_INTERFACES(TObjetInterfacable, IServeur)
 public:
  TServeurEssai() : TObjetInterfacable(true) {}
  // Calls are kept in order, repeats included. Clients is left untouched, so a connection recorded
  // here as disconnected is still found by ChercherClient.
  std::vector<std::pair<Integer, TypeModeDeconnexionApplicatif>> Deconnexions;
  std::vector<TypeClientIP> Clients;
  bool ValidationModeExclusif = false;
  int EffacementsBlacklist = 0;

  // Returns a rank counted from one, so that 0 can mean not found: with connections 7 and 9 in
  // Clients, looking for 9 copies the second entry and returns 2. When nothing matches, AClient
  // keeps what the caller had in it; among duplicates the first entry wins.
  Cardinal ChercherClient(Integer AIdentConnexion, TypeClientIP& AClient) override {
    for (std::size_t I = 0; I < Clients.size(); ++I)
      if (Clients[I].IdentConnexion == AIdentConnexion) {
        AClient = Clients[I];
        return static_cast<Cardinal>(I + 1);
      }
    return 0;
  }
  void DeconnecterClient(Integer AIdentConnexion, TypeModeDeconnexionApplicatif AMode) override {
    Deconnexions.emplace_back(AIdentConnexion, AMode);
  }
  // Latches: after one call with true, a later false does not reset it. The field tells whether a
  // true was ever passed, not what the last call passed, and ModeExclusif goes on answering false.
  void ValiderModeExclusif(bool AValeur) override { ValidationModeExclusif = ValidationModeExclusif || AValeur; }

  // The answers below are fixed and the setters drop their argument: GetAvecUdp still gives false
  // after SetAvecUdp(true).
  bool EstActif() override { return true; }
  void SetNomApplication(const String&) override {}
  TPublisherServeur* GetPublisherServeur() override { return nullptr; }
  Cardinal GetIdentProfilServeur() override { return 0; }
  void SetIdentProfilServeur(Cardinal) override {}
  bool ModeExclusif() override { return false; }
  bool ModeExclusifVerrouille() override { return false; }
  void DeverrouillerModeExclusif(Integer) override {}
  bool GetDeconnexionClientsTcpMorts() override { return false; }
  void SetDeconnexionClientsTcpMorts(bool) override {}
  bool GetAvecUdp() override { return false; }
  void SetAvecUdp(bool) override {}
  bool GetAvecTcp() override { return true; }
  void SetAvecTcp(bool) override {}
  String GetPortUdpLocal() override { return {}; }
  void SetPortUdpLocal(const String&) override {}
  String GetPortTcpLocal() override { return {}; }
  void SetPortTcpLocal(const String&) override {}
  String GetPortUdpServeur() override { return {}; }
  void SetPortUdpServeur(const String&) override {}
  String GetPortTcpServeur() override { return {}; }
  void SetPortTcpServeur(const String&) override {}
  // The three client lists are null whatever Clients holds, so entries put there are reached
  // through ChercherClient alone.
  TXiClientConnecte* ClientsConnectes() override { return nullptr; }
  const TXiClientPresent* ClientsPresents() override { return nullptr; }
  TXiClientAContacter* ClientsAContacter() override { return nullptr; }
  void AjouterClientAContacter(const TypeClientAContacter&) override {}
  // A count rather than a flag, so that a test can tell one clearing from two.
  void EffacerBlacklist() override { ++EffacementsBlacklist; }
  bool Activer() override { return true; }
  void Desactiver(Integer, bool, bool, bool) override {}
  void AppliquerPortsConfigures() override {}
  void SetIdentProfilServeurClient(Integer, Cardinal) override {}
  bool EstUtilisateurConnecte(Cardinal) override { return false; }
  void SignalerChargementBase(Integer, TypeGenreBaseDemandee, const String&) override {}
};

}  // namespace qv
