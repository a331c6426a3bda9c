// The small network order of the loop benchmarks (bench_tcp, bench_serveur_ihm): the order that
// adds one to its number, the client/server component that processes it, the frame a client
// sends, and the clients that send it again on each whole answer.
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "net/ClientServeur.h"
#include "tests/support/server/ClientEssaiServeur.h"

namespace qv {

#define QV_PROPRIETES_TOrdreBanc(P) P(1, Cardinal, Nombre)
class TOrdreBanc : public TOrdreReseau {
  QV_SERIALIZABLE(TOrdreBanc, TOrdreReseau)
 public:
  bool ParametreEnReponse(Integer APosition, const TCustomFormatSerialisation*&) override { return APosition <= 1; }

 protected:
  void Traiter(TRef<IResultat>& AResultat) override {
    SetNombre(GetNombre() + 1);
    AResultat.Vider();
  }
};
QV_DEFINIR_CLASSE(TOrdreBanc, TOrdreReseau)

namespace banc_ordre {

constexpr Integer CGenre = 3;
// Set first in main (shorter in the small mode).
inline double CDureeSecondes = 2.0;
inline double CDureeChauffeSecondes = 0.3;

class TComposantBanc : public TQvClientServeur {
 public:
  // Listens on loopback, on a port the system chooses (Tcp()->PortServeur()); false when it
  // cannot.
  bool EcouterBouclage() {
    SetTcp(std::make_unique<TCommunicationTcpServeur>(ContexteReseau()));
    Tcp()->FAdresseLocale = u"127.0.0.1";
    return Activer(false, true);
  }

 protected:
  void ReceptionRequeteTcp(const TypeInfosEchange& I, const TypeEnteteRequeteOrdreReseau& E, const Byte* O,
                           size_t N) override {
    ReceptionOrdreTcp(I, E, O, N);
  }
  void ReceptionReponseTcp(const TypeInfosEchange&, const TypeEnteteReponseOrdreReseau&, const Byte*, size_t) override {}
  void ReceptionRequeteUdp(const TypeInfosEchange&, const TypeEnteteRequeteOrdreReseau&, const Byte*, size_t) override {}
  void ReceptionReponseUdp(const TypeInfosEchange&, const TypeEnteteReponseOrdreReseau&, const Byte*, size_t) override {}
};

// The frame of one small synchronous order, as a client sends it.
inline TBytes TrameRequete() {
  auto* Ordre = Construire<TOrdreBanc>(TRef<IInterlocuteur>());
  Ordre->SetNombre(12345);
  Ordre->SetSynchrone(true);
  const TBytes Octets = TTransportOrdresReseau::EcrireRequete(Ordre);
  TypeEnteteRequeteOrdreReseau Entete;
  Entete.NomClasse = Ordre->GetMetaInfoClasse()->GetNom();
  Entete.GenreInterlocuteur = CGenre;
  delete Ordre;
  const TBytes Donnees = DonneesOrdreReseau(Entete, Octets.data(), Octets.size());
  return ConstruireTrameClaire(ConstruireOrdre({0, GE_Unique}, CM_ENVOYER_OrdreReseau, Donnees.data(), Donnees.size()));
}

// N clients on blocking sockets driven by poll; each waits for one whole frame before sending
// again. Gives the round trips per second, or -1 when a frame came back with another order code
// than ACode.
inline double Clients(Word APort, int ANombre, const TBytes& ARequete, Cardinal ACode) {
  std::vector<int> Sockets;
  std::vector<TDecodeurTrames> Decodeurs(static_cast<size_t>(ANombre));
  for (int I = 0; I < ANombre; ++I) Sockets.push_back(essai::ConnecterBouclage(APort));
  auto Envoyer = [&](int S) {
    if (::send(S, ARequete.data(), ARequete.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(ARequete.size()))
      std::perror("send");
  };
  std::vector<pollfd> Attentes;
  for (int S : Sockets) Attentes.push_back({S, POLLIN, 0});
  for (int S : Sockets) Envoyer(S);
  Byte Tampon[65536];
  bool Etranger = false;
  // Answers read for ADuree seconds, each answered by the next request.
  auto Echanger = [&](double ADuree) {
    long long N = 0;
    const auto Debut = std::chrono::steady_clock::now();
    for (;;) {
      if (::poll(Attentes.data(), Attentes.size(), 1000) <= 0) break;
      for (size_t I = 0; I < Attentes.size(); ++I) {
        if (!(Attentes[I].revents & POLLIN)) continue;
        const ssize_t Lu = ::recv(Sockets[I], Tampon, sizeof Tampon, 0);
        if (Lu <= 0) continue;
        Decodeurs[I].Ajouter(Tampon, static_cast<size_t>(Lu));
        TypeOrdreDecode Ordre;
        while (Decodeurs[I].Suivant(Ordre) == TypeResultatDecodage::rdOrdre) {
          Etranger = Etranger || Ordre.CodeOrdre != ACode;
          ++N;
          Envoyer(Sockets[I]);
        }
      }
      if (std::chrono::duration<double>(std::chrono::steady_clock::now() - Debut).count() >= ADuree) break;
    }
    return std::pair(N, std::chrono::duration<double>(std::chrono::steady_clock::now() - Debut).count());
  };
  // Warm-up: connections accepted, buffers, zlib streams and caches of both sides made, and the
  // first exchanges of every client done, before the clock.
  Echanger(CDureeChauffeSecondes);
  const auto [Allers, Duree] = Echanger(CDureeSecondes);
  for (int S : Sockets) ::close(S);
  return Etranger ? -1 : static_cast<double>(Allers) / Duree;
}

}  // namespace banc_ordre

// Registers the order's class and the interlocutor of the clients' kind.
inline TRef<TGestionnaireInterlocuteurs> InstallerOrdreBanc() {
  TOrdreBanc::DeclarerMetaInfoClasse();
  auto Gestionnaire = Creer<TGestionnaireInterlocuteurs>();
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, TRef<IInterface>(Gestionnaire));
  Gestionnaire->EnregistrerInterlocuteur({banc_ordre::CGenre}, TRef<IInterlocuteur>(Creer<TInterlocuteur>(banc_ordre::CGenre, nullptr)));
  return Gestionnaire;
}

}  // namespace qv
