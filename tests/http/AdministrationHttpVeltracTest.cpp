#include <gtest/gtest.h>

#include <regex>

#include "app/CmdLine.h"
#include "app/I_VerificationIdentifiantsSuperviseur.h"
#include "core/base/Timer.h"
#include "core/base/Unicode.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/Mathematique.h"
#include "core/objets/TypeGenreEspace.h"
#include "http/AdministrationHttpVeltrac.h"
#include "http/I_GestionParametresServiceWebAdmin.h"
#include "http/TraductionsHttp.h"
#include "tests/http/AideHttp.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

TEST(FichierHttpConsole, DecoderNomFichier) {
  const struct {
    const char16_t* Chemin;
    const char16_t* Nom;
    const char16_t* Crc;
    Byte Espace;
  } Cas[] = {
      {u"/E_11_C_1A2B/script/main.js", u"script\\main.js", u"1A2B", 11},
      {u"/css/x.css", u"css\\x.css", u"0", 0},
      {u"/E_x_C_12/a.js", u"\\E_x_C_12\\a.js", u"12", 0},  // no space: the whole path, never a file
      {u"/E_267/a.js", u"a.js", u"0", 11},
      {u"/E_-1_C_5/a.js", u"\\E_-1_C_5\\a.js", u"5", 0},
      {u"/traductions.js", u"traductions.js", u"0", 0},
      {u"/E_C_/a.js", u"\\E_C_\\a.js", u"", 0},  // no room for a space before "_C_": the whole path
      {u"/E_/a.js", u"\\E_\\a.js", u"0", 0},
  };
  for (const auto& C : Cas) {
    String Nom, Crc;
    Byte Espace = 99;
    TTraitementRequeteFichierHttp::DecoderNomFichier(C.Chemin, Nom, Crc, Espace);
    EXPECT_EQ(Nom, C.Nom) << StringVersUtf8(C.Chemin);
    EXPECT_EQ(Crc, C.Crc) << StringVersUtf8(C.Chemin);
    EXPECT_EQ(Espace, C.Espace) << StringVersUtf8(C.Chemin);
  }
}

class TParametresConsoleEssai : public TObjetInterfacable, public virtual IGestionParametresServiceWebAdmin {
  QV_INTERFACES(TObjetInterfacable, IGestionParametresServiceWebAdmin)
 public:
  TParametresConsoleEssai() : TObjetInterfacable(false) {}
  String GetPortTCP() override { return PortTCP; }
  void SetPortTCP(const String& A) override { PortTCP = A; }
  bool GetAdministrable() override { return Administrable; }
  void SetAdministrable(bool A) override { Administrable = A; }
  String GetPlagesAdressesSoap() override { return Plages; }
  void SetPlagesAdressesSoap(const String& A) override { Plages = A; }
  String PortTCP;
  bool Administrable = true;
  String Plages = u"127.0.0.1";
};

// The supervisor of the tests: "SPR" with the password "secret".
class TVerificationEssai : public TObjetInterfacable, public virtual IVerificationIdentifiantsSuperviseur {
  QV_INTERFACES(TObjetInterfacable, IVerificationIdentifiantsSuperviseur)
 public:
  TVerificationEssai() : TObjetInterfacable(false) {}
  bool IdentifiantsSuperviseurValides(std::string_view A) override { return A == "SPR:secret"; }
};

// A supervisor whose password changes, each change under a new version as the users base's check
// numbers them; the checks made are counted.
class TVerificationSuivieEssai : public TObjetInterfacable, public virtual IVerificationIdentifiantsSuperviseur {
  QV_INTERFACES(TObjetInterfacable, IVerificationIdentifiantsSuperviseur)
 public:
  TVerificationSuivieEssai() : TObjetInterfacable(false) {}
  bool IdentifiantsSuperviseurValides(std::string_view A) override {
    ++Verifications;
    return A == "SPR:" + MotDePasse;
  }
  uint64_t VersionIdentifiantsSuperviseur() override { return Version; }
  void Changer(const std::string& AMotDePasse) {
    MotDePasse = AMotDePasse;
    ++Version;
  }
  std::string MotDePasse = "secret";
  uint64_t Version = 1;
  int Verifications = 0;
};

