// What the HTTP tests share: a journal that records the server's events, a connection without
// a socket whose request fields a test fills, a blocking client socket and the event loop run
// while a client works.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/ApplicationPlateforme.h"
#include "core/objets/ObjetInterfacable.h"
#include "http/ServeurHttp.h"

namespace qv {

class TJournalEssai : public TObjetInterfacable, public virtual IJournalHttp {
  QV_INTERFACES(TObjetInterfacable, IJournalHttp)
 public:
  TJournalEssai() : TObjetInterfacable(false) {}
  Boolean GetActif() override { return true; }
  void SetActif(Boolean) override {}
  Boolean EstConcernePar(const TEvenementHttp&) override { return true; }
  void Enregistrer(const TEvenementHttp& AEvenement) override {
    Genres.push_back(AEvenement.Genre());
    if (auto* R = dynamic_cast<const TEnvoiReponseHttp*>(&AEvenement)) {
      Entetes.push_back(R->FEntete);
      Suivis.push_back(R->FConnexion->SuiviConnexion);
    }
    if (auto* I = dynamic_cast<const TEvenementICS*>(&AEvenement)) Messages.push_back(I->GetMessage());
    if (auto* D = dynamic_cast<const TReceptionDonneesRequeteHttp*>(&AEvenement)) Corps.push_back(*D->FPostedDataBuffer);
  }
  Integer Nombre(TypeGenreEvenementHttp AGenre) const {
    return static_cast<Integer>(std::count(Genres.begin(), Genres.end(), AGenre));
  }

  std::vector<TypeGenreEvenementHttp> Genres;
  std::vector<std::string> Entetes;
  std::vector<String> Suivis;
  std::vector<String> Messages;
  std::vector<TBytes> Corps;
};

// A raw deflate stream (no header) inflated; "<inflate failed>" when it is not one whole.
inline std::string Inflater(const std::string& AOctets) {
  z_stream Z{};
  inflateInit2(&Z, -15);
  std::string R(1 << 22, '\0');
  Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AOctets.data()));
  Z.avail_in = static_cast<uInt>(AOctets.size());
  Z.next_out = reinterpret_cast<Bytef*>(R.data());
  Z.avail_out = static_cast<uInt>(R.size());
  const int E = inflate(&Z, Z_FINISH);
  R.resize(Z.total_out);
  inflateEnd(&Z);
  return E == Z_STREAM_END ? R : "<inflate failed>";
}

// A connection of AServeur with no socket behind it.
inline std::shared_ptr<TQvConnexionHttp> ConnexionSansSocket(TQvServeurHttp& AServeur) {
  return std::make_shared<TQvConnexionHttp>(AServeur, asio::ip::tcp::socket(Application().Contexte()));
}

// A blocking client socket (reads give up after 10 s so that a fault fails instead of hanging).
class TClientBrut {
 public:
  explicit TClientBrut(Word APort) : FFd(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_port = htons(APort);
    A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval Delai{10, 0};
    ::setsockopt(FFd, SOL_SOCKET, SO_RCVTIMEO, &Delai, sizeof Delai);
    if (::connect(FFd, reinterpret_cast<sockaddr*>(&A), sizeof A) != 0) ADD_FAILURE() << "connect";
  }
  ~TClientBrut() { ::close(FFd); }
  void Envoyer(const std::string& AOctets) {
    for (size_t Fait = 0; Fait < AOctets.size();) {
      const ssize_t N = ::send(FFd, AOctets.data() + Fait, AOctets.size() - Fait, MSG_NOSIGNAL);
      if (N <= 0) return;
      Fait += static_cast<size_t>(N);
    }
  }
  // One response: its header and the Content-Length bytes after it (none for a HEAD); what came
  // when the connection closed first.
  std::string Lire(bool AHead = false) {
    for (;;) {
      const size_t FinEntete = FRecu.find("\r\n\r\n");
      if (FinEntete != std::string::npos) {
        const size_t P = FRecu.find("Content-Length: ");
        const size_t Longueur = (AHead || P == std::string::npos || P > FinEntete) ? 0 : std::stoul(FRecu.substr(P + 16));
        if (FRecu.size() >= FinEntete + 4 + Longueur) {
          std::string R = FRecu.substr(0, FinEntete + 4 + Longueur);
          FRecu.erase(0, R.size());
          return R;
        }
      }
      if (!Recevoir()) {
        std::string R;
        std::swap(R, FRecu);
        return R;
      }
    }
  }
  // Whether the server closed the connection (nothing more comes).
  bool Fermee() { return FRecu.empty() && !Recevoir(); }

 private:
  bool Recevoir() {
    char Tampon[65536];
    const ssize_t N = ::recv(FFd, Tampon, sizeof Tampon, 0);
    if (N <= 0) return false;
    FRecu.append(Tampon, static_cast<size_t>(N));
    return true;
  }
  int FFd;
  std::string FRecu;
};

// What a browser script says: runs "python3 <AScript> <AArguments>" (stopped after 120 s), its
// standard output and error.
// Why a browser test cannot run here (empty when Chromium, its driver and Python's Selenium are
// installed).
inline std::string NavigateurAbsent() {
  if (!std::filesystem::exists("/usr/bin/chromium") || !std::filesystem::exists("/usr/bin/chromedriver"))
    return "chromium or chromium-driver not installed";
  if (std::system("/usr/bin/python3 -c 'import selenium' 2>/dev/null") != 0) return "python3-selenium not installed";
  return {};
}

inline std::string SortieScriptNavigateur(const std::string& AScript, const std::string& AArguments) {
  const std::string Commande = "timeout -k 5 120 /usr/bin/python3 '" + AScript + "' " + AArguments + " 2>&1";
  std::string Texte;
  if (FILE* F = ::popen(Commande.c_str(), "r")) {
    char Tampon[4096];
    while (size_t N = std::fread(Tampon, 1, sizeof Tampon, F)) Texte.append(Tampon, N);
    ::pclose(F);
  }
  return Texte;
}

// Runs the action in a client thread while this thread runs the event loop, as the program's
// main thread does, until the action is done.
template <class F>
auto AvecBoucle(F AAction) {
  auto Futur = std::async(std::launch::async, std::move(AAction));
  while (Futur.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
    if (!Application().ProcessMessage()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return Futur.get();
}

}  // namespace qv
