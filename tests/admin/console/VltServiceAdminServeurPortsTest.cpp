// The console's server-state, publication and DozeZod ports over loopback with Basic
// credentials: each operation called once, the stop refused while clients are connected, the
// publication settings written only when they change, the connections sent without their
// logins, DozeZod's requests ignored while it is not active.
#include "admin/console/VltServiceAdminServeurPorts.h"

#include <gtest/gtest.h>

#include "admin/AdministrationHttpVeltracServeur.h"
#include "admin/PortsAdministration.h"
#include "core/objets/DictionnaireExtensions.h"
#include <filesystem>
#include <fstream>

#include "admin/GestionnaireRepertoires.h"
#include "core/config/XMLUtils.h"
#include "server/ImplInfosDozeZodServeur.h"
#include "tests/support/admin/served/AideEtatServeur.h"
#include "users/I_GestionNetBaseUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"
#include "tests/support/admin/AideConsole.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/services/ServeurEssai.h"

namespace qv {
namespace {

// Stands in for the publication service behind the PublicationServeur port. The stop, each setter
// and each action except SetConfirmationArret append a name to Appels in call order, while the
// getters append nothing, so a test can tell a port that only read the settings from one that
// wrote them.
class TPublicationEssai : public TObjetInterfacable, public virtual IAdministrationGestionPublication {
  QV_INTERFACES(TObjetInterfacable, IAdministrationGestionPublication)
 public:
  TPublicationEssai() : TObjetInterfacable(false) {}
  // "Arreter" is noted on entry and "Arrete" only once the stop goes through, so a refusal leaves
  // the first without the second. The confirmation is asked only while ClientsConnectes is true;
  // otherwise the short-circuit leaves AConfirmation untouched.
  void ArreterMiseEnService(TRef<IConfirmationArret> AConfirmation) override {
    Appels.push_back("Arreter");
    // This text is the one the refusal test expects back, word for word, as the SOAP faultstring.
    if (ClientsConnectes && !AConfirmation->Confirmer(u"2 utilisateurs sont connectés")) return;
    Appels.push_back("Arrete");
  }
  void MettreEnService() override { Appels.push_back("MettreEnService"); }
  void EnregistrerParametresPublication() override { Appels.push_back("Enregistrer"); }
  void InitialiserParametres() override { Appels.push_back("Initialiser"); }
  // Left empty because the stop above uses the confirmation it gets as its argument.
  void SetConfirmationArret(TRef<IConfirmationArret>) override {}
  void DeconnecterClient(Integer AIdent) override { Appels.push_back("Deconnecter " + std::to_string(AIdent)); }
  bool GetActiverUdp() override { return Udp; }
  void SetActiverUdp(bool A) override { Udp = A, Appels.push_back("SetActiverUdp"); }
  String GetPortUdpServeur() override { return PortUdp; }
  void SetPortUdpServeur(const String& A) override { PortUdp = A, Appels.push_back("SetPortUdp"); }
  String GetPortTcpServeur() override { return PortTcp; }
  void SetPortTcpServeur(const String& A) override { PortTcp = A, Appels.push_back("SetPortTcp"); }
  bool GetRechargerDerniereBase() override { return Recharger; }
  void SetRechargerDerniereBase(bool A) override { Recharger = A, Appels.push_back("SetRecharger"); }
  // The publication test sends these starting values back as its unchanged settings, so changing
  // one here means changing that request too.
  bool ClientsConnectes = true, Udp = true, Recharger = false;
  String PortUdp = u"55000", PortTcp = u"49300";
  std::vector<std::string> Appels;
};

// A server with one TCP connection carrying logins and one UDP peer.
class TServeurClients : public TServeurEssai {
 public:
  // Fills both tables from one record. The TCP connection keeps the default Proto and the test
  // expects it as GP_Tcp.
  TServeurClients() {
    TypeClientIP C;
    C.IdentConnexion = 7;
    C.GenreClient = GP_Client;
    C.Host = u"poste";
    C.Statut = AutoriseConsult;
    C.Adresse = AdresseIp(0x7F000001, 49300);
    C.Login.SetValeur(u"SECRET");
    C.StrIdentiteClient = u"Durand (durand)";
    Connectes.Creer(C);
    // A full copy, so the UDP peer also carries the login SECRET, the host and the address; just
    // the identifier and the protocol differ.
    TypeClientIP P = C;
    P.IdentConnexion = 8;
    P.Proto = UDP;
    Presents.Creer(P);
  }
  // The server keeps ownership: both pointers lead to its own members and are valid as long as it
  // lives.
  TXiClientConnecte* ClientsConnectes() override { return &Connectes; }
  const TXiClientPresent* ClientsPresents() override { return &Presents; }
  static TypeAdresseSocket AdresseIp(Cardinal A, Word P) { return AdresseSocketIPv4(A, P); }
  TXiClientConnecte Connectes;
  TXiClientPresent Presents;
};

// Runs a console over test doubles with four administration ports bound. The tests then talk to it
// by SOAP through Appel and look at what the doubles recorded.
class PortsServeurSoap : public ::testing::Test {
 protected:
  void SetUp() override {
    // DozeZod's information is not published here: the test that needs it publishes it on the
    // running console.
    FConsole.Publier(IAdminJournalEvenement::IID, &FJournal);
    FConsole.Publier(IAdministrationGestionPublication::IID, &FPublication);
    FConsole.Publier(IServeur::IID, static_cast<IServeur*>(FServeur.get()));
    // Each suffix is both the name the port is bound under and the first argument the tests give
    // to Appel; TearDown must list the same four.
    for (auto [Suffixe, Port] : {std::pair{u"EtatServeur", &PortEtatServeur}, std::pair{u"GestionUtilisateurs", &PortGestionUtilisateurs},
                                 std::pair{u"PublicationServeur", &PortPublicationServeur},
                                 std::pair{u"DozeZod", &PortDozeZod}})
      DefinirPortAdministration(Suffixe, Port);
    FConsole.Demarrer(FDossier.Texte());
  }
  // The console stops first, so no request can arrive while the ports are being unbound. The
  // bindings are made by a free function and not held by the fixture, hence the empty value given
  // to each for the next test.
  void TearDown() override {
    FConsole.Arreter();
    for (const char16_t* P : {u"EtatServeur", u"GestionUtilisateurs", u"PublicationServeur", u"DozeZod"}) DefinirPortAdministration(P, {});
  }
  void Publier(const TGUID& AGuid, IInterface* A) { FConsole.Publier(AGuid, A); }
  std::string Appel(const std::string& APort, const std::string& AOperation, const std::string& AParametres = {}) {
    return FConsole.Appel(APort, AOperation, AParametres);
  }

