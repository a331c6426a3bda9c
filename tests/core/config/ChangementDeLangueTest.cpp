#include "core/config/ChangementDeLangue.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/core/systeme/OutilsEssai.h"
#include "tests/support/core/base/ServeurHttpEssai.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "core/systeme/CryptographieMS.h"
#include "core/config/HooksTraduction.h"
#include "core/systeme/SessionWinHttp.h"
#include "core/config/Traduction.h"
#include "core/base/Unicode.h"

namespace qv {

QV_RESOURCESTRING(STestLangueSalut, u"Bonjour")

namespace {

namespace fs = std::filesystem;

using essai::Chemin;
using essai::EcrireFichier;
using essai::TexteTrace;

using essai::LireFichier;

// A language module whose CHAINES gives the text of STestLangueSalut and the locale.
std::string Module(const std::string& ASalut) {
  const std::string Chaines = "<chaines><chaine cle=\"STestLangueSalut\">" + ASalut +
                              "</chaine><chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">1036"
                              "</chaine></chaines>";
  TMemoryStream M;
  EcrireModuleDeRessources(M, {{"CHAINES", TBytes(Chaines.begin(), Chaines.end())}});
  return std::string(M.Octets().begin(), M.Octets().end());
}

std::string Sha256Hexa(std::string_view AOctets) {
  TypeEmpreinteSHA256 E{};
  CalculerSHA256(AOctets.data(), AOctets.size(), E);
  return StringVersUtf8(EmpreinteSHA256VersHexa(E));
}

// A party that records what it is asked and told.
class TPartie : public TObjetInterfacable, public INotifiableChangementDeLangue {
  QV_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue)
 public:
  TPartie(std::string ANom, std::vector<std::string>& AJournal, bool AAccepte = true)
      : TObjetInterfacable(true), FNom(std::move(ANom)), FJournal(AJournal), FAccepte(AAccepte) {}
  Boolean PreparerChangementDeLangue(THandleModule) override {
    FJournal.push_back(FNom + ":preparer");
    return FAccepte;
  }
  void ValiderChangementDeLangue(THandleModule AModule) override {
    FJournal.push_back(FNom + ":valider");
    FModuleValide = AModule;
  }
  THandleModule FModuleValide = 0;

 private:
  std::string FNom;
  std::vector<std::string>& FJournal;
  bool FAccepte;
};

// Each test starts with the program bare (no language module, no dictionary, no party) and
// its own folder as the program's.
class ChangementDeLangue : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    InitialiserHooksTraduction();
    Remettre();
    const char* Env = std::getenv("QV_TEST_TMP");
    FDossier = fs::path(Env ? Env : ::testing::TempDir()) / "changement_de_langue" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    Dossier(FDossier);
  }
  void TearDown() override {
    for (const auto& P : FParties) TChangementDeLangue::DesenregistrerNotifiable(P);
    Remettre();
    TChangementDeLangue::DefinirRepertoireProgramme(u"");
  }
  static void Remettre() {
    const THandleModule Attache = InstanceRessources(HInstancePrincipal);
    if (Attache != HInstancePrincipal) LibererModule(Attache);
    DefinirInstanceRessources(HInstancePrincipal, HInstancePrincipal);
    TSingletonDictionnaireTraductions::Reinitialiser();
  }
  // Makes the folder the program's, empty.
  static void Dossier(const fs::path& ADossier) {
    fs::remove_all(ADossier);
    fs::create_directories(ADossier);
    TChangementDeLangue::DefinirRepertoireProgramme(Chemin(ADossier));
  }
  TRef<TPartie> Partie(const std::string& ANom, bool AAccepte = true) {
    TRef<TPartie> P = Creer<TPartie>(ANom, FJournal, AAccepte);
    FParties.push_back(TRef<INotifiableChangementDeLangue>(P.get()));
    return P;
  }

  fs::path FDossier;
  std::vector<std::string> FJournal;
  std::vector<TRef<INotifiableChangementDeLangue>> FParties;
};

// ---------------------------------------------------------------------------------------------
// Config.lng

