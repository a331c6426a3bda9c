// A fake HTTPS service for the tests of the server's outside exchanges (an SMS gateway, an
// online account service): Python's http.server on 127.0.0.1 (port 0), over https with a
// certificate signed by a test authority that the test makes with the openssl command, or in
// clear http. Each request's path, headers and body are kept in numbered files of its folder;
// every request is answered with the bytes of the file "reponse" (empty when there is none) and
// the status of the file "statut" (200 when there is none). Over https it may require a client
// certificate signed by a given authority, and keeps the common name of each request's one.
// Started by the constructor, stopped by the destructor.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/base/Types.h"

extern char** environ;

namespace qv::essai {

inline constexpr char CScriptPasserelle[] = R"PY(
import http.server, os, ssl, sys
dossier, certificat, cle = sys.argv[1], sys.argv[2], sys.argv[3]
autorite_clients = sys.argv[4] if len(sys.argv) > 4 else ''
class Passerelle(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    def do_POST(self):
        corps = self.rfile.read(int(self.headers.get('Content-Length', '0')))
        n = len([f for f in os.listdir(dossier) if f.startswith('requete')])
        with open(os.path.join(dossier, 'chemin%05d' % n), 'w') as f: f.write(self.path)
        with open(os.path.join(dossier, 'entetes%05d' % n), 'w') as f: f.write(str(self.headers))
        if autorite_clients:
            sujet = dict(x[0] for x in self.connection.getpeercert().get('subject', ()))
            with open(os.path.join(dossier, 'client%05d' % n), 'w') as f: f.write(sujet.get('commonName', ''))
        with open(os.path.join(dossier, 'requete%05d' % n), 'wb') as f: f.write(corps)
        chemin = os.path.join(dossier, 'reponse')
        reponse = open(chemin, 'rb').read() if os.path.exists(chemin) else b''
        chemin_statut = os.path.join(dossier, 'statut')
        statut = int(open(chemin_statut).read()) if os.path.exists(chemin_statut) else 200
        self.send_response(statut)
        self.send_header('Content-Length', str(len(reponse)))
        self.send_header('Connection', 'close')
        self.end_headers()
        self.wfile.write(reponse)
    def log_message(self, *a): pass
serveur = http.server.HTTPServer(('127.0.0.1', 0), Passerelle)
if certificat:
    contexte = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexte.load_cert_chain(certificat, cle)
    if autorite_clients:
        contexte.verify_mode = ssl.CERT_REQUIRED
        contexte.load_verify_locations(autorite_clients)
    serveur.socket = contexte.wrap_socket(serveur.socket, server_side=True)
with open(os.path.join(dossier, 'port.tmp'), 'w') as f: f.write(str(serveur.server_address[1]))
os.rename(os.path.join(dossier, 'port.tmp'), os.path.join(dossier, 'port'))
serveur.serve_forever()
)PY";

// The test authority and the certificate of 127.0.0.1 it signs, made in the folder.
inline void CreerAutoriteEssai(const std::filesystem::path& ADossier) {
  const std::string D = ADossier.string();
  std::ofstream(ADossier / "ext.cnf") << "subjectAltName=IP:127.0.0.1\n";
  const std::string Commandes =
      "cd '" + D + "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout ca.key "
      "-out ca.pem -days 2 -subj '/CN=Autorite essai' -addext basicConstraints=critical,CA:TRUE "
      "-addext keyUsage=critical,keyCertSign,cRLSign >/dev/null 2>&1 && "
      "openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout serveur.key -out serveur.csr "
      "-subj '/CN=127.0.0.1' >/dev/null 2>&1 && "
      "openssl x509 -req -in serveur.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out serveur.pem -days 2 "
      "-extfile ext.cnf >/dev/null 2>&1";
  if (std::system(Commandes.c_str()) != 0) throw std::runtime_error("openssl: autorité de test");
}

class TServeurHttpsEssai {
 public:
  // AHttps: with the certificate of ADossierAutorite (CreerAutoriteEssai); AAutoriteClients: the
  // PEM file of the authority a client's certificate must be signed by (none required when empty).
  TServeurHttpsEssai(const std::filesystem::path& ADossier, bool AHttps, const std::filesystem::path& ADossierAutorite,
                      const std::filesystem::path& AAutoriteClients = {})
      : FDossier(ADossier) {
    std::filesystem::create_directories(FDossier);
    std::ofstream(FDossier / "passerelle.py") << CScriptPasserelle;
    const std::string Script = (FDossier / "passerelle.py").string();
    const std::string Dossier = FDossier.string();
    const std::string Certificat = AHttps ? (ADossierAutorite / "serveur.pem").string() : "";
    const std::string Cle = AHttps ? (ADossierAutorite / "serveur.key").string() : "";
    const std::string AutoriteClients = AAutoriteClients.string();
    const char* Arguments[] = {"python3",   Script.c_str(), Dossier.c_str(), Certificat.c_str(), Cle.c_str(),
                               AutoriteClients.c_str(), nullptr};
    // Its output goes nowhere: it holds none of the test's streams.
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
    const int Code = posix_spawnp(&FPid, "python3", &Actions, nullptr, const_cast<char* const*>(Arguments), environ);
    posix_spawn_file_actions_destroy(&Actions);
    if (Code != 0) throw std::runtime_error("python3");
    for (int I = 0; I < 1000 && !std::filesystem::exists(FDossier / "port"); ++I)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream(FDossier / "port") >> FPort;
    if (FPort == 0) throw std::runtime_error("service https de test : pas de port");
  }
  ~TServeurHttpsEssai() {
    kill(FPid, SIGTERM);
    int Statut = 0;
    waitpid(FPid, &Statut, 0);
  }
  TServeurHttpsEssai(const TServeurHttpsEssai&) = delete;
  TServeurHttpsEssai& operator=(const TServeurHttpsEssai&) = delete;

  int Port() const { return FPort; }
  void Repondre(const TBytes& AReponse) const {
    std::ofstream F(FDossier / "reponse", std::ios::binary);
    F.write(reinterpret_cast<const char*>(AReponse.data()), static_cast<std::streamsize>(AReponse.size()));
  }
  // The requests received so far.
  int NombreRequetes() const {
    int N = 0;
    while (std::filesystem::exists(FDossier / Nom("requete", N))) ++N;
    return N;
  }
  void RepondreStatut(int AStatut) const { std::ofstream(FDossier / "statut") << AStatut; }
  TBytes Requete(int AN) const { return Lire(Nom("requete", AN)); }
  // The request's header lines as received; the common name of the client's certificate.
  std::string Entetes(int AN) const { return Texte(Nom("entetes", AN)); }
  std::string CertificatClient(int AN) const { return Texte(Nom("client", AN)); }
  std::string Chemin(int AN) const { return Texte(Nom("chemin", AN)); }

 private:
  static std::string Nom(const char* APrefixe, int AN) {
    char T[32];
    std::snprintf(T, sizeof T, "%s%05d", APrefixe, AN);
    return T;
  }
  std::string Texte(const std::string& ANom) const {
    const TBytes T = Lire(ANom);
    return std::string(T.begin(), T.end());
  }
  TBytes Lire(const std::string& ANom) const {
    std::ifstream F(FDossier / ANom, std::ios::binary);
    std::stringstream S;
    S << F.rdbuf();
    const std::string T = S.str();
    return TBytes(T.begin(), T.end());
  }

  std::filesystem::path FDossier;
  pid_t FPid = 0;
  int FPort = 0;
};

}  // namespace qv::essai
