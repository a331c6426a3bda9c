/*
 * Sends HTTP requests through TClientHttp and TRequeteHttp to a server inside the test process,
 * then compares what the caller reads back with what the server received. The parameterised tests
 * run twice, once with a null wait object and once with a TAttenteTest, whose Attendre is called
 * while the transfer runs and whose Signaler marks its end. Wait object, client and request are
 * built in that order, and results are read after Executer. The last tests need no server: they
 * check refused parameters, the user agent and the texts of failures.
 */
#include "core/systeme/ClientHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/objets/ObjetInterfacable.h"
#include "tests/support/core/base/ServeurHttpEssai.h"
#include "core/base/Unicode.h"

namespace qv {
namespace {

using test::TRequeteRecue;
using test::TServeurHttpTest;


std::string Reponse(const std::string& AStatut, const std::string& ACorps, const std::string& AEntetes = "") {
  // Content-Length is computed from the body, so an empty or binary one is framed correctly.
  // AEntetes goes just before the blank line that ends the headers, so a header passed there must
  // bring its own "\r\n".
  return "HTTP/1.1 " + AStatut + "\r\nContent-Length: " + std::to_string(ACorps.size()) +
         "\r\nConnection: close\r\n" + AEntetes + "\r\n" + ACorps;
}

std::string Texte(const TBytes& AOctets) { return std::string(AOctets.begin(), AOctets.end()); }

TBytes Octets(std::string_view ATexte) { return TBytes(ATexte.begin(), ATexte.end()); }

// Waits on a condition variable until the transfer thread signals.
class TAttenteTest : public TObjetInterfacable, public IAttenteRetourAsynchrone {
  QV_INTERFACES(TObjetInterfacable, IAttenteRetourAsynchrone)
 public:
  TAttenteTest() : TObjetInterfacable(true) {}
  void Attendre() override {
    std::unique_lock<std::mutex> V(FVerrou);
    ++FAttentes;
    // With FLeverApres at 5, calls 1 to 4 wait and call 5 throws. The unwinding releases FVerrou,
    // so Signaler can still take it afterwards.
    if (FLeverApres > 0 && FAttentes >= FLeverApres) throw Exception(u"abandon demandé");
    // The wait gives up after 20 ms, so Attendre can return with no signal and its caller has to
    // call it again. The predicate keeps a signal sent before the wait from being lost.
    FSignal.wait_for(V, std::chrono::milliseconds(20), [this] { return FSignalements > 0; });
  }
  void Signaler() override {
    std::lock_guard<std::mutex> V(FVerrou);
    // The count is not reset between transfers. VerifierSignalement expects exactly 1, so it has
    // to be called after a single Executer on the wait object.
    ++FSignalements;
    FSignal.notify_all();
  }
  int Signalements() {
    std::lock_guard<std::mutex> V(FVerrou);
    return FSignalements;
  }

  // Number of the Attendre call that throws, counted from 1; 0 means that none does.
  int FLeverApres = 0;