TEST_F(ChangementDeLangue, ModuleDeLaLocaleSelonConfigLng) {
  const struct {
    const char* Config;  // nullptr: no Config.lng
    Cardinal Locale;
    bool Verification;
    const char* Present;  // a module file that exists, or nullptr
    const char* Attendu;  // the file chosen, "" for none, "!" for "Fichier Config.lng incorrect"
  } Cas[] = {
      {"fr=fr.lng\r\nDefaut=defaut.lng\r\n", 1036, false, nullptr, "fr.lng"},
      {"fr=fr.lng\r\nDefaut=defaut.lng\r\n", 0, false, nullptr, "defaut.lng"},
      {"fr=fr.lng\r\nDefaut=defaut.lng\r\n", 2057, false, nullptr, "defaut.lng"},  // en-GB
      {"fr-FR=frfr.lng\r\nfr=fr.lng\r\n", 1036, false, nullptr, "frfr.lng"},
      {"fr-FR=frfr.lng\r\nfr=fr.lng\r\n", 3084, false, nullptr, "fr.lng"},  // fr-CA
      {"FR=a.lng\r\ndefaut=b.lng\r\nfr-fr=c.lng\r\n", 1036, false, nullptr, "!"},  // keys compared exactly
      {"fr=\r\nDefaut=d.lng\r\n", 1036, false, nullptr, "d.lng"},  // no value: skipped
      {"fr=fr.lng\r\nDefaut=defaut.lng\r\n", 1036, true, "defaut.lng", "defaut.lng"},
      {"fr=fr.lng\r\nDefaut=defaut.lng\r\n", 1036, true, nullptr, "!"},
      {"fr=fr.lng\r\nCheminMiseAJour=http://exemple.fr/\r\n", 1036, true, nullptr, "fr.lng"},  // fetched
      {"CheminMiseAJour=http://exemple.fr/\r\nfr=fr.lng\r\n", 1036, true, nullptr, "!"},  // first line: not seen
      {"fr=fr.lng\nDefaut=defaut.lng\n", 0, false, nullptr, "defaut.lng"},  // lone LF
      {"", 0, false, nullptr, ""},
      {nullptr, 1036, true, nullptr, ""},
  };
  int N = 0;
  for (const auto& C : Cas) {
    const fs::path D = FDossier / std::to_string(N++);
    Dossier(D);
    if (C.Config) EcrireFichier(D / "Config.lng", C.Config);
    if (C.Present) EcrireFichier(D / C.Present, "x");
    const std::string Attendu = C.Attendu;
    if (Attendu == "!") {
      try {
        TChangementDeLangue::NomModulePourLaLocale(C.Locale, C.Verification);
        ADD_FAILURE() << N;
      } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), u"Fichier Config.lng incorrect") << N;
      }
    } else {
      EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(C.Locale, C.Verification),
                Attendu.empty() ? String() : Chemin(D / Attendu))
          << N;
    }
  }
}

TEST_F(ChangementDeLangue, CleFinalesSeulementApresLaPremiereLigne) {
  EcrireFichier(FDossier / "Config.lng", "MenuChangementDeLangue=Visible\r\nDefaut=d.lng");
  EXPECT_FALSE(TChangementDeLangue::MenuChangementDeLangueAutorise());
  EXPECT_EQ(TChangementDeLangue::CheminMiseAJour(), u"");
  Dossier(FDossier);
  EcrireFichier(FDossier / "Config.lng",
                "Defaut=d.lng\r\nMenuChangementDeLangue=Visible\r\nCheminMiseAJour=https://exemple.fr/l\xE9/");
  EXPECT_TRUE(TChangementDeLangue::MenuChangementDeLangueAutorise());
  EXPECT_EQ(TChangementDeLangue::CheminMiseAJour(), u"https://exemple.fr/lé/");
  // Read once: a change of the file is not seen until the folder is set again.
  EcrireFichier(FDossier / "Config.lng", "Defaut=d.lng");
  EXPECT_TRUE(TChangementDeLangue::MenuChangementDeLangueAutorise());
}

// ---------------------------------------------------------------------------------------------
// URL routines

