// The update check against a local HTTP stub of the maker's service: what is asked, what each
// answer shows, the alert at launch, and that nothing is written or started.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

#include "core/base/Unicode.h"
#include "core/config/Registre.h"
#include "core/config/Xml.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "ui/controls/MAJAutomatique.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/controls/QVReouvertureBases.h"

// Runs the update check down to a real HTTP request against a small Python server started for each
// test, and records what a fake window and a message hook are told. Repondre prepares the next
// answer and deletes the last request, so the presence of "demande" tells whether the check asked
// the service at all. SetUp installs hooks and session values that outlive a test, and TearDown
// undoes them. The tests at the end call the answer's reader and the version comparison directly,
// without a server. The declaration below passes the environment on to that server.
extern char** environ;

namespace qv {
namespace {

namespace fs = std::filesystem;

// Answers every POST with the file "reponse" and keeps the last request's body in "demande".
constexpr char CBouchon[] = R"(
import http.server, sys, os
dossier = sys.argv[1]
class H(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        corps = self.rfile.read(int(self.headers.get('Content-Length', '0')))
        open(os.path.join(dossier, 'demande'), 'wb').write(corps)
        reponse = open(os.path.join(dossier, 'reponse'), 'rb').read()
        self.send_response(200)
        self.send_header('Content-Type', 'text/xml; charset=utf-8')
        self.send_header('Content-Length', str(len(reponse)))
        self.end_headers()
        self.wfile.write(reponse)
    def log_message(self, *a):
        pass
s = http.server.HTTPServer(('127.0.0.1', 0), H)
open(os.path.join(dossier, 'port.tmp'), 'w').write(str(s.server_address[1]))
os.rename(os.path.join(dossier, 'port.tmp'), os.path.join(dossier, 'port'))
s.serve_forever()
)";

// Works character by character, so an ampersand it has just written is not escaped again: "<a&b>"
// becomes "&lt;a&amp;b&gt;". The answer travels as text inside the envelope, and a reader has to
// parse twice: first the envelope, then the text it holds.
std::string EchapperXml(const std::string& A) {
  std::string R;
  for (char C : A) R += C == '<' ? "&lt;" : C == '>' ? "&gt;" : C == '&' ? "&amp;" : std::string(1, C);
  return R;
}

// The service's envelope around an answer document.
std::string Enveloppe(const std::string& AReponse) {
  return "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<SOAP-ENV:Body><NS1:DemanderURLMiseAJourResponse xmlns:NS1=\"urn:InfosDynamiques\"><return>"
         "<Reponse>" + EchapperXml(AReponse) + "</Reponse></return></NS1:DemanderURLMiseAJourResponse>"
         "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

std::string MiseAJour(int V, int SV, int R, int SR) {
  return "<MiseAJour><URLDetailMAJ>https://exemple.test/nouveautes.html</URLDetailMAJ><URL>https://exemple.test/"
         "Setup.exe</URL><VersionCommerciale>Veltrac 2027</VersionCommerciale><DateMAJ>12/01/2027</DateMAJ><Version>" +
         std::to_string(V) + "</Version><SousVersion>" + std::to_string(SV) + "</SousVersion><Release>" +
         std::to_string(R) + "</Release><SousRelease>" + std::to_string(SR) + "</SousRelease></MiseAJour>";
}

// What the window was told.
struct TFenetreNotee {
  bool Montree = false;
  Byte Mode = 0;
  bool Alerte = false;
  String Version, Date, Url;
};

// Stands in for the update window and copies what it is told into a structure owned by the
// fixture. The factory hands the window over in a unique_ptr, so the window may be gone when the
// test looks; the notes remain.
class TFenetreEssai : public IFenetreMiseAJour {
 public:
  explicit TFenetreEssai(TFenetreNotee& A) : F(A) {}
  void AfficherVersionDisponible(const String& T) override { F.Version = T; }
  void AfficherDateMAJ(const String& T) override { F.Date = T; }
  void DefinirUrlDetail(const String& A) override { F.Url = A; }
  void DefinirMode(Byte M) override { F.Mode = M; }
  void DefinirAlerteAuLancement(bool C) override { F.Alerte = C; }
  bool AlerteAuLancement() override { return F.Alerte; }
  // Returns at once as if the user had cancelled; a window that waited would block the test.
  Integer Afficher() override {
    F.Montree = true;
    return mrCancel;
  }
  TFenetreNotee& F;
};

// Lists this process's direct children from /proc; comparing two calls shows whether a process was
// started in between and is still there.
std::set<pid_t> Enfants() {
  std::set<pid_t> R;
  for (const auto& E : fs::directory_iterator("/proc")) {
    const std::string N = E.path().filename().string();
    // Process folders have names made of digits alone; everything else in /proc is skipped.
    if (N.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream F(E.path() / "stat");
    std::string Stat((std::istreambuf_iterator<char>(F)), {});
    // The second field is the program's name in parentheses and may itself contain spaces or
    // parentheses, so the search is for the last one: in "7 (a) b) S 1" the reading starts at "S
    // 1", the state and the parent.
    const size_t P = Stat.rfind(')');
    // A process can end between the listing and the reading; its text is then empty and it is
    // passed over.
    if (P == std::string::npos) continue;
    std::istringstream S(Stat.substr(P + 2));
    char Etat;
    pid_t Parent;
    S >> Etat >> Parent;
    if (Parent == getpid()) R.insert(pid_t(std::stol(N)));
  }
  return R;
}

// Collects the paths below a folder, leaving out one subfolder with all it holds. Paths are
// compared, not contents, so a file rewritten in place does not show.
std::set<std::string> Fichiers(const fs::path& ADossier, const fs::path& AExclu) {
  std::set<std::string> R;
  for (auto I = fs::recursive_directory_iterator(ADossier); I != fs::recursive_directory_iterator(); ++I) {
    if (I->path() == AExclu) {
      // Has to come before the iterator advances, which would otherwise enter the excluded folder.
      I.disable_recursion_pending();
      continue;
    }
    R.insert(I->path().string());
  }
  return R;
}

class MAJAutomatique : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserRegistre(TypeVersion{{21, 0}, u"Serveur"}, 20);
    // An empty value stands for a choice never made, which LireAlerteMAJ reads as true.
    EcrireValeurSession(CValeurAlerteMAJ, u"");
    EcrireValeurSession(CValeurCleMiseAJour, u"0123456789ABCDEF0123456789ABCDEF");
    // Every path is declared local, because a program on a network drive makes the check stop
    // before asking anything.
    FAncienSupport = DefinirSupportFichier([](const String&) { return TypeSupportFichier::Local; });
    FAncienneFabrique = DefinirFabriqueFenetreMiseAJour(
        [this]() -> std::unique_ptr<IFenetreMiseAJour> { return std::make_unique<TFenetreEssai>(FFenetre); });
    FAncienAfficheur = AfficheurMessage();
    AfficheurMessage() = [this](bool, const String& M, const String&, Byte, Byte, IControleAffichage*, bool, bool) {
      FMessages.push_back(M);
      return mrOk;
    };
    FBouchon = FDossier.Chemin() / "bouchon";
    fs::create_directories(FBouchon);
    std::ofstream(FBouchon / "bouchon.py") << CBouchon;
    // The server reads "reponse" at each request, so an answer is in place before it starts.
    Repondre("");
    // Named variables keep the character arrays alive until the spawn below has used them.
    const std::string Script = (FBouchon / "bouchon.py").string(), Dossier = FBouchon.string();
    char* Arguments[] = {const_cast<char*>("python3"), const_cast<char*>(Script.c_str()),
                         const_cast<char*>(Dossier.c_str()), nullptr};
    ASSERT_EQ(posix_spawn(&FPid, "/usr/bin/python3", nullptr, nullptr, Arguments, environ), 0);
    // Waits up to 200 × 25 ms, five seconds. The server writes its port under another name and
    // then renames the file, so once "port" exists it is complete.
    for (int I = 0; I < 200 && !fs::exists(FBouchon / "port"); ++I)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ASSERT_TRUE(fs::exists(FBouchon / "port"));
    FPort = FDossier.Lire("bouchon/port");
    // Set last, since the system picks the port when the server binds to 0 and the address is
    // unknown until then.
    EcrireValeurSession(CValeurServiceMiseAJour, Utf8VersString("http://127.0.0.1:" + FPort + "/soap/IInfosDynamiques"));
  }
  void TearDown() override {
    // FPid is 0 until a server is started, and kill with 0 would signal the test program's own
    // process group.
    if (FPid > 0) {
      kill(FPid, SIGTERM);
      // Collects the ended server, which would otherwise remain a zombie child until the test
      // program exits.
      waitpid(FPid, nullptr, 0);
    }
    AfficheurMessage() = FAncienAfficheur;
    DefinirFabriqueFenetreMiseAJour(FAncienneFabrique);
    DefinirSupportFichier(FAncienSupport);
    EcrireValeurSession(CValeurServiceMiseAJour, u"");
    EcrireValeurSession(CValeurAlerteMAJ, u"");
  }
  void Repondre(const std::string& ADocument) {
    std::ofstream(FBouchon / "reponse", std::ios::binary) << (ADocument.empty() ? Enveloppe("") : Enveloppe(ADocument));
    // Any request found later therefore belongs to a check made after this call. Removing a file
    // that does not exist is not an error.
    fs::remove(FBouchon / "demande");
  }
  bool Demande() const { return fs::exists(FBouchon / "demande"); }
  bool Verifier(bool ALancement) {
    return TMajLogicielSW::MAJAuto(true, ALancement, CreerVersion({21, 0, 0, 15}), MajOR_VersionSuperieure);
  }

  test::DossierTemporaire FDossier;
  fs::path FBouchon;
  pid_t FPid = 0;
  std::string FPort;
  TFenetreNotee FFenetre;
  std::vector<String> FMessages;
  TSupportFichier FAncienSupport;
  TFabriqueFenetreMiseAJour FAncienneFabrique;
  TAfficheurMessage FAncienAfficheur;
};

TEST_F(MAJAutomatique, LaDemandeEnvoyeeAuService) {
  // The same version as the one running: the request is sent, but there is nothing newer to offer.
  Repondre(MiseAJour(21, 0, 0, 15));
  EXPECT_FALSE(Verifier(false));
  ASSERT_TRUE(Demande());
  // The envelope names the operation; its Demande holds the request document as text.
  const TDocumentXml Enveloppe = TDocumentXml::Analyser(FDossier.Lire("bouchon/demande"));
  // The outer element is matched by its local name, whatever its namespace prefix; the inner one
  // has none.
  const std::vector<TNoeudXml> Demandes = Enveloppe.Racine().SelectionnerNoeuds(u"//*[local-name()='Demande']/Demande");
  ASSERT_EQ(Demandes.size(), 1u);
  // The node's text is itself a document, so it is turned back into UTF-8 and parsed a second
  // time.
  const TDocumentXml Document = TDocumentXml::Analyser(StringVersUtf8(Demandes[0].Texte()));
  EXPECT_EQ(Document.Racine().Nom(), u"DemandeUrlMaj");
  std::vector<std::pair<String, String>> Elements;
  for (const TNoeudXml& E : Document.Racine().Enfants())
    if (E.EstElement()) Elements.emplace_back(E.Nom(), E.Texte());
  const std::vector<std::pair<String, String>> Attendus = {
      {u"Produit", u""},       {u"Composant", u""}, {u"Langue", u"fr"},
      {u"Version", u"21"},     {u"SousVersion", u"0"}, {u"Release", u"0"},
      {u"SousRelease", u"15"}, {u"MagicKey", u"0123456789ABCDEF0123456789ABCDEF"}};
  EXPECT_EQ(Elements, Attendus);
}

TEST_F(MAJAutomatique, AlerteAbsenteVerifieAuLancementEtCocheLaCase) {
  Repondre(MiseAJour(21, 0, 1, 2));
  EXPECT_TRUE(LireAlerteMAJ());
  // The result is false although the window opened, so it does not tell whether an update was
  // found; the notes do.
  EXPECT_FALSE(Verifier(true));
  EXPECT_TRUE(Demande());
  ASSERT_TRUE(FFenetre.Montree);
  EXPECT_TRUE(FFenetre.Alerte);
  EXPECT_EQ(FFenetre.Mode, 0);
  EXPECT_EQ(FFenetre.Version, u"Nouvelle mise à jour disponible : Veltrac 2027  0.1.2");
  // A search limited to position 0 tests the beginning of the text and leaves the rest free.
  EXPECT_EQ(FFenetre.Date.rfind(u"Une nouvelle mise à jour est disponible depuis le 12/01/2027", 0), 0u);
  EXPECT_EQ(FFenetre.Url, u"https://exemple.test/nouveautes.html");
}

TEST_F(MAJAutomatique, AlerteCoupeeEcritZeroEtLeLancementNeDemandePlusRien) {
  int Rafraichissements = 0;
  // Counts the calls to the hook: writing the setting must trigger it once. It refers to a local
  // variable, so the former hook is put back at the end.
  const auto Ancien = DefinirHookMiseAJourAutomatique([&] { ++Rafraichissements; });
  EcrireAlerteMAJ(false);
  EXPECT_EQ(LireValeurSession(CValeurAlerteMAJ), u"0");
  EXPECT_EQ(Rafraichissements, 1);
  // A clearly newer version is on offer, so the silence that follows comes from the setting.
  Repondre(MiseAJour(22, 0, 0, 0));
  EXPECT_FALSE(Verifier(true));
  EXPECT_FALSE(Demande());
  EXPECT_FALSE(FFenetre.Montree);
  EcrireAlerteMAJ(true);
  EXPECT_EQ(LireValeurSession(CValeurAlerteMAJ), u"1");
  DefinirHookMiseAJourAutomatique(Ancien);
}

TEST_F(MAJAutomatique, ReponseSansMiseAJourAJourManuellementRienAuLancement) {
  // The root is not MiseAJour, so the 22 inside it is ignored.
  Repondre("<Autre><Version>22</Version></Autre>");
  EXPECT_FALSE(Verifier(true));
  EXPECT_TRUE(Demande());
  EXPECT_FALSE(FFenetre.Montree);
  // The same answer is served again. At launch nothing is shown, while a check asked for by the
  // user opens the window in mode 3 to say that the program is up to date.
  EXPECT_FALSE(Verifier(false));
  ASSERT_TRUE(FFenetre.Montree);
  EXPECT_EQ(FFenetre.Mode, 3);
  EXPECT_EQ(FFenetre.Version, u"Vous êtes déjà en possession de la dernière version de :     0.0.15");
  EXPECT_TRUE(FMessages.empty());
}

TEST_F(MAJAutomatique, QuatreZerosFinitSansRienDire) {
  // Four zeros are treated differently from an answer without an update: even the check asked for
  // by the user ends without a window or a message.
  for (const bool Lancement : {true, false}) {
    Repondre(MiseAJour(0, 0, 0, 0));
    EXPECT_FALSE(Verifier(Lancement));
    EXPECT_TRUE(Demande());
  }
  EXPECT_FALSE(FFenetre.Montree);
  EXPECT_TRUE(FMessages.empty());
}

TEST_F(MAJAutomatique, SansAdresseAucuneDemande) {
  EcrireValeurSession(CValeurServiceMiseAJour, u"");
  Repondre(MiseAJour(22, 0, 0, 0));
  EXPECT_FALSE(Verifier(true));
  EXPECT_TRUE(FMessages.empty());
  // The check asked for by the user reports the missing address. The single message counted below
  // is this one, since the launch left the list empty.
  EXPECT_FALSE(Verifier(false));
  EXPECT_FALSE(Demande());
  EXPECT_FALSE(FFenetre.Montree);
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0].rfind(u"Ce service est momentanément indisponible.", 0), 0u);
}