 private:
  std::mutex FVerrou;
  std::condition_variable FSignal;
  int FAttentes = 0;
  int FSignalements = 0;
};

// The test server is reached directly even where the machine has a proxy configured.
void SansProxyLocal() { setenv("no_proxy", "127.0.0.1,localhost", 1); }

// Every behaviour runs in both modes.
class ClientHttp : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { SansProxyLocal(); }
  bool Asynchrone() const { return GetParam(); }
  // A null reference selects the synchronous mode. FAttente keeps hold of the object given to the
  // client, so that its signals can be counted after the transfer.
  TRef<IAttenteRetourAsynchrone> NouvelleAttente() {
    if (!Asynchrone()) return nullptr;
    FAttente = Creer<TAttenteTest>();
    return TRef<IAttenteRetourAsynchrone>(FAttente.get());
  }
  void VerifierSignalement() {
    if (Asynchrone()) {
      EXPECT_EQ(FAttente->Signalements(), 1);
    }
  }
  TRef<TAttenteTest> FAttente;
};

TEST_P(ClientHttp, GetReponseEnPlusieursMorceaux) {
  std::string Grand;
  // Growing numbers make the text differ from place to place, so a piece lost, repeated or out of
  // order shows in the comparison.
  for (int I = 0; Grand.size() < 100000; ++I) Grand += std::to_string(I) + ",";
  TServeurHttpTest Serveur([&](const TRequeteRecue&) {
    return Reponse("200 OK", Grand, "Content-Type: text/plain; charset=utf-8\r\n");
  });
  TClientHttp Client(NouvelleAttente(), u"127.0.0.1", Serveur.Port());
  TRequeteHttp Requete(Client, u"GET", u"/langues/module.md5?v=2", false);
  Requete.Executer();
  EXPECT_EQ(Texte(Requete.Reponse()), Grand);
  EXPECT_EQ(Requete.StatutReponse(), u"200");
  EXPECT_EQ(Requete.StrStatutReponse(), u"OK");
  EXPECT_EQ(Requete.TypeMimeReponse(), u"text/plain; charset=utf-8");
  VerifierSignalement();

  const auto Recues = Serveur.Recues();
  ASSERT_EQ(Recues.size(), 1u);
  EXPECT_EQ(Recues[0].Ligne, "GET /langues/module.md5?v=2 HTTP/1.1");
  EXPECT_EQ(Recues[0].Entete("User-Agent"), "core_systeme_tests");
  EXPECT_EQ(Recues[0].Entete("Accept"), "<absent>");
  EXPECT_EQ(Recues[0].Entete("Content-Length"), "<absent>");
  EXPECT_EQ(Recues[0].Corps, "");

  // The same request again gives the new response only.
  Requete.Executer();
  EXPECT_EQ(Requete.Reponse().size(), Grand.size());
}

TEST_P(ClientHttp, PostAvecEntetes) {
  TServeurHttpTest Serveur([](const TRequeteRecue& R) { return Reponse("201 Created", "recu:" + R.Corps); });
  TClientHttp Client(NouvelleAttente(), u"127.0.0.1", Serveur.Port());
  TRequeteHttp Requete(Client, u"POST", u"/export", false);
  // The explicit length keeps the zero byte inside the body: 2 + 1 + 10 + 1 + 2 = 16 bytes, the
  // last two being the UTF-8 form of "é".
  const std::string Corps("id\0entifiants \xC3\xA9", 16);
  Requete.Executer(Octets(Corps), u"Content-Type: application/octet-stream\r\nX-Essai: 1");
  EXPECT_EQ(Requete.StatutReponse(), u"201");
  EXPECT_EQ(Requete.StrStatutReponse(), u"Created");
  EXPECT_EQ(Requete.TypeMimeReponse(), u"");
  EXPECT_EQ(Texte(Requete.Reponse()), "recu:" + Corps);
  VerifierSignalement();

  const auto Recues = Serveur.Recues();
  ASSERT_EQ(Recues.size(), 1u);
  EXPECT_EQ(Recues[0].Ligne, "POST /export HTTP/1.1");
  EXPECT_EQ(Recues[0].Corps, Corps);
  EXPECT_EQ(Recues[0].Entete("Content-Length"), "16");
  EXPECT_EQ(Recues[0].Entete("Content-Type"), "application/octet-stream");
  EXPECT_EQ(Recues[0].Entete("X-Essai"), "1");
  // A client that sent "Expect: 100-continue" could hold back the body while waiting for an
  // interim answer, which this server's handler does not give.
  EXPECT_EQ(Recues[0].Entete("Expect"), "<absent>");
}

TEST_P(ClientHttp, CorpsVideEtStatutsDEchec) {
  TServeurHttpTest Serveur([](const TRequeteRecue& R) {
    return R.Ligne.starts_with("GET /vide") ? Reponse("200 OK", "") : Reponse("404 Not Found", "absent");
  });
  TClientHttp Client(NouvelleAttente(), u"127.0.0.1", Serveur.Port());
  TRequeteHttp Vide(Client, u"GET", u"/vide", false);
  Vide.Executer();
  EXPECT_TRUE(Vide.Reponse().empty());
  EXPECT_EQ(Vide.StatutReponse(), u"200");
  EXPECT_EQ(Vide.TypeMimeReponse(), u"");
  // A status other than success is no failure: the caller reads it.
  TRequeteHttp Absent(Client, u"GET", u"/inconnu", false);
  Absent.Executer();
  EXPECT_EQ(Absent.StatutReponse(), u"404");
  EXPECT_EQ(Absent.StrStatutReponse(), u"Not Found");
  EXPECT_EQ(Texte(Absent.Reponse()), "absent");
}

TEST_P(ClientHttp, ConnexionRefusee) {
  // A port bound but not listening refuses connections, and no one else can take it meanwhile.
  const int S = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t L = sizeof A;
  // The port is still 0 here, which asks the system for a free one; getsockname then writes the
  // number chosen into A.
  ASSERT_EQ(bind(S, reinterpret_cast<sockaddr*>(&A), sizeof A), 0);
  ASSERT_EQ(getsockname(S, reinterpret_cast<sockaddr*>(&A), &L), 0);

  TClientHttp Client(NouvelleAttente(), u"127.0.0.1", ntohs(A.sin_port));
  TRequeteHttp Requete(Client, u"GET", u"/", false);
  try {
    Requete.Executer();
    ADD_FAILURE();
  } catch (const EExceptionWinhttp& E) {
    EXPECT_EQ(E.Code(), 7u);  // could not connect
    EXPECT_TRUE(E.Message().starts_with(u"Échec de la requête http (0x00000007) : ")) << E.what();
  }
  // No answer came, so there is no status to read, not even a zero.
  EXPECT_EQ(Requete.StatutReponse(), u"");
  VerifierSignalement();
  close(S);
}

TEST_P(ClientHttp, ReponseTropGrandeRefusee) {
  TServeurHttpTest Serveur([](const TRequeteRecue&) { return Reponse("200 OK", std::string(50000, 'x')); });
  TClientHttp Client(NouvelleAttente(), u"127.0.0.1", Serveur.Port());
  TRequeteHttp Requete(Client, u"GET", u"/gros", false);
  Requete.SetTailleMaximaleReponse(10000);
  try {
    Requete.Executer();
    ADD_FAILURE();
  } catch (const EExceptionWinhttp& E) {
    EXPECT_TRUE(E.Message().ends_with(u" : La réponse http dépasse la taille maximale de 10000 octets.")) << E.what();
  }
  // The refused answer may leave a part of its body behind, but no more than the limit.
  EXPECT_LE(Requete.Reponse().size(), 10000u);
  // Exactly the bound is accepted.
  Requete.SetTailleMaximaleReponse(50000);
  // The same request object works again after its failure, once the limit is raised.
  Requete.Executer();
  EXPECT_EQ(Requete.Reponse().size(), 50000u);
}

TEST_P(ClientHttp, CibleEncodee) {
  TServeurHttpTest Serveur([](const TRequeteRecue&) { return Reponse("200 OK", ""); });
  TClientHttp Client(NouvelleAttente(), u"127.0.0.1", Serveur.Port());
  // Spaces, line ends and non-ASCII characters cannot leave the request line; "%" is kept.
  TRequeteHttp Requete(Client, u"GET", u"dossier/é t\r\nX-Injecte: 1?q=a%20b#f", false);
  // Header lines may be separated by a bare line feed as well as by "\r\n".
  Requete.Executer({}, u"X-Un: 1\nX-Deux: 2");
  const auto Recues = Serveur.Recues();
  ASSERT_EQ(Recues.size(), 1u);
  // A leading "/" is added, "é" becomes %C3%A9, the space %20, the line end %0D%0A and "#" %23.
  // The "%20" already present is not encoded a second time, and the first "?" still opens the
  // query.
  EXPECT_EQ(Recues[0].Ligne, "GET /dossier/%C3%A9%20t%0D%0AX-Injecte:%201?q=a%20b%23f HTTP/1.1");
  EXPECT_EQ(Recues[0].Entete("X-Injecte"), "<absent>");
  EXPECT_EQ(Recues[0].Entete("X-Un"), "1");
  EXPECT_EQ(Recues[0].Entete("X-Deux"), "2");
}

INSTANTIATE_TEST_SUITE_P(Modes, ClientHttp, ::testing::Values(false, true),
                         [](const auto& AInfo) { return AInfo.param ? "Asynchrone" : "Synchrone"; });

// An exception from Attendre abandons the transfer: the server never answers, yet Executer
// returns with that exception and no thread is left behind.
TEST(ClientHttpAsynchrone, AttendreQuiLeveAbandonne) {
  SansProxyLocal();
  std::mutex Verrou;
  std::condition_variable Fin;
  bool Fini = false;
  // The handler holds Verrou, Fin and Fini by reference. They are declared before Serveur, and so
  // destroyed after it.
  TServeurHttpTest Serveur([&](const TRequeteRecue&) {
    std::unique_lock<std::mutex> V(Verrou);
    Fin.wait(V, [&] { return Fini; });
    return std::string();
  });
  TRef<TAttenteTest> Attente = Creer<TAttenteTest>();
  // Four waits of about 20 ms pass before the fifth call throws, so the transfer is under way when
  // it is abandoned.
  Attente->FLeverApres = 5;
  TClientHttp Client(TRef<IAttenteRetourAsynchrone>(Attente.get()), u"127.0.0.1", Serveur.Port());
  TRequeteHttp Requete(Client, u"GET", u"/lent", false);
  try {
    Requete.Executer();
    // ADD_FAILURE does not leave the function, so the handler below is still released when the
    // test fails.
    ADD_FAILURE();
  } catch (const EExceptionWinhttp&) {
    // The caller must get the exception of Attendre itself, not one turned into a transport error.
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"abandon demandé");
  }
  EXPECT_EQ(Attente->Signalements(), 1);  // the transfer ended before Executer returned
  {
    // Without this release the handler would wait for ever, as nothing else sets Fini.
    std::lock_guard<std::mutex> V(Verrou);
    Fini = true;
  }
  Fin.notify_all();
}

