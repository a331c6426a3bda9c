// One round of requests through the whole server: client threads on loopback, each logged in,
// send their prepared requests one after the other while the main thread runs the event loop;
// and a plain loopback TCP copy of bytes to compare a transfer with.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "bench/AideBanc.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"

// Under callgrind (--collect-atstart=no), only the timed window of a round is counted: each
// thread switches its own collection on at the start and off at the end. Nothing otherwise.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QV_BANC_FENETRE_MESUREE() CALLGRIND_TOGGLE_COLLECT
#else
#define QV_BANC_FENETRE_MESUREE() ((void)0)
#endif

namespace qv::banc {

// One thread per list of requests (each a TOrdreInvocationService request to the programs'
// interlocutor, framed and ciphered by its client before the round); AVerifier checks each
// answer. Each client, once logged in, first declares its type by ADeclaration (a
// proxy-management call, untimed). The seconds from the moment every client is ready to the
// last answer.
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
        // The frames of the requests, ciphered under the session key, made before the round as
        // the SQLite side makes its rows: the round sends them and reads the answers.
        std::vector<TBytes> Trames;
        Trames.reserve(R.size());
        for (const TBytes& Requete : R)
          Trames.push_back(Client.Trame(CM_ENVOYER_OrdreReseau,
                                        essai::TClientEssaiServeur::DonneesRequete(u"TOrdreInvocationService", Requete,
                                                                                   CGenreInterlocuteurProgrammes, 0)));
        ++Prets;
        while (!Go) std::this_thread::yield();
        QV_BANC_FENETRE_MESUREE();
        for (const TBytes& Trame : Trames) {
          Client.EnvoyerOctets(Trame);
          AVerifier(Client.Attendre(CM_REPONDRE_OrdreReseau).Donnees);
        }
        QV_BANC_FENETRE_MESUREE();
      } catch (const std::exception& E) {
        Echec(E.what());
      }
      ++Finis;
    });
  while (Prets < Clients) Application().HandleMessage();
  const auto Debut = TChrono::now();
  QV_BANC_FENETRE_MESUREE();
  Go = true;
  while (Finis < Clients) Application().HandleMessage();
  const double Secondes = banc::Secondes(Debut);
  QV_BANC_FENETRE_MESUREE();
  for (auto& F : Fils) F.join();
  for (int I = 0; I < 200; ++I) Application().ProcessMessages();
  return Secondes;
}

// The seconds a plain TCP connection on loopback takes to carry AOctets, written in pieces of
// AMorceau bytes, to a reader thread (the connection made beforehand, untimed).
inline double CopieTcpBouclage(const TBytes& AOctets, size_t AMorceau) {
  const int Ecoute = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in Adresse{};
  Adresse.sin_family = AF_INET;
  Adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t Longueur = sizeof Adresse;
  if (::bind(Ecoute, reinterpret_cast<sockaddr*>(&Adresse), sizeof Adresse) != 0 || ::listen(Ecoute, 1) != 0 ||
      ::getsockname(Ecoute, reinterpret_cast<sockaddr*>(&Adresse), &Longueur) != 0)
    Echec("plain TCP listener");
  size_t Recus = 0;
  std::thread Lecteur([&] {
    const int C = ::socket(AF_INET, SOCK_STREAM, 0);
    if (::connect(C, reinterpret_cast<sockaddr*>(&Adresse), sizeof Adresse) != 0) Echec("plain TCP connect");
    std::vector<char> Tampon(AMorceau);
    for (ssize_t N; (N = ::recv(C, Tampon.data(), Tampon.size(), 0)) > 0;) Recus += static_cast<size_t>(N);
    ::close(C);
  });
  const int S = ::accept(Ecoute, nullptr, nullptr);
  const auto Debut = TChrono::now();
  for (size_t P = 0; P < AOctets.size();) {
    const ssize_t N = ::send(S, AOctets.data() + P, std::min<size_t>(AMorceau, AOctets.size() - P), 0);
    if (N <= 0) Echec("plain TCP send");
    P += static_cast<size_t>(N);
  }
  ::shutdown(S, SHUT_WR);
  Lecteur.join();
  const double Duree = Secondes(Debut);
  ::close(S);
  ::close(Ecoute);
  if (Recus != AOctets.size()) Echec("plain TCP copy short");
  return Duree;
}

}  // namespace qv::banc