TEST_F(ChangementDeLangue, DecompositionDUrlEtAutorisationBasique) {
  TypeUrlDecomposee U;
  ASSERT_TRUE(EssayerDecomposerUrl(u"https://Aladdin:open%20sesame@exemple.fr:8443/langues/fr.lng?v=1#x", U));
  EXPECT_TRUE(U.Https);
  EXPECT_EQ(U.NomServeur, u"exemple.fr");
  EXPECT_EQ(U.PortIp, 8443);
  EXPECT_EQ(U.Identifiant, u"Aladdin");
  EXPECT_EQ(U.MotDePasse, u"open%20sesame");
  EXPECT_EQ(U.ParamUrl, u"/langues/fr.lng");
  EXPECT_EQ(U.ExtraInfo, u"?v=1#x");

  TypeUrlDecomposee H;
  DecomposerUrl(H, u"http://[::1]/");
  EXPECT_FALSE(H.Https);
  EXPECT_EQ(H.NomServeur, u"[::1]");
  EXPECT_EQ(H.PortIp, 80);
  EXPECT_EQ(H.ParamUrl, u"/");
  EXPECT_EQ(EnteteAutorisationBasique(H), u"");  // no user: no header

  TypeUrlDecomposee F;
  F.Https = true;
  ASSERT_TRUE(EssayerDecomposerUrl(u"ftp://exemple.fr/x", F));
  EXPECT_TRUE(F.Https);  // another scheme leaves it

  EXPECT_FALSE(EssayerDecomposerUrl(u"http://", F));
  EXPECT_THROW(DecomposerUrl(F, u"pas une url"), EExceptionWinhttp);

  U.MotDePasse = u"open sesame";
  EXPECT_EQ(EnteteAutorisationBasique(U), u"Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
  U.Identifiant = u"é";  // Windows-1252: E9
  U.MotDePasse = u"";
  EXPECT_EQ(EnteteAutorisationBasique(U), u"Authorization: Basic 6To=");
}

// ---------------------------------------------------------------------------------------------
// The change

TEST_F(ChangementDeLangue, ChaquePartieEstConsulteePuisInformee) {
  EcrireFichier(FDossier / "en.lng", Module("Hello"));
  EcrireFichier(FDossier / "de.lng", Module("Hallo"));
  const TRef<TPartie> A = Partie("A");
  const TRef<TPartie> B = Partie("B");
  TChangementDeLangue::EnregistrerNotifiable(FParties[0]);
  TChangementDeLangue::EnregistrerNotifiable(FParties[0]);  // twice: asked twice
  TChangementDeLangue::EnregistrerNotifiable(FParties[1]);
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(Chemin(FDossier / "en.lng"), nullptr));
  EXPECT_EQ(FJournal, (std::vector<std::string>{"A:preparer", "A:preparer", "B:preparer", "A:valider", "A:valider",
                                                "B:valider"}));
  const THandleModule Anglais = InstanceRessources(HInstancePrincipal);
  EXPECT_NE(Anglais, HInstancePrincipal);
  EXPECT_EQ(A->FModuleValide, Anglais);
  EXPECT_EQ(NomFichierModule(Anglais), Chemin(FDossier / "en.lng"));

  // The first refusal ends the change: the parties after it are not asked, nobody is told, and
  // the module attached stays.
  FJournal.clear();
  const TRef<TPartie> C = Partie("C", false);
  const TRef<TPartie> D = Partie("D");
  TChangementDeLangue::EnregistrerNotifiable(FParties[2]);
  TChangementDeLangue::EnregistrerNotifiable(FParties[3]);
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(Chemin(FDossier / "de.lng"), nullptr));
  EXPECT_EQ(FJournal, (std::vector<std::string>{"A:preparer", "A:preparer", "B:preparer", "C:preparer"}));
  EXPECT_EQ(InstanceRessources(HInstancePrincipal), Anglais);

  EXPECT_TRUE(TChangementDeLangue::DesenregistrerNotifiable(FParties[0]));
  EXPECT_TRUE(TChangementDeLangue::DesenregistrerNotifiable(FParties[0]));
  EXPECT_FALSE(TChangementDeLangue::DesenregistrerNotifiable(FParties[0]));
}