TEST(ClientHttpParametres, ServeursEtMethodesRefuses) {
  // These names are empty, leave a bracket open, or hold a character that would end the host or
  // start another part of the address or request.
  for (const char16_t* Serveur : {u"", u"hote/chemin", u"a@b", u"hote?x", u"hote#x", u"ho te", u"h\r\nX: 1", u"[::1"}) {
    EXPECT_THROW(TClientHttp(nullptr, Serveur, 80), EExceptionWinhttp) << StringVersUtf8(Serveur);
  }
  TClientHttp V6(nullptr, u"::1", 8080);
  // A bare IPv6 address gets brackets, without which its colons could not be told from the one
  // before the port.
  EXPECT_EQ(V6.Serveur(), "[::1]");
  TClientHttp Nom(nullptr, u"mises-a-jour.exemple.fr", 0);
  // A space or line end in the method would change the shape of the request line.
  for (const char16_t* Methode : {u"", u"GET /x", u"G\r\nET"})
    EXPECT_THROW(TRequeteHttp(Nom, Methode, u"/", false), EExceptionWinhttp) << StringVersUtf8(Methode);
}

TEST(ClientHttpParametres, AgentUtilisateurDuNomDeProgramme) {
  EXPECT_EQ(TSingletonSessionWinHttp::AgentUtilisateurDe(u"/opt/quorvale/server.exe"), u"server");
  EXPECT_EQ(TSingletonSessionWinHttp::AgentUtilisateurDe(u"C:\\Programmes\\Quorvale\\server.exe"), u"server");
  EXPECT_EQ(TSingletonSessionWinHttp::AgentUtilisateurDe(u"server"), u"server");
  // The dot of "v1.2" belongs to a folder: the extension is looked for in the last part of the
  // path.
  EXPECT_EQ(TSingletonSessionWinHttp::AgentUtilisateurDe(u"/srv/v1.2/serveur"), u"serveur");
}

TEST(ClientHttpParametres, MessagesDEchec) {
  EXPECT_EQ(EExceptionWinhttp(0).Message(), u"Échec de la requête http");
  // An empty reason is replaced by a default one, and the code is padded to eight upper-case
  // digits: 0x1A gives 0x0000001A.
  EXPECT_EQ(EExceptionWinhttp(0x1A, u"").Message(), u"Échec de la requête http (0x0000001A) : Erreur non précisée.");
  EXPECT_EQ(EExceptionWinhttp(6, u"hôte inconnu").Message(), u"Échec de la requête http (0x00000006) : hôte inconnu");
}

}  // namespace
}  // namespace qv
