// The server on 127.0.0.1 driven by raw sockets and libcurl in a client thread while the test's
// thread runs the event loop, as the program's main thread does.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <cerrno>
#include <future>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC defines the macro above, while Clang answers through __has_feature. That test sits in a
// nested condition because a preprocessor without __has_feature could not parse the call.
#define QV_ESSAI_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_ESSAI_ASAN 1
#endif
#endif
#ifdef QV_ESSAI_ASAN
// Provided by the AddressSanitizer runtime, which replaces malloc and so leaves mallinfo2 with
// nothing useful to report.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "http/CompresseurHttp.h"
#include "http/TraitementRequeteConsultationJournalHttp.h"
#include "tests/http/AideHttp.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

// A handler whose reply is a function given by the test, with a count of its calls.
class TTraitementTexte : public TTraitementRequeteHttp {
 public:
  TTraitementTexte(std::function<void(TQvConnexionHttp&, TReponseHttp&)> AComposer) : Composer(std::move(AComposer)) {}
  void ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) override {
    // Counted before composing, so a call that throws counts as well.
    ++Appels;
    Composer(AConnexion, AReponse);
  }
  std::function<void(TQvConnexionHttp&, TReponseHttp&)> Composer;
  Integer Appels = 0;
};

// Gives exactly ATaille bytes: whole numbered lines until the size is reached, then a cut, perhaps
// inside the last line. The same size gives the same text, so expected pages can be rebuilt
// instead of stored.
std::string Page(size_t ATaille) {
  std::string P;
  for (size_t I = 0; P.size() < ATaille; ++I) P += "<p>Ligne " + std::to_string(I) + " du cahier de textes</p>\n";
  P.resize(ATaille);
  return P;
}

// The bytes the process holds on its heap.
size_t OctetsAlloues() {
#ifdef QV_ESSAI_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 I = mallinfo2();
  // Large blocks get their own mapping and appear only in hblkhd; without it a big body buffer
  // would go unnoticed.
  return I.uordblks + I.hblkhd;
#endif
}

// The body starts after the first blank line, whose CR LF CR LF takes 4 bytes. A reply without one
// gives an empty string.
std::string Corps(const std::string& AReponse) {
  const size_t P = AReponse.find("\r\n\r\n");
  return P == std::string::npos ? std::string() : AReponse.substr(P + 4);
}