// A party that asks a text while it is asked, as a party that traces does.
class TPartieBavarde : public TObjetInterfacable, public INotifiableChangementDeLangue {
  QV_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue)
 public:
  TPartieBavarde() : TObjetInterfacable(true) {}
  Boolean PreparerChangementDeLangue(THandleModule) override {
    FTexte = Texte(STestLangueSalut);
    return true;
  }
  void ValiderChangementDeLangue(THandleModule) override {}
  String FTexte;
};

TEST_F(ChangementDeLangue, DictionnaireCreePendantLeChangement) {
  EcrireFichier(FDossier / "en.lng", Module("Hello"));
  // Created while a party is asked: it is asked too, after it.
  const TRef<TPartieBavarde> Bavarde = Creer<TPartieBavarde>();
  FParties.push_back(TRef<INotifiableChangementDeLangue>(Bavarde.get()));
  TChangementDeLangue::EnregistrerNotifiable(FParties.back());
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(Chemin(FDossier / "en.lng"), nullptr));
  EXPECT_EQ(Bavarde->FTexte, u"Bonjour");
  EXPECT_EQ(Texte(STestLangueSalut), u"Hello");

  // Created by the trace of the attachment, once every party was asked: it takes the module
  // when it is told.
  TChangementDeLangue::DesenregistrerNotifiable(FParties.back());
  Remettre();
  TCustomTraceur Traceur;
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(Chemin(FDossier / "en.lng"), &Traceur));
  EXPECT_EQ(Texte(STestLangueSalut), u"Hello");
}

TEST_F(ChangementDeLangue, LeDictionnaireSuitLeModuleChargePourLaLocale) {
  EcrireFichier(FDossier / "Config.lng", "en=en.lng\r\nDefaut=francais.lng\r\n");
  EcrireFichier(FDossier / "francais.lng", Module("Salut"));
  EXPECT_EQ(Texte(STestLangueSalut), u"Bonjour");  // the dictionary exists from here
  EXPECT_THROW(VerifierModuleDeRessources(), Exception);
  TCustomTraceur Traceur;
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(0, &Traceur));
  EXPECT_EQ(Texte(STestLangueSalut), u"Salut");
  EXPECT_NO_THROW(VerifierModuleDeRessources());
  EXPECT_NE(TexteTrace(Traceur).find(u"Chargement de " + Chemin(FDossier / "francais.lng")), String::npos);

  // A malformed module is refused with its reason, and the former one stays attached.
  EcrireFichier(FDossier / "en.lng", "MZ pas un module");
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(Chemin(FDossier / "en.lng"), &Traceur));
  EXPECT_NE(TexteTrace(Traceur).find(u"Échec du chargement de " + Chemin(FDossier / "en.lng") +
                                     u" : Module de ressources \"" + Chemin(FDossier / "en.lng") +
                                     u"\" incorrect : signature absente"),
            String::npos);
  EXPECT_EQ(Texte(STestLangueSalut), u"Salut");
  // No file for the locale any more: Config.lng is incorrect.
  fs::remove(FDossier / "en.lng");
  fs::remove(FDossier / "francais.lng");
  EXPECT_THROW(TChangementDeLangue::ChargerModuleDeRessources(2057, nullptr), Exception);
}

// ---------------------------------------------------------------------------------------------
// The refresh from an HTTP folder

// A small HTTP server on 127.0.0.1 (port 0): one connection at a time, each request answered
// from a table of paths (404 for the others) and the connection closed.
class TServeurLangues {
 public:
  explicit TServeurLangues(std::map<std::string, std::string> AReponses)
      : FReponses(std::move(AReponses)), FServeur([this](const test::TRequeteRecue& R) {
          const size_t Debut = R.Ligne.find(' ') + 1;
          const auto Trouvee = FReponses.find(R.Ligne.substr(Debut, R.Ligne.find(' ', Debut) - Debut));
          return Trouvee != FReponses.end() ? Trouvee->second : Reponse("404 Not Found", "");
        }) {}
  Word Port() const { return FServeur.Port(); }
  // The request lines received, then each request's headers.
  std::vector<std::string> Requetes() {
    std::vector<std::string> R;
    for (const auto& Q : FServeur.Recues()) R.push_back(Q.Ligne);
    return R;
  }
  std::string Entetes() {
    std::string R;
    for (const auto& Q : FServeur.Recues()) {
      R += Q.Ligne + "\r\n";
      for (const auto& E : Q.Entetes) R += E + "\r\n";
      R += "\r\n";
    }
    return R;
  }