class TDispatcheurConsole : public IDispatcheurSoap {
 public:
  std::string Dispatcher(const String&, const String&, const TBytes&, bool) override { return "<ok/>"; }
};

class TConsoleEssai : public TAdministrationHttpVeltrac {
 public:
  using TAdministrationHttpVeltrac::TAdministrationHttpVeltrac;
  Integer Recensements = 0;

 protected:
  std::unique_ptr<IDispatcheurSoap> CreerInvocateurSoap() override { return std::make_unique<TDispatcheurConsole>(); }
  void RecenserServicesSoap(bool) override { ++Recensements; }
};

class Console : public testing::Test {
 protected:
  void SetUp() override {
    OptionsCommunProduitsFichiersInternetCourantes = OptionsCommunProduitsFichiersInternetParDefaut;
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresServiceWebAdmin::IID, TRef<IInterface>(&Parametres));
    TSingletonDictionnaireExtensions::AjouterExtension(IVerificationIdentifiantsSuperviseur::IID, TRef<IInterface>(&Verification));
    Declaration = std::make_unique<TDeclarationFichiersHttp>(u"AdministrationServeur\\Declaration\\main.xml",
                                                              u"AdministrationServeur", Dossier.Texte());
    C = TQvServeurHttp::Creer<TConsoleEssai>(Declaration.get());
    C->Addr = u"127.0.0.1";
  }
  void TearDown() override {
    C.reset();
    Application().ProcessMessages();
    for (const TGUID& G : {IGestionParametresServiceWebAdmin::IID, IVerificationIdentifiantsSuperviseur::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(G);
    TCmdLine::DefinirParametres({});
    OptionsCommunProduitsFichiersInternetCourantes = OptionsCommunProduitsFichiersInternetParDefaut;
  }
  void Demarrer() {
    C->Configurer(false, u"8000");
    C->Port = 0;
    C->Start();
    ASSERT_TRUE(C->Actif);
  }
  std::string Requete(const std::string& ATexte) {
    const Word Port = C->PortLie();
    return AvecBoucle([&] {
      TClientBrut Client(Port);
      Client.Envoyer(ATexte);
      return Client.Lire();
    });
  }
  std::string Get(const std::string& AChemin, const std::string& AEntetes = {}) {
    return Requete("GET " + AChemin + " HTTP/1.1\r\nHost: console\r\n" + AEntetes + "\r\n");
  }
  std::string Post(const std::string& AEntetes) {
    return Requete("POST /EtatServeur HTTP/1.1\r\nHost: console\r\nSOAPAction: \"urn:a#b\"\r\nContent-Type: text/xml\r\n" +
                   AEntetes + "Content-Length: 5\r\n\r\n<a/>\n");
  }
  static std::string Statut(const std::string& AReponse) { return AReponse.substr(0, AReponse.find("\r\n")); }

  DossierTemporaire Dossier;
  TParametresConsoleEssai Parametres;
  TVerificationEssai Verification;
  TVerificationSuivieEssai Suivie;
  std::unique_ptr<TDeclarationFichiersHttp> Declaration;
  std::unique_ptr<TConsoleEssai> C;
};

TEST_F(Console, PortEtActivationParLesReglages) {
  Parametres.Administrable = false;
  C->Configurer(false, u"8000");
  EXPECT_EQ(C->Port, 8000);
  C->Start();
  EXPECT_FALSE(C->Actif);
  EXPECT_EQ(C->Recensements, 0);

  TCmdLine::DefinirParametres({u"serveur", u"-Port", u"9001"});
  C->Configurer(false, u"8000");
  EXPECT_EQ(C->Port, 9001);
  Parametres.PortTCP = u"9002";
  C->Configurer(false, u"8000");
  EXPECT_EQ(C->Port, 9002);
  Parametres.PortTCP = u"pas un port";
  C->Configurer(false, u"8000");
  EXPECT_EQ(C->Port, 9001);
}

TEST_F(Console, SoapSeulementEnEcouteEtAuthentifie) {
  TTraitementRequeteHttp* T = nullptr;
  EXPECT_FALSE(C->Aiguilleur().TrouverTraitement(GRH_Post, u"/EtatServeur", T));
  Demarrer();
  EXPECT_EQ(C->Recensements, 1);
  ASSERT_TRUE(C->Aiguilleur().TrouverTraitement(GRH_Post, u"/EtatServeur", T));

  const std::string SansEntete = Post("");
  EXPECT_EQ(Statut(SansEntete), "HTTP/1.1 401 Unauthorized");
  EXPECT_NE(SansEntete.find("\r\nWWW-Authenticate: Basic realm=\"VtSrvAdmin\"\r\n"), std::string::npos) << SansEntete;
  // Only the canonical header of "SPR:secret" passes: the same bytes under another Base64 text
  // are refused as any wrong credentials are.
  const std::pair<const char*, const char*> Cas[] = {
      {"Authorization:   \r\n", "HTTP/1.1 401 Unauthorized"},
      {"Authorization:  Basic U1BSOnNlY3JldA== \r\n", "HTTP/1.1 200 OK"},
      {"Authorization: Basic U1BSOnNlY3JldEE=\r\n", "HTTP/1.1 403 Forbidden"},  // SPR:secretA
      {"Authorization: basic U1BSOnNlY3JldA==\r\n", "HTTP/1.1 403 Forbidden"},
      {"Authorization: Basic ***\r\n", "HTTP/1.1 403 Forbidden"},
      {"Authorization: Basic U1BSOnNlY3JldA\r\n", "HTTP/1.1 403 Forbidden"},          // no padding
      {"Authorization: Basic U1BSOnNlY3JldA=\r\n", "HTTP/1.1 403 Forbidden"},         // short padding
      {"Authorization: Basic U1BSOnNlY3JldA==AAAA\r\n", "HTTP/1.1 403 Forbidden"},    // bytes after the padding
      {"Authorization: Basic U1BSOnNlY3JldB==\r\n", "HTTP/1.1 403 Forbidden"},        // bits under the padding
      {"Authorization: Basic U1BSOnNlY3=JldA==\r\n", "HTTP/1.1 403 Forbidden"},
      {"Authorization: Basic  U1BSOnNlY3JldA==\r\n", "HTTP/1.1 403 Forbidden"},
  };
  for (const auto& [Entete, Attendu] : Cas) {
    const std::string Reponse = Post(Entete);
    EXPECT_EQ(Statut(Reponse), Attendu) << Entete;
    EXPECT_EQ(Reponse.find("<ok/>") != std::string::npos, std::string(Attendu).ends_with("200 OK")) << Entete;
  }

  // Without the check of the users base nobody passes.
  TSingletonDictionnaireExtensions::SupprimerExtension(IVerificationIdentifiantsSuperviseur::IID);
  EXPECT_EQ(Statut(Post("Authorization: Basic U1BSOnNlY3JldA==\r\n")), "HTTP/1.1 403 Forbidden");

  C->Stop();
  EXPECT_FALSE(C->Aiguilleur().TrouverTraitement(GRH_Post, u"/EtatServeur", T));
}

// Credentials accepted are taken again without a check while the supervisor's stay the same, for
// a bounded time; a changed password, a refused credential or the time past, and the next call
// is checked whole.
TEST_F(Console, IdentifiantsRetenus) {
  TSingletonDictionnaireExtensions::SupprimerExtension(IVerificationIdentifiantsSuperviseur::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IVerificationIdentifiantsSuperviseur::IID, TRef<IInterface>(&Suivie));
  // The steady clock runs on, moved ahead at will.
  std::chrono::seconds Avance{0};
  const THorlogeStable Avant = DefinirHorlogeStable([&] { return std::chrono::steady_clock::now() + Avance; });
  Demarrer();
  const std::string Secret = "Authorization: Basic U1BSOnNlY3JldA==\r\n";       // SPR:secret
  const std::string Nouveau = "Authorization: Basic U1BSOm5vdXZlYXU=\r\n";      // SPR:nouveau
  const auto Appel = [&](const std::string& AEntete, const char* AStatut, int AVerifications) {
    const int Avant = Suivie.Verifications;
    EXPECT_EQ(Statut(Post(AEntete)), AStatut) << AEntete;
    EXPECT_EQ(Suivie.Verifications - Avant, AVerifications) << AEntete;
  };
  Appel(Secret, "HTTP/1.1 200 OK", 1);
  Appel(Secret, "HTTP/1.1 200 OK", 0);
  // Another spelling of the same bytes is no other key to them: refused, as before.
  Appel("Authorization: Basic U1BSOnNlY3JldB==\r\n", "HTTP/1.1 403 Forbidden", 0);
  // ... and that refusal forgot the accepted header.
  Appel(Secret, "HTTP/1.1 200 OK", 1);
  Appel(Secret, "HTTP/1.1 200 OK", 0);

  // The password changes: the old header is checked and refused, never answered from memory.
  Suivie.Changer("nouveau");
  Appel(Secret, "HTTP/1.1 403 Forbidden", 1);
  Appel(Nouveau, "HTTP/1.1 200 OK", 1);
  Appel(Nouveau, "HTTP/1.1 200 OK", 0);
  // A wrong password each time pays the check, and forgets the good one.
  Appel("Authorization: Basic U1BSOmZhdXg=\r\n", "HTTP/1.1 403 Forbidden", 1);  // SPR:faux
  Appel("Authorization: Basic U1BSOmZhdXg=\r\n", "HTTP/1.1 403 Forbidden", 1);
  Appel(Nouveau, "HTTP/1.1 200 OK", 1);
  EXPECT_EQ(C->TraitementSoapAdmin().IdentifiantsVerifies().Taille(), 1u);

  // Remembered for a few minutes only.
  Avance += TCacheIdentifiantsVerifies::CDuree - std::chrono::seconds(5);
  Appel(Nouveau, "HTTP/1.1 200 OK", 0);
  Avance += std::chrono::seconds(5);
  Appel(Nouveau, "HTTP/1.1 200 OK", 1);
  // A check that does not follow its credentials (version 0) lets nothing be remembered.
  Suivie.Version = 0;
  Appel(Nouveau, "HTTP/1.1 200 OK", 1);
  Appel(Nouveau, "HTTP/1.1 200 OK", 1);
  DefinirHorlogeStable(Avant);
}

TEST_F(Console, SoapHorsDesPlages) {
  Parametres.Plages = u"10.0.0.0/8";
  Demarrer();
  EXPECT_EQ(Statut(Post("Authorization: Basic U1BSOnNlY3JldA==\r\n")), "HTTP/1.1 403 Forbidden");
}

// A caller refused on its header is answered while it has sent only the header of a 150 MB
// body, and the connection closes: the body is never waited for.
TEST_F(Console, RefusAvantLeCorps) {
  Demarrer();
  const std::pair<const char*, const char*> Cas[] = {
      {"", "HTTP/1.1 401 Unauthorized"},
      {"Authorization: Basic U1BSOnNlY3JldEE=\r\n", "HTTP/1.1 403 Forbidden"},
      {"Authorization: Basic U1BSOnNlY3JldA\r\n", "HTTP/1.1 403 Forbidden"},
  };
  const auto Envoyer = [this](const std::string& AEntetes) {
    const Word Port = C->PortLie();
    return AvecBoucle([&] {
      TClientBrut Client(Port);
      Client.Envoyer("POST /EtatServeur HTTP/1.1\r\nHost: console\r\nConnection: keep-alive\r\nSOAPAction: \"urn:a#b\"\r\n" +
                     AEntetes + "Content-Length: 157286400\r\n\r\n");
      std::string Reponse = Client.Lire();
      return std::make_pair(Reponse, Client.Fermee());
    });
  };
  for (const auto& [Entete, Attendu] : Cas) {
    const auto [Reponse, Fermee] = Envoyer(Entete);
    EXPECT_EQ(Statut(Reponse), Attendu) << Entete;
    EXPECT_NE(Reponse.find("\r\nConnection: Close\r\n"), std::string::npos) << Reponse;
    EXPECT_TRUE(Fermee) << Entete;
  }
  // Outside the address ranges too.
  C->TraitementSoapAdmin().DefinirIpsAutorisees(u"10.0.0.1-10.0.0.9");
  const auto [Reponse, Fermee] = Envoyer("Authorization: Basic U1BSOnNlY3JldA==\r\n");
  EXPECT_EQ(Statut(Reponse), "HTTP/1.1 403 Forbidden");
  EXPECT_TRUE(Fermee);
}

TEST_F(Console, FichiersPubliesEtCache) {
  Demarrer();
  const std::string Entete = StringVersUtf8(Declaration->ComposeCssEtScriptDEspace(11, u""));
  std::smatch M;
  ASSERT_TRUE(std::regex_search(Entete, M, std::regex("href=\"(E_11_C_[0-9A-F]{64}/images/css/ombre.css)\"")));
  const std::string Ok = Get("/" + M[1].str());
  EXPECT_EQ(Statut(Ok), "HTTP/1.1 200 OK");
  EXPECT_NE(Ok.find("Content-Type: text/css"), std::string::npos) << Ok;
  EXPECT_NE(Ok.find(".Ombre {"), std::string::npos);
  EXPECT_NE(Ok.find("\r\nExpires: "), std::string::npos) << Ok;
  const size_t P = Ok.find("Last-Modified: ");
  ASSERT_NE(P, std::string::npos);
  const std::string Date = Ok.substr(P + 15, Ok.find("\r\n", P) - P - 15);
  EXPECT_EQ(Statut(Get("/" + M[1].str(), "If-Modified-Since: " + Date + "\r\n")), "HTTP/1.1 304 Not Modified");
  // Read once, then answered from what was kept: the same bytes, plain or deflated.
  EXPECT_EQ(Get("/" + M[1].str()), Ok);
  const std::string Page = Ok.substr(Ok.find("\r\n\r\n") + 4);
  for (int Fois = 0; Fois < 2; ++Fois) {
    const std::string Deflatee = Get("/" + M[1].str(), "Accept-Encoding: deflate\r\n");
    EXPECT_NE(Deflatee.find("\r\nContent-Encoding: deflate\r\n"), std::string::npos) << Deflatee;
    const std::string Corps = Deflatee.substr(Deflatee.find("\r\n\r\n") + 4);
    EXPECT_NE(Deflatee.find("\r\nContent-Length: " + std::to_string(Corps.size()) + "\r\n"), std::string::npos);
    EXPECT_EQ(Inflater(Corps), Page);
  }

  for (const char* Absent : {"/css/Commun.css", "/AdministrationServeur/Declaration/main.xml", "/E_x_C_1/images/css/ombre.css",
                             "/../../etc/passwd", "/E_C_/a.js", "/E_C_1/images/css/ombre.css"})
    EXPECT_EQ(Statut(Get(Absent)), "HTTP/1.1 404 Not Found") << Absent;

  // Outside resource mode no answer is "not modified" and nothing is kept by the browser.
  OptionsCommunProduitsFichiersInternetCourantes.ActiverLectureRessource = false;
  TTraitementRequeteFichierHttp F(1.0);
  auto Connexion = ConnexionSansSocket(*C);
  Connexion->EnTetes = {u"If-Modified-Since: " + S(Date)};
  EXPECT_TRUE(F.EstModifieDepuis(*Connexion, 0));
  auto R = C->CreerReponse(*Connexion);
  F.ReponseCachable(*Connexion, u"a.js", *R);
  EXPECT_EQ(R->Expires, 0);
  OptionsCommunProduitsFichiersInternetCourantes.ActiverLectureRessource = true;
  F.ReponseCachable(*Connexion, u"a.JS", *R);
  EXPECT_EQ(R->Expires, 731.0);
  auto Image = C->CreerReponse(*Connexion);
  F.ReponseCachable(*Connexion, u"a.svg", *Image);
  EXPECT_EQ(Image->Expires, 0);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

std::vector<std::string> Lignes(const String& ATexte) {
  std::vector<std::string> R;
  const std::string T = StringVersUtf8(ATexte);
  for (size_t D = 0, F; (F = T.find("\r\n", D)) != std::string::npos; D = F + 2) R.push_back(T.substr(D, F - D));
  return R;
}

TEST(Traductions, EchappementEtTableDeLaConsole) {
  const std::pair<const char16_t*, const char16_t*> Cas[] = {
      {u"a\r\nb", u"a<br>b"},
      {u"dit \"oui\"", u"dit \\\"oui\\\""},
      {u"déjà \\\"échappé\\\"", u"déjà \\\"échappé\\\""},
      {u"ligne\\nsuite", u"ligne\\nsuite"},
      {u"a\nb\rc", u"a\nb\rc"},
  };
  for (const auto& [Texte, Attendu] : Cas) EXPECT_EQ(TGestionnaireTraductionHttp::EchapperTexte(Texte), Attendu);

  TVltGestionnaireTraductionAdminServeur G;
  EXPECT_EQ(G.GetPage(12), u"");
  EXPECT_EQ(G.GetCRC32(12), u"");
  EXPECT_FALSE(G.Calcule());
  const String Page = G.GetPage(11);
  EXPECT_TRUE(StringVersUtf8(Page).ends_with("\r\n"));
  const auto L = Lignes(Page);
  ASSERT_EQ(L.size(), 227u);
  EXPECT_EQ(L[0], "GTraductions.add(\"liste.doublon\", \"Cet élément existe déjà\");");
  EXPECT_EQ(L[20], "GTraductions.add(\"treeview.Deplacer\", \"Déplacer\");");
  EXPECT_EQ(L[29], "GTraductions.add(\"onglets.onglets\", \"Démarrer\");");
  EXPECT_EQ(L[40], "GTraductions.add(\"onglets.hint\", \"Sécurité\");");
  EXPECT_EQ(L[226], "GTraductions.add(\"paramSauvegarde.message\", \"Ces paramètres ne sont pas modifiables dans le cadre de l'hébergement\");");
  const auto Ligne = [&](const std::string& ACle) {
    for (const auto& X : L)
      if (X.starts_with("GTraductions.add(\"" + ACle + "\"")) return X;
    return std::string();
  };
  EXPECT_EQ(Ligne("pageGestionBases.messageConfirmationRLBC"),
            "GTraductions.add(\"pageGestionBases.messageConfirmationRLBC\", \"Si vous validez, la base en cours sera "
            "sauvegardée dans l'onglet \\\"#1\\\", puis remplacée par la base sélectionnée.\\n\\nConfirmez-vous le "
            "remplacement de la base courante ?\");");
  EXPECT_EQ(Ligne("objetBaseCourante.derniereSaisieLe"), "GTraductions.add(\"objetBaseCourante.derniereSaisieLe\", \" Dernière saisie le\");");
  EXPECT_EQ(Ligne("pageSuiviConnexions.jours"), "GTraductions.add(\"pageSuiviConnexions.jours\", \" jours \");");
  EXPECT_EQ(G.GetCRC32(11), Utf8VersString(std::to_string(TMethodesMathematique::Crc32(Page))));
}

TEST(Traductions, FiltreEtGenresDEspace) {
  const std::pair<const char16_t*, bool> Cas[] = {
      {u"/E_11_C_123/traductions.js", true},  {u"/E_11/traductions.js", false},
      {u"/a/E_11_C_1/traductions.js", false}, {u"/E_11_C_1/Traductions.js", false},
      {u"/F_11_C_1/traductions.js", false},   {u"E_11_C_1/traductions.js", false},
  };
  TFiltreRequeteFichierTraduction F;
  for (const auto& [Url, Attendu] : Cas) EXPECT_EQ(F.EstConcernePar(Url), Attendu) << StringVersUtf8(Url);

  const auto Nombre = [](TypeListeEspaces E) {
    Integer N = 0;
    for (Integer I = 0; I <= Espace_Etablissement; ++I) N += E.Contient(static_cast<TypeGenreEspace>(I));
    return N;
  };
  EXPECT_EQ(Nombre(TTypeGenreEspace::GetListeEspaces(false, false)), 6);
  EXPECT_EQ(Nombre(TTypeGenreEspace::GetListeEspaces(true, true)), 10);
  EXPECT_FALSE(TTypeGenreEspace::GetListeEspaces(true, true).Contient(Mobile_Commun));
  EXPECT_EQ(TTypeGenreEspace::GetPublicDEspace(Mobile_Professeur), InternetPublic_Parent);
  EXPECT_EQ(TTypeGenreEspace::GetPublicDEspace(Espace_Entreprise), InternetPublic_MaitreDeStage);
  EXPECT_EQ(TTypeGenreEspace::EspaceToEspaceMobile(Espace_Entreprise), Espace_Entreprise);
  EXPECT_EQ(TTypeGenreEspace::EspaceToEspaceMobile(Espace_Parent), Mobile_Parent);
  EXPECT_TRUE(TTypeGenreEspace::EstUnEspaceVS(Espace_Academie));
  EXPECT_FALSE(TTypeGenreEspace::EstUnEspaceVS(Espace_Professeur));
}

TEST_F(Console, ScriptDesTraductions) {
  TVltGestionnaireTraductionAdminServeur G;
  C->Aiguilleur().AjouterFiltre(std::make_unique<TFiltreRequeteFichierTraduction>(),
                                std::make_unique<TTraitementRequeteFichierTraduction>(&G));
  Demarrer();
  // Not modified since the program's date: answered before anything is built.
  const std::string Premiere = Get("/E_11_C_0/css/objetmessageinformatif.css");
  const size_t P = Premiere.find("Last-Modified: ");
  ASSERT_NE(P, std::string::npos);
  const std::string Date = Premiere.substr(P + 15, Premiere.find("\r\n", P) - P - 15);
  EXPECT_EQ(Statut(Get("/E_11_C_1/traductions.js", "If-Modified-Since: " + Date + "\r\n")), "HTTP/1.1 304 Not Modified");
  EXPECT_FALSE(G.Calcule());

  const std::string Crc = StringVersUtf8(G.GetCRC32(11));
  const std::string Ok = Get("/E_11_C_" + Crc + "/traductions.js");
  EXPECT_EQ(Statut(Ok), "HTTP/1.1 200 OK");
  EXPECT_NE(Ok.find("javascript"), std::string::npos) << Ok.substr(0, 400);
  EXPECT_NE(Ok.find("GTraductions.add(\"liste.doublon\""), std::string::npos);
  EXPECT_EQ(Statut(Get("/E_11_C_1" + Crc + "/traductions.js")), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(Statut(Get("/E_12_C_" + Crc + "/traductions.js")), "HTTP/1.1 404 Not Found");
}

}  // namespace
}  // namespace qv