TEST_F(MAJAutomatique, UnProgrammeSurUnDisqueReseauNeVerifieJamais) {
  // Replaces the answer installed by SetUp; TearDown puts back the one from before both.
  DefinirSupportFichier([](const String&) { return TypeSupportFichier::Reseau; });
  Repondre(MiseAJour(22, 0, 0, 0));
  // Even a check asked for by the user is dropped, before any request is sent.
  EXPECT_FALSE(Verifier(false));
  EXPECT_FALSE(Demande());
}

// The check runs with the user's folders inside the test's own folder, which no other test
// program writes into while it runs: nothing appears there, and no process is started.
TEST_F(MAJAutomatique, RienNEstEcritNiLance) {
  // Newer than the running version, so the check goes as far as the window and its whole path is
  // covered.
  Repondre(MiseAJour(22, 1, 2, 3));
  std::vector<std::pair<std::string, std::string>> Anciennes;
  for (const char* V : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "TMPDIR"}) {
    const char* Ancienne = std::getenv(V);
    // A missing variable is noted as empty, which tells the loop at the end to unset it again
    // rather than set it to an empty text.
    Anciennes.emplace_back(V, Ancienne ? Ancienne : "");
    const fs::path D = FDossier.Chemin() / "utilisateur" / V;
    fs::create_directories(D);
    setenv(V, D.c_str(), 1);
  }
  // Taken once the user folders exist, or they would count as files created by the check. The
  // server's folder is left out because the request is written there.
  const std::set<std::string> Avant = Fichiers(FDossier.Chemin(), FBouchon);
  // The server is already among the children, so it appears in both sets.
  const std::set<pid_t> EnfantsAvant = Enfants();
  EXPECT_FALSE(Verifier(false));
  EXPECT_TRUE(FFenetre.Montree);
  EXPECT_EQ(Fichiers(FDossier.Chemin(), FBouchon), Avant);
  EXPECT_EQ(Enfants(), EnfantsAvant);
  for (const auto& [V, Ancienne] : Anciennes)
    if (Ancienne.empty())
      unsetenv(V.c_str());
    else
      setenv(V.c_str(), Ancienne.c_str(), 1);
}

