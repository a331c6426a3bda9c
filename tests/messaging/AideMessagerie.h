// The test peers of the mail client: an authority and its certificates made with the openssl
// command, a scripted SMTP peer (a thread on 127.0.0.1 that plays a list of steps and records
// what it reads) and the aiosmtpd server (a python3 process on 127.0.0.1, started and stopped
// by the test, that writes what it received to a file).
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/core/systeme/PortsEssai.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv::test {

// An authority (ca.pem), a certificate of localhost and 127.0.0.1 that it signed (serveur.pem,
// serveur.key), one of another host that it signed (autre.pem, autre.key) and a certificate of
// localhost that signs itself (inconnu.pem, inconnu.key); made once per process.
class TCertificatsEssai {
 public:
  static const TCertificatsEssai& Instance() {
    static TCertificatsEssai C;
    return C;
  }
  std::string Chemin(const char* ANom) const { return (FDossier.Chemin() / ANom).string(); }
  String Fichier(const char* ANom) const { return FDossier.Fichier(ANom); }

 private:
  TCertificatsEssai() {
    const std::string D = FDossier.Chemin().string();
    const std::string Cle = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 ";
    const std::string Commandes =
        "cd '" + D + "' && openssl req -x509" + Cle + "-keyout ca.key -out ca.pem -subj '/CN=Autorite essai' && " +
        "openssl req -x509" + Cle + "-keyout serveur.key -out serveur.pem -subj /CN=localhost -CA ca.pem -CAkey ca.key " +
        "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 && " +
        "openssl req -x509" + Cle + "-keyout autre.key -out autre.pem -subj /CN=autre.exemple -CA ca.pem -CAkey ca.key " +
        "-addext subjectAltName=DNS:autre.exemple && " +
        "openssl req -x509" + Cle + "-keyout inconnu.key -out inconnu.pem -subj /CN=localhost " +
        "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 ) > /dev/null 2>&1";
    if (std::system(("( " + Commandes).c_str()) != 0) throw std::runtime_error("openssl: certificats d'essai");
  }
  DossierTemporaire FDossier;
};

// A socket listening on 127.0.0.1, port 0.
inline int EcouterLocal(unsigned short& APort) {
  const int S = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int Un = 1;
  ::setsockopt(S, SOL_SOCKET, SO_REUSEADDR, &Un, sizeof Un);
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t L = sizeof A;
  if (::bind(S, reinterpret_cast<sockaddr*>(&A), sizeof A) != 0 || ::listen(S, 4) != 0 ||
      ::getsockname(S, reinterpret_cast<sockaddr*>(&A), &L) != 0)
    throw std::runtime_error("ecoute locale");
  APort = ntohs(A.sin_port);
  return S;
}

// A peer that plays its steps on the first connection, then records every line until the
// client closes (or 3 s pass). Lire records one line (up to LF); LireDonnees records the
// message up to its line "." (that line included); Envoyer sends bytes as they stand.
class TPairScripte {
 public:
  struct TEtape {
    enum TGenre { Lire, LireDonnees, Envoyer, Pause, Fermer } Genre;
    std::string Texte;
    int Ms = 0;
  };
  static TEtape L() { return {TEtape::Lire, {}}; }
  static TEtape D() { return {TEtape::LireDonnees, {}}; }
  static TEtape Env(std::string ATexte) { return {TEtape::Envoyer, std::move(ATexte)}; }
  static TEtape P(int AMs) { return {TEtape::Pause, {}, AMs}; }
  static TEtape F() { return {TEtape::Fermer, {}}; }

  explicit TPairScripte(std::vector<TEtape> AEtapes) : FEtapes(std::move(AEtapes)) {
    FEcoute = EcouterLocal(FPort);
    FFil = std::thread([this] { Jouer(); });
  }
  ~TPairScripte() {
    ::shutdown(FEcoute, SHUT_RDWR);
    if (FFil.joinable()) FFil.join();
    ::close(FEcoute);
  }
  unsigned short Port() const { return FPort; }
  // What the client sent, line by line (each with its CR LF), once the peer is done.
  std::vector<std::string> Recu() {
    if (FFil.joinable()) FFil.join();
    return FRecu;
  }
  std::string Brut() {
    if (FFil.joinable()) FFil.join();
    return FBrut;
  }

 private:
  // One line, or the data up to "\r\n.\r\n"; false when the client closed first.
  bool LireJusqua(int AConnexion, const std::string& AFin, std::string& ALigne) {
    const auto Limite = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (true) {
      const size_t P = FTampon.find(AFin);
      if (P != std::string::npos) {
        ALigne = FTampon.substr(0, P + AFin.size());
        FTampon.erase(0, P + AFin.size());
        return true;
      }
      pollfd Pf{AConnexion, POLLIN, 0};
      if (std::chrono::steady_clock::now() > Limite || ::poll(&Pf, 1, 100) < 0) return false;
      if (!(Pf.revents & (POLLIN | POLLHUP))) continue;
      char B[4096];
      const ssize_t N = ::recv(AConnexion, B, sizeof B, 0);
      if (N <= 0) return false;
      FTampon.append(B, static_cast<size_t>(N));
      FBrut.append(B, static_cast<size_t>(N));
    }
  }
  void Jouer() {
    const int C = ::accept(FEcoute, nullptr, nullptr);
    if (C < 0) return;
    std::string Ligne;
    bool Ouvert = true;
    for (const TEtape& Etape : FEtapes) {
      if (!Ouvert) break;
      switch (Etape.Genre) {
        case TEtape::Lire:
          if ((Ouvert = LireJusqua(C, "\n", Ligne))) FRecu.push_back(Ligne);
          break;
        case TEtape::LireDonnees:
          if ((Ouvert = LireJusqua(C, "\r\n.\r\n", Ligne))) FRecu.push_back(Ligne);
          break;
        case TEtape::Envoyer:
          ::send(C, Etape.Texte.data(), Etape.Texte.size(), MSG_NOSIGNAL);
          break;
        case TEtape::Pause:
          std::this_thread::sleep_for(std::chrono::milliseconds(Etape.Ms));
          break;
        case TEtape::Fermer:
          Ouvert = false;
          break;
      }
    }
    while (Ouvert && LireJusqua(C, "\n", Ligne)) FRecu.push_back(Ligne);
    ::close(C);
  }

  std::vector<TEtape> FEtapes;
  int FEcoute = -1;
  unsigned short FPort = 0;
  std::thread FFil;
  std::string FTampon, FBrut;
  std::vector<std::string> FRecu;
};

// aiosmtpd on 127.0.0.1 in one of three modes: "clair", "starttls" (STARTTLS offered, AUTH
// LOGIN accepted for directeur/secret once TLS runs) or "implicite" (TLS from the first byte).
// A recipient holding "refuse" is refused with 550. Every message and every RSET is a line of
// the journal: "MAIL", "RSET", or "MESSAGE <tls 0|1> <from> <to,to> <content in hexadecimal>".
class TServeurSmtpEssai {
 public:
  TServeurSmtpEssai(const std::string& AMode, const char* ACertificat = "serveur") {
    const auto& C = TCertificatsEssai::Instance();
    const std::string Script = (FDossier.Chemin() / "serveur.py").string();
    FJournal = (FDossier.Chemin() / "journal.txt").string();
    std::ofstream(Script) << CScript;
    // The peer binds its port itself, after it starts: a reserved one.
    const unsigned short Port = essai::PortReserve();
    if (Port == 0) throw std::runtime_error("aucun port libre");
    FPort = Port;
    int Sortie[2], Entree[2];
    if (::pipe(Sortie) != 0 || ::pipe(Entree) != 0) throw std::runtime_error("pipe");
    FPid = ::fork();
    if (FPid == 0) {
      ::dup2(Entree[0], 0);
      ::dup2(Sortie[1], 1);
      ::close(Entree[1]);
      ::close(Sortie[0]);
      const std::string P = std::to_string(Port);
      const std::string Cert = C.Chemin((std::string(ACertificat) + ".pem").c_str());
      const std::string Cle = C.Chemin((std::string(ACertificat) + ".key").c_str());
      ::execl("/usr/bin/python3", "python3", Script.c_str(), AMode.c_str(), P.c_str(), Cert.c_str(), Cle.c_str(),
              FJournal.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(Entree[0]);
    ::close(Sortie[1]);
    FEntree = Entree[1];
    // The server writes "pret" once it listens; its output stays open until it stops.
    FSortie = Sortie[0];
    char B[16] = {};
    pollfd Pf{FSortie, POLLIN, 0};
    const bool Pret = ::poll(&Pf, 1, 15000) > 0 && ::read(FSortie, B, sizeof B - 1) > 0;
    if (!Pret || std::string(B).rfind("pret", 0) != 0) {
      Arreter();
      throw std::runtime_error("aiosmtpd ne démarre pas");
    }
  }
  ~TServeurSmtpEssai() { Arreter(); }
  unsigned short Port() const { return FPort; }
  std::vector<std::string> Journal() const {
    std::vector<std::string> Lignes;
    std::ifstream F(FJournal);
    for (std::string L; std::getline(F, L);) Lignes.push_back(L);
    return Lignes;
  }

 private:
  void Arreter() {
    if (FEntree >= 0) ::close(FEntree);
    FEntree = -1;
    if (FPid > 0) {
      int Statut = 0;
      for (int I = 0; I < 50 && ::waitpid(FPid, &Statut, WNOHANG) == 0; ++I)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (::waitpid(FPid, &Statut, WNOHANG) == 0) {
        ::kill(FPid, SIGKILL);
        ::waitpid(FPid, &Statut, 0);
      }
    }
    FPid = -1;
    if (FSortie >= 0) ::close(FSortie);
    FSortie = -1;
  }

  static constexpr const char* CScript = R"PY(
import sys, ssl
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

mode, port, cert, key, journal = sys.argv[1:6]

def noter(ligne):
    with open(journal, 'a') as f:
        f.write(ligne + '\n')

class Gestionnaire:
    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        noter('MAIL')
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return '250 OK'
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if 'refuse' in address:
            return '550 5.1.1 destinataire refuse'
        envelope.rcpt_tos.append(address)
        return '250 OK'
    async def handle_DATA(self, server, session, envelope):
        tls = session.ssl is not None or server.transport.get_extra_info('ssl_object') is not None
        noter('MESSAGE %d %s %s %s' % (1 if tls else 0, envelope.mail_from, ','.join(envelope.rcpt_tos),
                                       envelope.original_content.hex()))
        return '250 OK'
    async def handle_RSET(self, server, session, envelope):
        noter('RSET')
        return '250 OK'

def authentifier(server, session, envelope, mechanism, data):
    return AuthResult(success=(mechanism == 'LOGIN' and data.login == b'directeur' and data.password == b'secret'))

contexte = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
contexte.load_cert_chain(cert, key)
options = dict(hostname='127.0.0.1', port=int(port), authenticator=authentifier, ident='Essai ESMTP')
if mode == 'starttls':
    options.update(tls_context=contexte, require_starttls=True)
elif mode == 'implicite':
    options.update(ssl_context=contexte, server_hostname='localhost', auth_require_tls=False)
c = Controller(Gestionnaire(), **options)
c.start()
sys.stdout.write('pret\n')
sys.stdout.flush()
sys.stdin.read()
c.stop()
)PY";

  DossierTemporaire FDossier;
  std::string FJournal;
  unsigned short FPort = 0;
  pid_t FPid = -1;
  int FEntree = -1;
  int FSortie = -1;
};

}  // namespace qv::test