  // Members are destroyed in reverse order, so FConsole, declared last, goes before the journal,
  // the publication and the server whose pointers it was given. Keep it last.
  test::DossierTemporaire FDossier;
  THistoriqueConsoleEssai FJournal;
  TPublicationEssai FPublication;
  TInfosDozeZod FDozeZod{false};
  TRef<TServeurClients> FServeur = Creer<TServeurClients>();
  TConsoleEssai FConsole;
};

// Checks the state and the connection list as raw SOAP text, so a renamed element, a changed type
// or another field order makes it fail.
TEST_F(PortsServeurSoap, EtatDuServeurEtConnexionsSansLeursIdentifiants) {
  // The TCP connection logged in as the supervisor: his name is sent, never his login.
  test::TBaseUtilisateursEssai Base(u"ANCIEN");
  TXiUtilisateur& U = *GetTableUtilisateurs();
  TypeUtilisateur Spr;
  U.LireArticleExistant(U.NumeroSuperviseur(), Spr);
  // With an empty name the later search would be satisfied by an empty NomUtilisateur element and
  // prove nothing.
  ASSERT_FALSE(Spr.NomUtilisateur.empty());
  TypeClientIP Connecte;
  // The TCP record is read, given the supervisor's login and written back under the same number.
  // Its address and identifier stay as built, and the login now matches a user of the base, from
  // which the name can be found.
  const Cardinal Numero = FServeur->Connectes.ListeNumeros().at(0);
  FServeur->Connectes.LireSiExiste(Numero, Connecte);
  Connecte.Login = Spr.LoginUtilisateur;
  FServeur->Connectes.Modifier(Numero, Connecte);
  const std::string E = Appel("EtatServeur", "GetInfosEtatServeur");
  EXPECT_NE(E.find("<return xsi:type=\"pn:TInfosEtatServeur\"><Actif xsi:type=\"xsd:boolean\">true</Actif><BaseChargee "
                   "xsi:type=\"xsd:boolean\">false</BaseChargee>"),
            std::string::npos)
      << E;
  const std::string C = Appel("EtatServeur", "GetClientsConnectes");
  EXPECT_NE(C.find("<Protocole xsi:type=\"pn:TypeGenreProtocole\">GP_Tcp</Protocole>"), std::string::npos) << C;
  EXPECT_NE(C.find("<Protocole xsi:type=\"pn:TypeGenreProtocole\">GP_Udp</Protocole>"), std::string::npos) << C;
  EXPECT_NE(C.find("<AdresseIp xsi:type=\"xsd:int\">2130706433</AdresseIp><PortTcp xsi:type=\"xsd:int\">49300</PortTcp>"),
            std::string::npos);
  EXPECT_NE(C.find("<Statut xsi:type=\"pn:TypeStatutClientConnecte\">SCC_AutoriseConsult</Statut>"), std::string::npos);
  EXPECT_NE(C.find("<Information xsi:type=\"xsd:string\">-</Information>"), std::string::npos) << "UDP peer";
  // The TCP record's login was replaced above, so the UDP peer is the one still holding SECRET at
  // this point.
  EXPECT_EQ(C.find("SECRET"), std::string::npos);
  // The name is escaped as XML text before the search, so one holding an ampersand or an angle
  // bracket would still match.
  EXPECT_NE(C.find("<NomUtilisateur xsi:type=\"xsd:string\">" + StringVersUtf8(EchapperTexteXml(Spr.NomUtilisateur)) + "</NomUtilisateur>"),
            std::string::npos)
      << C;
  // The whole answer is searched, not one element, so the login may not turn up in any other field
  // either.
  EXPECT_EQ(C.find(StringVersUtf8(Spr.LoginUtilisateur.GetValeur())), std::string::npos);
  // The element stays in the answer, but empty.
  EXPECT_NE(C.find("<CodeUtilisateur xsi:type=\"xsd:string\"></CodeUtilisateur>"), std::string::npos);
  EXPECT_NE(Appel("EtatServeur", "GetInfosVersion").find("<NoVersion xsi:type=\"xsd:unsignedInt\">"), std::string::npos);
}

// The double reports connected clients throughout, so the two stop requests differ by ForcerArret
// alone: false gives a fault and no journal entry, true gives exactly one entry.
TEST_F(PortsServeurSoap, PublicationArretRefuseEtParametresInchanges) {
  const std::string Refus = Appel("PublicationServeur", "ArreterMiseEnService", "<AContexte><ForcerArret>false</ForcerArret></AContexte>");
  EXPECT_NE(Refus.find("REDesactivationImpossibleClientsConnectes"), std::string::npos) << Refus;
  EXPECT_NE(Refus.find("<faultstring>2 utilisateurs sont connectés</faultstring>"), std::string::npos);
  EXPECT_TRUE(FJournal.Evenements.empty());
  Appel("PublicationServeur", "ArreterMiseEnService", "<AContexte><ForcerArret>true</ForcerArret></AContexte>");
  EXPECT_EQ(FJournal.Evenements, std::vector<std::string>{"HIST|0|Arrêt de la mise en service"});

  const std::string P = Appel("PublicationServeur", "GetParametresPublication");
  EXPECT_NE(P.find("<ActiverUdp xsi:type=\"xsd:boolean\">true</ActiverUdp><PortUdp xsi:type=\"xsd:string\">55000</PortUdp>"),
            std::string::npos)
      << P;
  // Forgets the calls made by the two stops, so that what follows shows only the effect of
  // SetParametresPublication.
  FPublication.Appels.clear();
  Appel("PublicationServeur", "SetParametresPublication",
        "<AParam><ActiverUdp>true</ActiverUdp><PortUdp>55000</PortUdp><PortTcp>49300</PortTcp><RechargerDerniereBase>false"
        "</RechargerDerniereBase></AParam>");
  EXPECT_TRUE(FPublication.Appels.empty()) << "the current values: nothing written";
  // Only the TCP port moves, from 49300 to 49400. One setter is called for it, and "Enregistrer"
  // does not appear: changing the settings does not save them.
  Appel("PublicationServeur", "SetParametresPublication",
        "<AParam><ActiverUdp>true</ActiverUdp><PortUdp>55000</PortUdp><PortTcp>49400</PortTcp><RechargerDerniereBase>false"
        "</RechargerDerniereBase></AParam>");
  EXPECT_EQ(FPublication.Appels, std::vector<std::string>{"SetPortTcp"});

  // Appels is not cleared before these calls, which is why the expected list below still starts
  // with SetPortTcp. Comparing the whole list also proves that each operation reached the service
  // once.
  for (const char* Op : {"MettreEnService", "EnregistrerParametresPublication", "InitialiserParametres"}) Appel("PublicationServeur", Op);
  // The identifier 7 goes to the publication service; the name serves for the journal's text.
  Appel("PublicationServeur", "DeconnecterClient", "<AParam><IdentClient>7</IdentClient><StrUtilisateur>Durand</StrUtilisateur></AParam>");
  const std::vector<std::string> Attendus = {"SetPortTcp", "MettreEnService", "Enregistrer", "Initialiser", "Deconnecter 7"};
  EXPECT_EQ(FPublication.Appels, Attendus);
  EXPECT_EQ(FJournal.Evenements.back(), "HIST|0|Déconnexion de l'utilisateur Durand");
}

// No synchronisation manager is published in this test. The four requests still answer without a
// fault at first, so the inactive state is tested before the manager is looked for; the same
// request faults once DozeZod is active.
TEST_F(PortsServeurSoap, DozeZodInactifNeDemandeRien) {
  TInfosDozeZod* Infos = &FDozeZod;
  Publier(IInfosDozeZod::IID, static_cast<IInfosDozeZod*>(Infos));
  for (const char* Op : {"GenererExportDozeZod", "AnalyserRapportDozeZod", "GenererExportComptesDozeZodActifs",
                         "GenererExportDistributionDozeZod"})
    EXPECT_EQ(Appel("DozeZod", Op, "<APath>/tmp/x</APath>").find("Fault>"), std::string::npos) << Op;
  // Must come after the loop, since it turns DozeZod on. The values are then read straight from
  // the fixture's object, not through the port.
  Appel("DozeZod", "DefinirParametresDozeZod",
        "<AActif>true</AActif><ANomDomaine>ecole.fr</ANomDomaine><AEmpreinteCertificat>AB</AEmpreinteCertificat>"
        "<ACodeSiteID>42</ACodeSiteID>");
  TypeInfosDozeZod I{};
  Infos->GetInfos(I);
  EXPECT_TRUE(I.Actif);
  EXPECT_EQ(I.NomDomaine, u"ecole.fr");
  EXPECT_EQ(I.CodeSiteID, u"42");
  // Active without a synchronisation manager: the console is told.
  EXPECT_NE(Appel("DozeZod", "GenererExportDozeZod", "<APath>/tmp/x</APath>").find("Fault>"), std::string::npos);
}

// The supervisor of the users base of the moment.
TypeUtilisateur Superviseur() {
  // The table is asked for at each call and the record returned by value, so the result is right
  // even after the users base has been replaced.
  TXiUtilisateur& U = *GetTableUtilisateurs();
  TypeUtilisateur Spr;
  U.LireArticleExistant(U.NumeroSuperviseur(), Spr);
  return Spr;
}

// Follows the supervisor's password through a refused change, an accepted one, four refused
// replacements of the users base and one accepted.
TEST_F(PortsServeurSoap, MotDePasseSPREtFichierDeProfilsTelecharge) {
  test::TBaseUtilisateursEssai Base(u"ANCIEN");
  namespace fs = std::filesystem;
  fs::create_directories(FDossier.Chemin() / "tele");
  const auto Repertoires = Creer<TGestionnaireRepertoire>(u".vlt", TStringDynArray{}, TStringDynArray{u".vlt"});
  // Ties the keyword TELECHARGEMENT to the folder "tele", so that a path starting with
  // |TELECHARGEMENT| leads there.
  Repertoires->AjouterRepertoire(u"TELECHARGEMENT", u"CATTELECHARGEMENT", true, FDossier.Texte("tele"));
  Publier(IGestionnaireRepertoire::IID, static_cast<IGestionnaireRepertoire*>(Repertoires.get()));
  const TypeMotDePasseCrypte Ancien = Superviseur().MotDePasse;

  // The seven characters of "court77" are refused and the stored password stays equal to the copy
  // taken before; the ten of "nouveaumdp" are accepted.
  const std::string Court = Appel("GestionUtilisateurs", "SetMotDePasseSPR", "<AMotDePasse>court77</AMotDePasse>");
  EXPECT_NE(Court.find("REMotDePasseNonValide"), std::string::npos) << Court;
  EXPECT_TRUE(Superviseur().MotDePasse.Egal(Ancien));
  Appel("GestionUtilisateurs", "SetMotDePasseSPR", "<AMotDePasse>nouveaumdp</AMotDePasse>");
  TypeMotDePasseCrypte Attendu;
  // The request sends the password in lower case and the stored one must equal its capitals.
  Attendu.SetValeur(u"NOUVEAUMDP");
  EXPECT_TRUE(Superviseur().MotDePasse.Egal(Attendu));
  EXPECT_EQ(FJournal.Evenements.back(), "HIST|0|Attribution du mot de passe SPR");

  // Only a users base of the download folder replaces the users base.
  const String Courant = ExtensionPubliee<IGestionNetBaseUtilisateurs>()->GetNomFichier();
  // Copied after the password change, so the replacement base holds the new password and the last
  // check expects it unchanged.
  fs::copy_file(fs::path(StringVersUtf8(Courant)), FDossier.Chemin() / "tele" / "profils.profils");
  // The temporary stream closes the file at the end of this statement, before any request reads
  // it.
  std::ofstream(FDossier.Chemin() / "tele" / "faux.profils") << "pas une base";
  // In turn: a path climbing out of the folder, the full path of the base in use, a file of the
  // folder that is no users base, and a good file name under an unknown keyword.
  for (const std::string& Refuse : {std::string("|TELECHARGEMENT|\\..\\x.profils"), StringVersUtf8(Courant),
                                   std::string("|TELECHARGEMENT|\\faux.profils"), std::string("|AUTRE|\\profils.profils")}) {
    const std::string R = Appel("GestionUtilisateurs", "RemplacerFichierProfils", "<AFichierProfil>" + Refuse + "</AFichierProfil>");
    EXPECT_NE(R.find("Fault>"), std::string::npos) << Refuse;
  }
  // After four refusals the base in use must still be readable and hold the same password.
  EXPECT_TRUE(Superviseur().MotDePasse.Egal(Attendu));
  const std::string R =
      Appel("GestionUtilisateurs", "RemplacerFichierProfils", "<AFichierProfil>|TELECHARGEMENT|\\profils.profils</AFichierProfil>");
  EXPECT_EQ(R.find("Fault>"), std::string::npos) << R;
  EXPECT_TRUE(Superviseur().MotDePasse.Egal(Attendu));
}

}  // namespace
}  // namespace qv