TEST(MAJAutomatiqueReponse, LectureDesChamps) {
  const TypeReponseMiseAJour R = LireReponseMiseAJour(
      "<MiseAJour><URL>u</URL><Version>277</Version><SousVersion>x</SousVersion><SousRelease>-1</SousRelease>"
      "</MiseAJour>");
  EXPECT_EQ(R.UrlMAJ, u"u");
  EXPECT_EQ(R.DateMAJ, u"");
  // Each number as its low byte, 0 when absent or not a number.
  EXPECT_EQ(R.Version.Numeros, (std::vector<Byte>{21, 0, 0, 255}));
  // An empty answer, like one with another root, leaves the list of numbers empty instead of
  // filling it with four zeros; the two cases are told apart by the check.
  EXPECT_TRUE(LireReponseMiseAJour("").Version.Numeros.empty());
  EXPECT_TRUE(LireReponseMiseAJour("<Autre/>").Version.Numeros.empty());
  // An element left open is an error, not an answer without an update.
  EXPECT_THROW(LireReponseMiseAJour("<MiseAJour>"), EExceptionReceptionXml);
  // A document that declares an external entity is refused with the same exception, instead of
  // giving a URL filled from the file.
  EXPECT_THROW(LireReponseMiseAJour("<!DOCTYPE MiseAJour [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><MiseAJour><URL>&e;"
                                    "</URL></MiseAJour>"),
               EExceptionReceptionXml);
}