  static std::string Reponse(const std::string& AStatut, const std::string& ACorps, const std::string& AEntetes = "") {
    return "HTTP/1.1 " + AStatut + "\r\nContent-Length: " + std::to_string(ACorps.size()) +
           "\r\nConnection: close\r\n" + AEntetes + "\r\n" + ACorps;
  }

 private:
  std::map<std::string, std::string> FReponses;
  test::TServeurHttpTest FServeur;
};

TEST_F(ChangementDeLangue, MiseAJourVerifieeParEmpreinte) {
  const std::string Nouveau = Module("Salut");
  const std::string Ancien = Module("Coucou");
  const std::string Empreinte = Sha256Hexa(Nouveau);
  using R = TServeurLangues;
  const std::string GetEmpreinte = "GET /langues/defaut.lng.sha256 HTTP/1.1";
  const std::string GetModule = "GET /langues/defaut.lng HTTP/1.1";
  const struct {
    const char* Nom;
    const char* Local;  // the local file before, nullptr: none
    std::string ReponseEmpreinte, ReponseModule;
    bool Resultat;            // of the change
    const char* Apres;        // the local file after, nullptr: none
    std::vector<std::string> Requetes;
    const char16_t* Trace;    // a line the trace holds
  } Cas[] = {
      {"absent, récupéré", nullptr, R::Reponse("200 OK", Empreinte + "  defaut.lng\n"), R::Reponse("200 OK", Nouveau),
       true, "nouveau", {GetEmpreinte, GetModule}, u" est à jour"},
      {"empreinte en minuscules", nullptr, R::Reponse("200 OK", StringVersUtf8(MinusculesAscii(S(Empreinte)))),
       R::Reponse("200 OK", Nouveau), true, "nouveau", {GetEmpreinte, GetModule}, u" est à jour"},
      {"à jour", "nouveau", R::Reponse("200 OK", Empreinte), R::Reponse("200 OK", Ancien), true, "nouveau",
       {GetEmpreinte}, u" SHA-256 OK, pas de MAJ"},
      {"ancien remplacé", "ancien", R::Reponse("200 OK", Empreinte), R::Reponse("200 OK", Nouveau), true, "nouveau",
       {GetEmpreinte, GetModule}, u" SHA-256 invalide, mise à jour nécessaire"},
      {"empreinte différente, absent", nullptr, R::Reponse("200 OK", Sha256Hexa(Ancien)), R::Reponse("200 OK", Nouveau),
       false, nullptr, {GetEmpreinte, GetModule}, u"n'est pas celle publiée, module refusé"},
      {"empreinte différente, ancien gardé", "ancien", R::Reponse("200 OK", Sha256Hexa(Nouveau + "x")),
       R::Reponse("200 OK", Nouveau), true, "ancien", {GetEmpreinte, GetModule}, u"n'est pas celle publiée"},
      {"sans empreinte publiée", "ancien", R::Reponse("404 Not Found", ""), R::Reponse("200 OK", Nouveau), true,
       "ancien", {GetEmpreinte}, u"empreinte SHA-256 publiée introuvable (statut 404)"},
      {"empreinte illisible", nullptr, R::Reponse("200 OK", "pas une empreinte"), R::Reponse("200 OK", Nouveau),
       false, nullptr, {GetEmpreinte}, u"empreinte SHA-256 publiée introuvable (statut 200)"},
      {"redirection non suivie", nullptr, R::Reponse("200 OK", Empreinte),
       R::Reponse("302 Found", "", "Location: /ailleurs/defaut.lng\r\n"), false, nullptr, {GetEmpreinte, GetModule},
       u"module introuvable (statut 302)"},
      {"module mal formé", "ancien", R::Reponse("200 OK", Sha256Hexa("MZ pas un module")),
       R::Reponse("200 OK", "MZ pas un module"), true, "ancien", {GetEmpreinte, GetModule}, u"signature absente"},
  };
  const std::map<std::string, std::string> Contenus = {{"nouveau", Nouveau}, {"ancien", Ancien}};
  int N = 0;
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    Remettre();
    const fs::path D = FDossier / std::to_string(N++);
    Dossier(D);
    TServeurLangues Serveur({{"/langues/defaut.lng.sha256", C.ReponseEmpreinte},
                             {"/langues/defaut.lng", C.ReponseModule},
                             {"/ailleurs/defaut.lng", R::Reponse("200 OK", Nouveau)}});
    EcrireFichier(D / "Config.lng", "Defaut=defaut.lng\r\nCheminMiseAJour=http://127.0.0.1:" +
                                        std::to_string(Serveur.Port()) + "/langues/\r\n");
    if (C.Local) EcrireFichier(D / "defaut.lng", Contenus.at(C.Local));
    TCustomTraceur Traceur;
    EXPECT_EQ(TChangementDeLangue::ChargerModuleDeRessources(0, &Traceur), C.Resultat);
    if (C.Apres) {
      EXPECT_EQ(LireFichier(D / "defaut.lng"), Contenus.at(C.Apres));
      EXPECT_EQ(Texte(STestLangueSalut), C.Apres == std::string("nouveau") ? u"Salut" : u"Coucou");
    } else {
      EXPECT_FALSE(fs::exists(D / "defaut.lng"));
      EXPECT_EQ(Texte(STestLangueSalut), u"Bonjour");
    }
    EXPECT_FALSE(fs::exists(D / "defaut.lng.provisoire"));
    EXPECT_EQ(Serveur.Requetes(), C.Requetes);
    EXPECT_NE(TexteTrace(Traceur).find(C.Trace), String::npos) << StringVersUtf8(TexteTrace(Traceur));
  }
}