// Each test gets its own running server, with fixed routes, a journal that records events and a
// steady clock the test moves by hand. The server advances only while the test's thread pumps the
// event loop, so a blocking client read belongs in Client.
class ServeurHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    // Installed before the server is created, so that the instants it notes come from this clock.
    // Time then stands still until AvancerStable is called.
    FHorlogePrecedente = DefinirHorlogeStable([this] { return TInstantStable(std::chrono::nanoseconds(FStable.load())); });
    FStable = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    S = TQvServeurHttp::Creer();
    S->Addr = u"127.0.0.1";
    S->GestionnaireJournaux().AjouterJournal(TRef<IJournalHttp>(J.get()));
    auto& A = S->Aiguilleur();
    // Registered without a leading slash and requested below as /log.html and /Log.HTML: neither
    // the slash nor the case matters to the match.
    A.AjouterLien(GRH_Get, u"log.html", Texte([](auto&, TReponseHttp& R) { R.Corps = u"journal"; }));
    // Leaves the body empty, which the Content-Length: 0 cases need.
    A.AjouterLien(GRH_Get, u"/vide", Texte([](auto&, TReponseHttp&) {}));
    A.AjouterLien(GRH_Get, u"/page", Texte([](auto&, TReponseHttp& R) { R.Corps = Utf8VersString(Page(65536)); }));
    A.AjouterLien(GRH_Get, u"/panne", Texte([](auto&, TReponseHttp& R) {
      // The body is set before the throw, so the failure meets a half-composed response.
      R.Corps = u"partiel";
      throw Exception(u"base fermée");
    }));
    A.AjouterLien(GRH_Get, u"/panne-bibliotheque", Texte([](auto&, TReponseHttp&) {
      throw std::out_of_range("basic_string::substr: __pos (which is 2) > this->size() (which is 1)");
    }));
    auto Poste = Texte([](TQvConnexionHttp& C, TReponseHttp& R) { R.Corps = Utf8VersString(std::to_string(C.DonneesRecues.size())); });
    // The address is taken before the handler moves into the route, which then owns it; the
    // pointer is usable as long as the server lives.
    FPoste = Poste.get();
    A.AjouterLien(GRH_Post, u"/poste", std::move(Poste));
    S->GestionnaireCompresseurs().AjouterCompresseur(TRef<ICompresseurHttp>(Construire<TZCompresseurHttp>()));
    S->GestionnaireCompresseurs().SetActif(true);
    S->Start();
    // Read after Start, since the port is known once the socket is bound.
    FPort = S->PortLie();
  }
  void TearDown() override {
    // The server goes first, then the loop handles what its destruction left queued. The clock is
    // restored last because its function captures this fixture.
    S.reset();
    Application().ProcessMessages();
    DefinirHorlogeStable(FHorlogePrecedente);
  }
  static std::unique_ptr<TTraitementTexte> Texte(std::function<void(TQvConnexionHttp&, TReponseHttp&)> AComposer) {
    return std::make_unique<TTraitementTexte>(std::move(AComposer));
  }
  // The event loop runs until the client's work is done.
  template <class F>
  auto Client(F AAction) {
    // The action runs in another thread. On this one, a read would wait for a reply that the
    // stopped loop could not produce.
    return AvecBoucle(std::move(AAction));
  }
  // One turn handles a message or, when none is ready, sleeps 1 ms: 50 idle turns leave about 50
  // ms for socket data to arrive.
  void Pomper(int ATours = 50) {
    for (int I = 0; I < ATours; ++I)
      if (!Application().ProcessMessage()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Moves the test's clock without waiting; time-outs take effect when the loop next runs.
  void AvancerStable(std::chrono::seconds ADuree) {
    FStable += std::chrono::duration_cast<std::chrono::nanoseconds>(ADuree).count();
  }
  // Advances the steady clock by ADuree at a time, the loop run in between, until the client
  // sees the connection closed (false when it stays open after 20 steps).
  bool FermeeApres(TClientBrut& AClient, std::chrono::seconds ADuree) {
    std::atomic<bool> Fini{false};
    // The async policy forces a real thread; a deferred call would not start before get, and Fini
    // would stay false.
    auto Futur = std::async(std::launch::async, [&] {
      const bool F = AClient.Fermee();
      Fini = true;
      return F;
    });
    for (int Pas = 0; Pas < 20 && !Fini; ++Pas) {
      // Data already sent is handled at the old time, then the clock moves, then the loop acts on
      // the new time.
      Pomper(20);
      AvancerStable(ADuree);
      Pomper(20);
    }
    while (Futur.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) Pomper(1);
    // Reached with the result ready: the loop was pumped until Fermee returned, as waiting here
    // with the loop stopped could block both sides.
    return Futur.get();
  }

  std::atomic<int64_t> FStable{0};
  THorlogeStable FHorlogePrecedente;
  // Declared before the server, so the journal outlives it.
  std::unique_ptr<TJournalEssai> J = std::make_unique<TJournalEssai>();
  std::unique_ptr<TQvServeurHttp> S;
  TTraitementTexte* FPoste = nullptr;
  Word FPort = 0;
};

// Requests on the wire: the status line, the headers and what becomes of the connection.
TEST_F(ServeurHttp, Requetes) {
  // Sent after each reply that should keep its connection; getting "journal" back proves that it
  // did.
  const std::string Suivante = "GET /log.html HTTP/1.1\r\nConnection: keep-alive\r\n\r\n";
  // Malformed requests are answered in HTTP/1.0 with 400 and closed, and "HTTP/1.10" counts as
  // malformed. A POST needs a Content-Length: without it, or with chunked coding, the answer is
  // 411. An unknown path keeps the connection for a GET but closes it for a POST, whose unread
  // body could otherwise pass for the next request.
  struct {
    const char* Nom;
    std::string Requete;
    std::string Entete;  // the whole header (to its blank line), or its start, or "start...line"
    std::string CorpsAttendu;
    bool Gardee;
  } const Cas[] = {
      {"keep-alive 1.1", "GET /Log.HTML HTTP/1.1\r\nHost: x\r\nConnection: keep-alive\r\n\r\n",
       "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=UTF-8\r\nContent-Length: 7\r\nPragma: no-cache\r\n"
       "Cache-Control: no-cache\r\nConnection: Keep-Alive\r\n\r\n",
       "journal", true},
      {"1.1 sans Connection", "GET /log.html HTTP/1.1\r\n\r\n", "HTTP/1.1 200 OK\r\n...Connection: Close\r\n", "journal", false},
      {"1.0 keep-alive", "GET /log.html HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", "HTTP/1.0 200 OK\r\n...Connection: Keep-Alive\r\n", "journal", true},
      {"1.1 close", "GET /log.html HTTP/1.1\r\nConnection: close\r\n\r\n", "HTTP/1.1 200 OK\r\n...Connection: Close\r\n", "journal", false},
      {"HEAD", "HEAD /log.html HTTP/1.1\r\nConnection: keep-alive\r\n\r\n",
       "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=UTF-8\r\nContent-Length: 7\r\nPragma: no-cache\r\n"
       "Cache-Control: no-cache\r\nConnection: Keep-Alive\r\n\r\n",
       "", true},
      {"corps vide", "GET /vide HTTP/1.1\r\nConnection: keep-alive\r\n\r\n",
       "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nPragma: no-cache\r\nCache-Control: no-cache\r\nConnection: Keep-Alive\r\n\r\n", "", true},
      {"inconnu", "GET /rien HTTP/1.1\r\nConnection: keep-alive\r\n\r\n", "HTTP/1.1 404 Not Found\r\nContent-Type: text/html; charset=UTF-8\r\n", "", true},
      {"méthode", "PUT /log.html HTTP/1.1\r\nConnection: keep-alive\r\n\r\n",
       "HTTP/1.1 501 Unimplemented\r\nContent-Type: text/plain\r\nContent-Length: 17\r\n\r\n", "501 Unimplemented", false},
      {"POST sans route", "POST /ailleurs HTTP/1.1\r\nConnection: keep-alive\r\nContent-Length: 100\r\n\r\n",
       "HTTP/1.1 404 Not Found\r\n...Connection: Close\r\n", "", false},
      {"POST", "POST /poste HTTP/1.1\r\nConnection: keep-alive\r\nContent-Length: 5\r\n\r\nabcde", "HTTP/1.1 200 OK\r\n", "5", true},
      {"POST vide", "POST /poste HTTP/1.1\r\nConnection: keep-alive\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 200 OK\r\n", "0", true},
      {"sans version", "GET /log.html\r\n\r\n", "HTTP/1.0 400 Bad Request\r\n...Connection: Close\r\n", "", false},
      {"version longue", "GET /log.html HTTP/1.10\r\n\r\n", "HTTP/1.0 400 Bad Request\r\n", "", false},
      {"longueur non numérique", "POST /poste HTTP/1.1\r\nContent-Length: 12a\r\n\r\n", "HTTP/1.0 400 Bad Request\r\n", "", false},
      {"ligne d'en-tête", "GET /log.html HTTP/1.1\r\nsans deux-points\r\n\r\n", "HTTP/1.0 400 Bad Request\r\n", "", false},
      {"POST sans longueur", "POST /poste HTTP/1.1\r\nConnection: keep-alive\r\n\r\n", "HTTP/1.1 411 Length Required\r\n...Connection: Close\r\n", "", false},
      {"POST découpé", "POST /poste HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nabcde\r\n0\r\n\r\n", "HTTP/1.1 411 Length Required\r\n", "", false},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // A reply to HEAD announces 7 bytes and sends none, so Lire has to be told not to wait for
    // them.
    const bool Head = C.Requete.rfind("HEAD", 0) == 0;
    const auto [Reponse, Apres] = Client([&] {
      TClientBrut Cl(FPort);
      Cl.Envoyer(C.Requete);
      std::string R = Cl.Lire(Head);
      std::string A;
      if (C.Gardee) {
        Cl.Envoyer(Suivante);
        A = Cl.Lire();
      } else {
        A = Cl.Fermee() ? "fermée" : "ouverte";
      }
      return std::make_pair(R, A);
    });
    // In "HTTP/1.1 200 OK\r\n...Connection: Close\r\n" the part before the dots must open the
    // reply, and the part after them may stand anywhere in it.
    const size_t Points = C.Entete.find("...");
    if (Points == std::string::npos) {
      // An expected text ending in a blank line is compared with the complete header, so an extra
      // field fails; any other is compared as a beginning.
      EXPECT_EQ(Reponse.substr(0, C.Entete.ends_with("\r\n\r\n") ? Reponse.find("\r\n\r\n") + 4 : C.Entete.size()), C.Entete);
    } else {
      EXPECT_EQ(Reponse.substr(0, Points), C.Entete.substr(0, Points));
      EXPECT_NE(Reponse.find(C.Entete.substr(Points + 3)), std::string::npos) << Reponse;
    }
    // An empty expected body means that it is not compared, as for the 404 and 400 pages.
    if (!C.CorpsAttendu.empty()) {
      EXPECT_EQ(Corps(Reponse), C.CorpsAttendu);
    }
    EXPECT_EQ(C.Gardee ? Corps(Apres) : Apres, C.Gardee ? "journal" : "fermée");
  }
  // The clients are gone, but the server learns of it through the loop, so the count is read after
  // pumping.
  Pomper();
  EXPECT_EQ(S->NombreConnexions(), 0);
}

// Fixes the exact page sent for a request line without a version, which is refused before any
// handler is reached.
TEST_F(ServeurHttp, PageDErreur) {
  const std::string R = Client([&] {
    TClientBrut Cl(FPort);
    Cl.Envoyer("GET /log.html\r\n\r\n");
    return Cl.Lire();
  });
  EXPECT_EQ(Corps(R), "<HTML><HEAD><TITLE>Bad Request</TITLE></HEAD><BODY><H1>Bad Request</H1>The HTTP request could not be "
                      "understood by the server due to malformed syntax.<P></BODY></HTML>");
}

// A handler that raises: 500 with its message, and the connection's follow-up joins the two
// failures of one connection.
TEST_F(ServeurHttp, Panne) {
  const auto Reponses = Client([&] {
    TClientBrut Cl(FPort);
    // Both requests leave in one write, so the second reply also shows that a failure neither
    // closes the connection nor loses the bytes already received.
    Cl.Envoyer("GET /panne HTTP/1.1\r\nConnection: keep-alive\r\n\r\nGET /panne HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
    std::string Premiere = Cl.Lire();
    return std::make_pair(Premiere, Cl.Lire());
  });
  // The 35 characters include the CR, so nothing may follow the phrase on the status line.
  EXPECT_EQ(Reponses.first.substr(0, 35), "HTTP/1.1 500 Internal Server Error\r");
  // Converted first because é takes two bytes in UTF-8, and the size below counts bytes.
  const std::string Message = StringVersUtf8(u"<BR>base fermée<P></BODY></HTML>");
  EXPECT_EQ(Corps(Reponses.second).substr(Corps(Reponses.second).size() - Message.size()), Message);
  ASSERT_EQ(J->Suivis.size(), 2u);
  // The failure text is the fourth quoted field. It belongs to the connection rather than the
  // request, so the second entry repeats the first message before its own.
  EXPECT_EQ(J->Suivis[0], u"\"\", \"\", \"\", \"base fermée\"");
  EXPECT_EQ(J->Suivis[1], u"\"\", \"\", \"\", \"base fermée<br>base fermée\"");
}

// Another library's exception is a 500 too, and its text stays in the traces.
TEST_F(ServeurHttp, PanneDUneBibliotheque) {
  const std::string R = Client([&] {
    TClientBrut Cl(FPort);
    Cl.Envoyer("GET /panne-bibliotheque HTTP/1.1\r\n\r\n");
    return Cl.Lire();
  });
  EXPECT_EQ(R.substr(0, R.find("\r\n")), "HTTP/1.1 500 Internal Server Error");
  // No part of the library's text may reach the client; the next check finds it in the journal
  // instead.
  EXPECT_EQ(R.find("substr"), std::string::npos) << R;
  EXPECT_NE(std::find_if(J->Messages.begin(), J->Messages.end(),
                         [](const String& M) { return M.find(u"basic_string::substr") != String::npos; }),
            J->Messages.end());
}

// A declared length bounds the body but is not held ahead of it: 150 MB announced and 4 kB sent
// hold about what came; a body of 3 MB sent whole arrives whole.
TEST_F(ServeurHttp, CorpsTenuALaMesureDeSonArrivee) {
  {
    TClientBrut Cl(FPort);
    // Lets the server accept first, so that the connection's own memory is counted in the starting
    // figure.
    Pomper();
    const size_t Avant = OctetsAlloues();
    // 157286400 is 150 times 1024 times 1024. Sending from this thread works because the kernel
    // buffers these few kilobytes.
    Cl.Envoyer("POST /poste HTTP/1.1\r\nContent-Length: 157286400\r\n\r\n" + std::string(4096, 'a'));
    // Waits for the header event, for 2000 turns at most; the pumping after it gives the body
    // bytes time to be stored.
    for (int I = 0; I < 2000 && J->Nombre(GEH_EnteteRequete) == 0; ++I) Pomper(1);
    Pomper();
    ASSERT_EQ(J->Nombre(GEH_EnteteRequete), 1);
    const size_t Apres = OctetsAlloues();
    // The 16 MiB margin absorbs unrelated allocations and is still far below the 150 announced.
    EXPECT_LT(Apres, Avant + (16u << 20)) << "held: " << (Apres - Avant);
  }
  // The client has closed in mid-body. That request adds nothing to the recorded bodies, which is
  // why a single one is expected below.
  Pomper();
  std::string Grand(3000000, '\0');
  // A period of 23 letters does not divide block sizes that are powers of two, so a lost, repeated
  // or swapped block changes the text.
  for (size_t I = 0; I < Grand.size(); ++I) Grand[I] = static_cast<char>('a' + I % 23);
  const std::string R = Client([&] {
    TClientBrut Cl(FPort);
    Cl.Envoyer("POST /poste HTTP/1.1\r\nContent-Length: 3000000\r\n\r\n" + Grand);
    return Cl.Lire();
  });
  EXPECT_EQ(Corps(R), "3000000");
  ASSERT_EQ(J->Corps.size(), 1u);
  // Compared as a plain condition: on failure EXPECT_EQ would try to print the containers.
  EXPECT_TRUE(J->Corps[0] == TBytes(Grand.begin(), Grand.end()));
}

// A body in three packets reaches its handler once, whole; bytes after it are the next request.
TEST_F(ServeurHttp, CorpsEnPlusieursPaquets) {
  TClientBrut Cl(FPort);
  Cl.Envoyer("POST /poste HTTP/1.1\r\nConnection: keep-alive\r\nContent-Length: 9\r\n\r\nabc");
  // Pumping between sends makes the server read each piece on its own rather than all at once.
  Pomper();
  Cl.Envoyer("def");
  Pomper();
  // Six of the nine bytes are in, so the handler must not have run.
  EXPECT_EQ(FPoste->Appels, 0);
  // The last three bytes and the next request share one send; the server has to cut exactly at the
  // ninth byte.
  Cl.Envoyer("ghiGET /log.html HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
  const auto R = Client([&] {
    std::string Premiere = Cl.Lire();
    return std::make_pair(Premiere, Cl.Lire());
  });
  EXPECT_EQ(Corps(R.first), "9");
  EXPECT_EQ(Corps(R.second), "journal");
  EXPECT_EQ(FPoste->Appels, 1);
  ASSERT_EQ(J->Corps.size(), 1u);
  EXPECT_EQ(J->Corps[0], (TBytes{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'}));
  EXPECT_EQ(J->Nombre(GEH_EnteteRequete), 2);
  EXPECT_EQ(J->Nombre(GEH_Reponse), 2);
  // Three lines for the POST and two for the GET; blank lines are not counted.
  EXPECT_EQ(J->Nombre(GEH_LigneEnteteLue), 5);  // each request line and header line
}

// A declared body above the limit is refused before it is read.
TEST_F(ServeurHttp, CorpsTropGrand) {
  S->TailleMaxCorps = 1000;
  const auto [R, Fermee] = Client([&] {
    TClientBrut Cl(FPort);
    // One byte over the limit and no body at all: a reply can come only from the declared length.
    Cl.Envoyer("POST /poste HTTP/1.1\r\nConnection: keep-alive\r\nContent-Length: 1001\r\n\r\n");
    std::string Rep = Cl.Lire();
    return std::make_pair(Rep, Cl.Fermee());
  });
  EXPECT_EQ(R.substr(0, R.find("\r\n")), "HTTP/1.1 413 Request Entity Too Large");
  EXPECT_TRUE(Fermee);
  EXPECT_EQ(FPoste->Appels, 0);
}

// A header beyond the limit: 400 and closed, never more than the limit held.
TEST_F(ServeurHttp, EnteteTropGrand) {
  S->TailleMaxEntete = 4096;
  const std::string R = Client([&] {
    TClientBrut Cl(FPort);
    // The X-Long line alone exceeds 4096 bytes. The refusal is written in HTTP/1.0 although the
    // request line said 1.1.
    Cl.Envoyer("GET /log.html HTTP/1.1\r\nX-Long: " + std::string(8000, 'a') + "\r\n\r\n");
    return Cl.Lire();
  });
  EXPECT_EQ(R.substr(0, R.find("\r\n")), "HTTP/1.0 400 Bad Request");
}

// A request still incomplete after the time-out is closed even when its bytes trickle in.
TEST_F(ServeurHttp, RequeteIncompleteFermee) {
  TClientBrut Cl(FPort);
  Cl.Envoyer("GET /log.html HTTP/1.1\r\n");
  // Adds 32 s in four steps, each followed by one more header line. The blank line that would
  // complete the request is never sent.
  for (int I = 0; I < 4; ++I) {
    Pomper();
    AvancerStable(std::chrono::seconds(8));  // traffic every 8 s: the keep-alive limit never applies
    Cl.Envoyer("X-Lent: 1\r\n");
  }
  EXPECT_TRUE(FermeeApres(Cl, std::chrono::seconds(8)));
  // The journal's message tells this closing apart from one for inactivity.
  EXPECT_NE(std::find_if(J->Messages.begin(), J->Messages.end(),
                         [](const String& M) { return M.find(u"requête incomplète") != String::npos; }),
            J->Messages.end());
}

// A kept connection is closed after 10 s without traffic, not before.
TEST_F(ServeurHttp, KeepAliveInactifFerme) {
  TClientBrut Cl(FPort);
  Cl.Envoyer("GET /log.html HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
  EXPECT_EQ(Corps(Client([&] { return Cl.Lire(); })), "journal");
  // One second short of the limit: the next request must still be answered, and its traffic starts
  // the count again.
  AvancerStable(std::chrono::seconds(9));
  Pomper();
  Cl.Envoyer("GET /log.html HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
  EXPECT_EQ(Corps(Client([&] { return Cl.Lire(); })), "journal");
  // A single step of 11 s is past the limit.
  EXPECT_TRUE(FermeeApres(Cl, std::chrono::seconds(11)));
  EXPECT_EQ(S->NombreConnexions(), 0);
}

// On a new connection, more than 20 s after the last check, a connection never active for more
// than 61 s is closed, one active lately is kept.
TEST_F(ServeurHttp, ConnexionsInactivesFermeesALaConnexion) {
  // This check runs on the date clock. The steady clock does not move here, so the 10 s inactivity
  // limit cannot close anything and confuse the result.
  TDateTime Maintenant = EncodeDateTime(2026, 9, 1, 8, 0, 0, 0);
  // Captures the local variable by reference, so moving time is a plain addition; the former clock
  // must be back before the variable goes out of scope.
  const THorloge Avant = DefinirHorloge([&Maintenant] { return Maintenant; });
  S->DateDerniereVerification = Maintenant;
  // TDateTime counts in days, and a day has 86400 seconds.
  const auto Secondes = [](int N) { return N / 86400.0; };
  TClientBrut Muette(FPort);
  // The server must accept the silent connection now, at 8:00:00, for its age to be right later.
  Pomper();
  Maintenant += Secondes(40);
  TClientBrut Active(FPort);  // this connection's arrival checks: 40 s is not enough yet
  Active.Envoyer("GET /log.html HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
  EXPECT_EQ(Corps(Client([&] { return Active.Lire(); })), "journal");
  EXPECT_EQ(S->NombreConnexions(), 2);
  Maintenant += Secondes(22);  // 62 s; 22 s since the last check
  // Its arrival starts the check: the silent connection is 62 s old and goes, while the active one
  // last spoke 22 s ago and stays.
  TClientBrut Nouvelle(FPort);
  EXPECT_TRUE(Client([&] { return Muette.Fermee(); }));
  Active.Envoyer("GET /log.html HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
  EXPECT_EQ(Corps(Client([&] { return Active.Lire(); })), "journal");
  // The active connection and the new one.
  EXPECT_EQ(S->NombreConnexions(), 2);
  DefinirHorloge(Avant);
}

// The coding chosen from Accept-Encoding and the user agent.
TEST_F(ServeurHttp, Compression) {
  const std::string Attendu = Page(65536);
  // The registered compressor offers deflate, so "gzip" alone gets plain text and "*" gets
  // deflate. A higher weight for identity wins over deflate, and refusing identity with nothing
  // else accepted gives 406. The old MSIE and Safari agents get plain text in spite of their
  // header, and an empty body is not coded.
  struct {
    const char* AcceptEncoding;  // nullptr: no header
    const char* UserAgent;
    const char* Chemin;
    const char* Statut;
    const char* Codage;  // nullptr: none
  } const Cas[] = {
      {"gzip, deflate", "Mozilla/5.0 Firefox/115.0", "/page", "200 OK", "deflate"},
      {"gzip, deflate", "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)", "/page", "200 OK", nullptr},
      {"gzip, deflate", "Mozilla/5.0 Version/4.0 Safari/530", "/page", "200 OK", nullptr},
      {"deflate;q=0.5, identity", "x", "/page", "200 OK", nullptr},
      {"identity;q=0", "x", "/page", "406 Not Acceptable", nullptr},
      {"*", "x", "/page", "200 OK", "deflate"},
      {"gzip", "x", "/page", "200 OK", nullptr},
      {nullptr, "x", "/page", "200 OK", nullptr},
      {"deflate", "x", "/vide", "200 OK", nullptr},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.AcceptEncoding ? C.AcceptEncoding : "(none)");
    const std::string R = Client([&] {
      TClientBrut Cl(FPort);
      Cl.Envoyer(std::string("GET ") + C.Chemin + " HTTP/1.1\r\n" +
                 (C.AcceptEncoding ? std::string("Accept-Encoding: ") + C.AcceptEncoding + "\r\n" : "") +
                 "User-Agent: " + C.UserAgent + "\r\n\r\n");
      return Cl.Lire();
    });
    // Skips the 9 characters of "HTTP/1.1 " and stops at the end of the line.
    EXPECT_EQ(R.substr(9, R.find("\r\n") - 9), C.Statut);
    const std::string Entete = R.substr(0, R.find("\r\n\r\n"));
    const size_t P = Entete.find("Content-Encoding: ");
    if (C.Codage) {
      ASSERT_NE(P, std::string::npos);
      // Takes everything after the 18 characters of the field name, so the coding must also be the
      // last field of the header.
      EXPECT_EQ(Entete.substr(P + 18), C.Codage);
      EXPECT_EQ(Inflater(Corps(R)), Attendu);
    } else {
      EXPECT_EQ(P, std::string::npos);
      const bool Refus = std::string(C.Statut) == "406 Not Acceptable";
      const bool Vide = std::string(C.Chemin) == "/vide";
      EXPECT_EQ(Corps(R), Refus || Vide ? std::string() : Attendu);
      if (Refus || Vide) {
        // Without a body the length is still announced, so a client does not wait for more.
        EXPECT_NE(Entete.find("Content-Length: 0"), std::string::npos);
      }
    }
  }
}

// libcurl, a common client: a deflated page decoded, a 404, on one kept connection.
TEST_F(ServeurHttp, Curl) {
  struct TResultat {
    long Code1, Code2, Connexions;
    std::string Corps1;
  };
  const TResultat R = Client([&] {
    TResultat Res{};
    CURL* H = curl_easy_init();
    std::string Url = "http://127.0.0.1:" + std::to_string(FPort) + "/page";
    // libcurl is given the address of this pointer, so the second transfer can write elsewhere
    // without setting the option again.
    std::string* Cible = &Res.Corps1;
    curl_easy_setopt(H, CURLOPT_URL, Url.c_str());
    // Sends the Accept-Encoding header and makes libcurl decode the reply, so the stored body is
    // plain text.
    curl_easy_setopt(H, CURLOPT_ACCEPT_ENCODING, "deflate");
    // Needed although HTTP/1.1 connections persist by default: this server closes when the header
    // is missing.
    curl_slist* EnTetes = curl_slist_append(nullptr, "Connection: keep-alive");
    curl_easy_setopt(H, CURLOPT_HTTPHEADER, EnTetes);
    curl_easy_setopt(H, CURLOPT_WRITEDATA, &Cible);
    // The plus sign turns the lambda into a function pointer; curl_easy_setopt is variadic and
    // would not convert it.
    curl_easy_setopt(H, CURLOPT_WRITEFUNCTION, +[](char* P, size_t T, size_t N, void* U) {
      (*static_cast<std::string**>(U))->append(P, T * N);
      // Any other count makes libcurl abort the transfer.
      return T * N;
    });
    curl_easy_perform(H);
    curl_easy_getinfo(H, CURLINFO_RESPONSE_CODE, &Res.Code1);
    std::string Ignore;
    Cible = &Ignore;
    Url = "http://127.0.0.1:" + std::to_string(FPort) + "/absente";
    // Set again because libcurl keeps its own copy of the string.
    curl_easy_setopt(H, CURLOPT_URL, Url.c_str());
    curl_easy_perform(H);
    curl_easy_getinfo(H, CURLINFO_RESPONSE_CODE, &Res.Code2);
    // Counts the connections opened by the latest transfer alone, so 0 means reuse.
    curl_easy_getinfo(H, CURLINFO_NUM_CONNECTS, &Res.Connexions);
    curl_easy_cleanup(H);
    // The handle refers to this list, so it is freed after the handle.
    curl_slist_free_all(EnTetes);
    return Res;
  });
  EXPECT_EQ(R.Code1, 200);
  EXPECT_EQ(R.Corps1, Page(65536));
  EXPECT_EQ(R.Code2, 404);
  EXPECT_EQ(R.Connexions, 0);  // the second request reused the first connection
}

// A real browser (headless Chromium driven by Selenium) reads a deflated page and a 404 page.
// It runs under its own CTest test (QV_SCRIPT_NAVIGATEUR names the driving script) and is
// skipped where Chromium or its driver is not installed.
TEST_F(ServeurHttp, Navigateur) {
  const char* Script = std::getenv("QV_SCRIPT_NAVIGATEUR");
  if (!Script) GTEST_SKIP() << "run by the CTest test http_navigateur";
  if (const std::string Absent = NavigateurAbsent(); !Absent.empty()) GTEST_SKIP() << Absent;
  // A request log of three lines served by the log page, one message holding quotes and a line
  // break.
  test::DossierTemporaire Dossier;
  TJournauxConsole Journaux = CreerJournauxConsole(Dossier.Texte());
  Journaux.Evenements->SetActif(true);
  {
    // Keeps the former clock once for the whole block, since the loop below replaces it for each
    // record.
    const THorloge Precedente = DefinirHorloge([] { return EncodeDateTime(2026, 3, 4, 9, 5, 7, 0); });
    auto C = ConnexionSansSocket(*S);
    struct TLigne {
      const char16_t* Adresse;
      Cardinal Statut;
      Integer Minute;
      const char16_t* Suivi;
    };
    for (const TLigne& L : {TLigne{u"127.0.0.1", 200, 5, u""}, TLigne{u"10.0.0.7", 404, 15, u"\"s\", \"\", \"\", \"dit \"non\"\r\nfin\""},
                            TLigne{u"127.0.0.1", 200, 30, u""}}) {
      // Gives each record its own minute, so the lines have distinct times. The function refers to
      // the loop variable and is replaced before that goes away.
      DefinirHorloge([&L] { return EncodeDateTime(2026, 3, 4, 10, static_cast<Word>(L.Minute), 0, 0); });
      C->PeerAddr = L.Adresse;
      C->NumeroConnexion = 1;
      C->Methode = u"GET";
      C->Chemin = u"/eleves";
      C->SuiviConnexion = L.Suivi;
      TReponseHttp R(true);
      R.Statut = L.Statut;
      Journaux.Evenements->Enregistrer(TEnvoiReponseHttp(C.get(), &R, ""));
    }
    DefinirHorloge(Precedente);
  }
  TListeJournauxHttp Liste(nullptr);
  Liste.AjouterJournal(TRef<IAdministrationJournal>(Journaux.Evenements.get()), u"");
  S->Aiguilleur().AjouterLien(GRH_Get, u"/journaux.html", std::make_unique<TTraitementRequeteConsultationJournalHttp>(&Liste));

  // Runs in the client thread, as the browser's requests need the loop running here.
  const std::string Sortie = Client([&] { return SortieScriptNavigateur(Script, std::to_string(FPort)); });
  EXPECT_NE(Sortie.find("TEXTE Ligne 0 du cahier de textes Ligne 1 du cahier"), std::string::npos) << Sortie;
  EXPECT_NE(Sortie.find("TEXTE Not Found The server has not found anything"), std::string::npos) << Sortie;
  EXPECT_NE(Sortie.find("LIGNES 3 FORMULAIRE 1"), std::string::npos) << Sortie;
  EXPECT_NE(Sortie.find("DEBUT_APRES_FIN 0"), std::string::npos) << Sortie;
  // The records were made in the order 200, 404, 200; sorting brings the two 200 lines together.
  EXPECT_NE(Sortie.find("TRI 200:#FFFFFF 200:#FFFFFF 404:#F3F3F3"), std::string::npos) << Sortie;
  EXPECT_NE(Sortie.find("MASQUER 127.0.0.1 (#1) 127.0.0.1 (#1)"), std::string::npos) << Sortie;
  // Each inner quote, the CR and the LF show as one question mark, hence three in a row after
  // "non".
  EXPECT_NE(Sortie.find("MESSAGE dit ?non???fin"), std::string::npos) << Sortie;
  // A lower bound, since a browser may ask for more than the pages the script opens.
  EXPECT_GE(J->Nombre(GEH_Reponse), 2);
}

}  // namespace
}  // namespace qv