TEST(MAJAutomatiqueReponse, DisponibiliteSelonLesVersions) {
  const TypeVersion V = CreerVersion({21, 0, 0, 15});
  // An empty version, as read from an answer without an update, is never newer.
  EXPECT_FALSE(MiseAJourDisponible(V, {}, MajOR_VersionSuperieure, u"VELTRAC", u"SERVEUR"));
  EXPECT_FALSE(MiseAJourDisponible(V, V, MajOR_VersionSuperieure, u"VELTRAC", u"SERVEUR"));
  // With equal versions the exact mode answers false for the CLIENT component but throws for
  // SERVEUR, as the next check but one shows.
  EXPECT_FALSE(MiseAJourDisponible(V, V, MajOR_VersionExacte, u"VELTRAC", u"CLIENT"));
  EXPECT_TRUE(MiseAJourDisponible(V, CreerVersion({21, 0, 0, 16}), MajOR_VersionSuperieure, u"VELTRAC", u"SERVEUR"));
  EXPECT_THROW(MiseAJourDisponible(V, V, MajOR_VersionExacte, u"VELTRAC", u"SERVEUR"),
               EExceptionControleVersionNonProduite);
  // The running 15 is ahead of the published 14: this throws, where equal versions in the same
  // mode simply answer false.
  EXPECT_THROW(MiseAJourDisponible(V, CreerVersion({21, 0, 0, 14}), MajOR_VersionSuperieure, u"VELTRAC", u"SERVEUR"),
               EExceptionControleVersionNonProduite);
}

}  // namespace
}  // namespace qv