TEST_F(ChangementDeLangue, IdentifiantsJamaisEnClair) {
  const std::string Nouveau = Module("Salut");
  TServeurLangues Serveur({{"/langues/defaut.lng.sha256", TServeurLangues::Reponse("200 OK", Sha256Hexa(Nouveau))},
                           {"/langues/defaut.lng", TServeurLangues::Reponse("200 OK", Nouveau)}});
  EcrireFichier(FDossier / "Config.lng", "Defaut=defaut.lng\r\nCheminMiseAJour=http://admin:secret@127.0.0.1:" +
                                             std::to_string(Serveur.Port()) + "/langues/\r\n");
  TCustomTraceur Traceur;
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(0, &Traceur));
  EXPECT_EQ(Serveur.Requetes().size(), 2u);
  EXPECT_EQ(Serveur.Entetes().find("Authorization"), std::string::npos);  // plain HTTP: not sent
  const String Trace = TexteTrace(Traceur);
  EXPECT_EQ(Trace.find(u"secret"), String::npos);
  EXPECT_NE(Trace.find(u"depuis http://127.0.0.1:"), String::npos);
}

TEST_F(ChangementDeLangue, EchecDuReseauNArretePasLeChangement) {
  // A port that nobody serves: the refresh fails, the file on disk is used.
  int Port;
  {
    TServeurLangues Ferme({});
    Port = Ferme.Port();
  }
  EcrireFichier(FDossier / "Config.lng",
                "Defaut=defaut.lng\r\nCheminMiseAJour=http://127.0.0.1:" + std::to_string(Port) + "/langues/\r\n");
  EcrireFichier(FDossier / "defaut.lng", Module("Coucou"));
  TCustomTraceur Traceur;
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(0, &Traceur));
  EXPECT_EQ(Texte(STestLangueSalut), u"Coucou");
  EXPECT_NE(TexteTrace(Traceur).find(u"Échec de la mise à jour de " + Chemin(FDossier / "defaut.lng") + u" : "),
            String::npos);
}

}  // namespace
}  // namespace qv
