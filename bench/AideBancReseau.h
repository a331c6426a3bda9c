// One round of requests through the whole server: client threads on loopback, each logged in,
// send their prepared requests one after the other while the main thread runs the event loop.
#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "bench/AideBanc.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"

namespace qv::banc {

// One thread per list of requests (each a TOrdreInvocationService request to the programs'
// interlocutor); AVerifier checks each answer. Each client, once logged in, first declares its
// type by ADeclaration (a proxy-management call, untimed). The seconds from the moment every
// client is ready to the last answer.
inline double TourClientsReseau(essai::TEnvironnementServeurEssai& AEnv, const TBytes& ADeclaration,
                                const std::vector<std::vector<TBytes>>& ARequetes,
                                const std::function<void(const TBytes&)>& AVerifier) {
  const int Clients = static_cast<int>(ARequetes.size());
  std::atomic<int> Prets{0}, Finis{0};
  std::atomic<bool> Go{false};
  std::vector<std::thread> Fils;
  for (const auto& R : ARequetes)
    Fils.emplace_back([&] {
      try {
        essai::TClientEssaiServeur Client;
        Client.Connecter(AEnv.FPort);
        essai::TEnvironnementServeurEssai::Loguer(Client);
        if (essai::ReponseException(Client.Requete(u"TOrdreInvocationService", ADeclaration, CGenreInterlocuteurProgrammes)))
          Echec("declaration refused");
        ++Prets;
        while (!Go) std::this_thread::yield();
        for (const TBytes& Requete : R)
          AVerifier(Client.Requete(u"TOrdreInvocationService", Requete, CGenreInterlocuteurProgrammes));
      } catch (const std::exception& E) {
        Echec(E.what());
      }
      ++Finis;
    });
  while (Prets < Clients) Application().HandleMessage();
  const auto Debut = TChrono::now();
  Go = true;
  while (Finis < Clients) Application().HandleMessage();
  const double Secondes = banc::Secondes(Debut);
  for (auto& F : Fils) F.join();
  for (int I = 0; I < 200; ++I) Application().ProcessMessages();
  return Secondes;
}

}  // namespace qv::banc
