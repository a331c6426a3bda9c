// The server's settings sections on a settings file in a temporary folder, and the version
// texts of the application information.
#include <gtest/gtest.h>

#include <string>

#include "app/InformationApplication.h"
#include "admin/served/ParametresServeur.h"
#include "app/PersistanceParametresApplicatif.h"
#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

// The fixture holds the folder but no store. Store() builds a new persistence object on the same
// file at each call, so whatever one object saved reaches the next through the disk.
class ParametresServeur : public ::testing::Test {
 protected:
  // The store over "reglages.xcfg", holding ASections under ROOT when given.
  TRef<IPersistanceParametresApplicatif> Store(const std::string& ASections = {}) {
    // Without sections the file is left as it stands, absent or holding what an earlier object
    // wrote. Store() thus serves both as "no settings yet" and as the reading back of a save.
    if (!ASections.empty())
      FDossier.Ecrire("reglages.xcfg", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT>" + ASections + "</ROOT>\n");
    return TRef<IPersistanceParametresApplicatif>(
        Creer<TPersistanceParametresApplicatif>(true, FDossier.Fichier("reglages.xcfg")).get());
  }
  // The section as saved in the file: its children's names and texts, "name=text;" each (the
  // indentation of a parent element left out).
  std::string Enregistree(const char16_t* ATag) {
    // A store of its own is opened here, so the comparison bears on the file and not on what the
    // object under test keeps in memory.
    const auto Relu = Store();
    TNoeudXml S;
    Integer Version = 0;
    bool DepuisCollecteur = false;
    // "absente" tells a missing section from one without children, which would give "v1:".
    if (!Relu->ChercherSection(ATag, S, Version, DepuisCollecteur)) return "absente";
    std::string R = "v" + std::to_string(Version) + ":";
    // Children are taken in document order, so the expected strings also fix the order in which a
    // section writes its elements.
    for (const TNoeudXml& E : S.Enfants()) {
      std::string T = StringVersUtf8(E.Texte());
      // A parent such as ClientsAContacter comes out as "ClientsAContacter=;". A value made only
      // of spaces would look the same.
      if (T.find_first_not_of(" \n") == std::string::npos) T.clear();
      R += StringVersUtf8(E.Nom()) + "=" + T + ";";
    }
    return R;
  }
  bool FichierPresent() const { return std::filesystem::exists(StringVersUtf8(FDossier.Fichier("reglages.xcfg"))); }

  test::DossierTemporaire FDossier;
};

TEST_F(ParametresServeur, BaseDeDemarrageReecriteEntiereSeulementQuandElleChange) {
  auto Base = Creer<TImplGestionBaseDemarrageServeur>(true, Store());
  // These two values are the ones a new object already has; setting them again must not even
  // create the file, which the next check confirms.
  Base->SetNomBase(u"");
  Base->SetChargementBase(false);
  EXPECT_FALSE(FichierPresent());
  Base->SetChargementBase(true);
  // The loading flag was saved by the setter before; the section must still hold it next to the
  // name after this second save.
  Base->SetNomBase(u"/srv/Ecole.vlt");
  EXPECT_EQ(Enregistree(u"ParametresBaseDemarrage"), "v1:ChargementBase=true;NomBase=/srv/Ecole.vlt;");

  // Read back: only "true" switches the loading on.
  for (const auto& [Texte, Attendu] : {std::pair{"true", true}, {"TRUE", false}, {"1", false}}) {
    auto Relue = Creer<TImplGestionBaseDemarrageServeur>(
        true, Store(std::string("<ParametresBaseDemarrage VERSION='1'><ChargementBase>") + Texte +
                    "</ChargementBase><NomBase>B.vlt</NomBase></ParametresBaseDemarrage>"));
    // The getters are read after Charger, which takes the section from the store.
    Relue->Charger();
    EXPECT_EQ(Relue->GetChargementBase(), Attendu) << Texte;
    EXPECT_EQ(Relue->GetNomBase(), u"B.vlt");
  }
}

TEST_F(ParametresServeur, ConnexionLueEtEcrite) {
  // Only "false" switches UDP off, only "true" the disconnection on; an empty port is ignored.
  for (const auto& [Texte, Attendu] : {std::pair{"false", false}, {"FALSE", true}, {"0", true}, {"", true}}) {
    // A new record at each turn: an element that Lire ignores must show the default, not a value
    // left by the turn before.
    TypeParametresConnexionServeur P;
    Creer<TStockageParametresConnexionServeur>(
        true, Store(std::string("<ParametresConnexionServeur VERSION='1'><DeconnexionClientsTcpMorts>True"
                                "</DeconnexionClientsTcpMorts><ActivationUDP>") +
                    Texte + "</ActivationUDP><PortUDP/><PortTCP>8081</PortTCP></ParametresConnexionServeur>"))
        ->Lire(P);
    EXPECT_EQ(P.ActivationUDP, Attendu) << Texte;
    // "True" with a capital is not "true", so the disconnection stays off.
    EXPECT_FALSE(P.DeconnexionClientsTcpMorts);
    // 55000 is the record's default, kept because PortUDP is empty; PortTCP has a text, and 8081
    // replaces its default.
    EXPECT_EQ(P.PortUDP, u"55000");
    EXPECT_EQ(P.PortTCP, u"8081");
  }

  // Two clients to contact in document order; one lacking its name is skipped.
  TypeParametresConnexionServeur P;
  auto Stockage = Creer<TStockageParametresConnexionServeur>(
      true, Store("<ParametresConnexionServeur VERSION='1'><ClientsAContacter>"
                  "<ClientAContacter><NomMachine>b.lan</NomMachine><Port>2</Port><Nom>B</Nom></ClientAContacter>"
                  "<ClientAContacter><NomMachine>c.lan</NomMachine><Port>3</Port></ClientAContacter>"
                  "<ClientAContacter><NomMachine>a.lan</NomMachine><Port>1</Port><Nom>A</Nom></ClientAContacter>"
                  "</ClientsAContacter></ParametresConnexionServeur>"));
  Stockage->Lire(P);
  // Asserted, since the lines below index the first two clients.
  ASSERT_EQ(P.ClientsAContacter.size(), 2u);
  EXPECT_EQ(P.ClientsAContacter[0].Adresse, u"b.lan");
  EXPECT_EQ(P.ClientsAContacter[0].Port, u"2");
  EXPECT_EQ(P.ClientsAContacter[0].Nom, u"B");
  EXPECT_EQ(P.ClientsAContacter[1].Nom, u"A");

  // The client without a name was dropped on reading, so this save also removes it from the file.
  Stockage->Ecrire(P);
  // The port 49300 is the record's default, as the section read had no PortTCP. The clients are
  // nested one level deeper than this text shows, hence the second reading below.
  EXPECT_EQ(Enregistree(u"ParametresConnexionServeur"),
            "v1:DeconnexionClientsTcpMorts=false;ActivationUDP=true;PortUDP=55000;PortTCP=49300;ClientsAContacter=;");
  TypeParametresConnexionServeur Relus;
  Creer<TStockageParametresConnexionServeur>(true, Store())->Lire(Relus);
  ASSERT_EQ(Relus.ClientsAContacter.size(), 2u);
  EXPECT_EQ(Relus.ClientsAContacter[1].Adresse, u"a.lan");

  // No client: no element.
  Creer<TStockageParametresConnexionServeur>(true, Store())->Ecrire(TypeParametresConnexionServeur{});
  // The file held two clients just before: the save replaces the section whole and leaves no old
  // element behind.
  EXPECT_EQ(Enregistree(u"ParametresConnexionServeur"),
            "v1:DeconnexionClientsTcpMorts=false;ActivationUDP=true;PortUDP=55000;PortTCP=49300;");
}

TEST_F(ParametresServeur, ConsoleSansAdministrableNEcritQueLePortEtLesPlages) {
  auto Console = Creer<TParametresServiceWebAdmin>(true, Store());
  Console->SetPortTCP(u"8000");
  EXPECT_EQ(Enregistree(u"PARAMETRESSERVICEWEBADMIN"), "v1:PORTTCP=8000;PLAGESADRESSESSOAP=127.0.0.1;");
  Console->SetAdministrable(true);
  Console->SetPlagesAdressesSoap(u"10.0.0.0/8");
  // The flag is written as "1", not "true" as in the other sections, and comes before the port
  // although it was set after it: the order is the writer's, not that of the setters.
  EXPECT_EQ(Enregistree(u"PARAMETRESSERVICEWEBADMIN"), "v1:ADMINISTRABLE=1;PORTTCP=8000;PLAGESADRESSESSOAP=10.0.0.0/8;");
  auto Relue = Creer<TParametresServiceWebAdmin>(true, Store());
  // No load call is made on this object, unlike the start-up base above; its getters must give the
  // saved values by themselves.
  EXPECT_TRUE(Relue->GetAdministrable());
  EXPECT_EQ(Relue->GetPortTCP(), u"8000");
  EXPECT_EQ(Relue->GetPlagesAdressesSoap(), u"10.0.0.0/8");
}

// Builds a section from raw texts, invalid ones included. Nothing is escaped, so an argument must
// not hold "<" or "&". RefusSurEchecAnalyse is left out.
std::string SectionSse(const std::string& AEtat, const std::string& ANom, const std::string& AAdresse,
                       const std::string& APort) {
  return "<SymantecScanEngine VERSION='1'><InterrogerServeur>" + AEtat + "</InterrogerServeur><NomServeur>" + ANom +
         "</NomServeur><AdresseIpServeur>" + AAdresse + "</AdresseIpServeur><PortIpServeur>" + APort +
         "</PortIpServeur></SymantecScanEngine>";
}

TEST_F(ParametresServeur, AntiVirusLuValideEtEcrit) {
  // Without a section: the default record with the given client type.
  TypeParametresSse P;
  Creer<TParametresAntiVirus>(true, Store(), u"SERVEUR")->GetParametres(P);
  EXPECT_FALSE(P.FInterrogerServeur);
  EXPECT_EQ(P.FAdresseIpServeur, (std::array<Byte, 4>{0, 0, 0, 0}));
  EXPECT_EQ(P.FPortIpServeur, 1344);
  EXPECT_EQ(P.FTypeDeClient, u"SERVEUR");
  EXPECT_TRUE(P.FRefusSurEchecAnalyse);

  // A name that resolves overrides the stored address.
  Creer<TParametresAntiVirus>(true, Store(SectionSse("Activé", "localhost", "10.1.2.3", "1345")), u"SERVEUR")
      ->GetParametres(P);
  EXPECT_TRUE(P.FInterrogerServeur);
  EXPECT_EQ(P.FNomServeur, u"localhost");
  EXPECT_EQ(P.FAdresseIpServeur, (std::array<Byte, 4>{127, 0, 0, 1}));
  EXPECT_EQ(P.FPortIpServeur, 1345);
  // An empty name leaves the stored address in force, and the port "0" raises nothing here.
  Creer<TParametresAntiVirus>(true, Store(SectionSse("Désactivé", "", "10.1.2.3", "0")), u"SERVEUR")->GetParametres(P);
  EXPECT_FALSE(P.FInterrogerServeur);
  EXPECT_EQ(P.FAdresseIpServeur, (std::array<Byte, 4>{10, 1, 2, 3}));

  // Invalid values raise their message and nothing is kept.
  struct Cas {
    std::string Section;
    String Message;
  };
  const Cas Refus[] = {
      {SectionSse("Activé", "", "255.255.255.255", "1344"), u"\"255.255.255.255\" n'est pas une adresse IP v4 valide."},
      {SectionSse("Activé", "", "10.1.2", "1344"), u"\"10.1.2\" n'est pas une adresse IP v4 valide."},
      {SectionSse("Activé", "", "１.2.3.4", "1344"), u"\"１.2.3.4\" n'est pas une adresse IP v4 valide."},
      {SectionSse("activé", "", "10.1.2.3", "1344"),
       u"\"activé\" n'est pas un état valide pour l'interrogation du serveur Symantec Scan Engine."},
      {SectionSse("Activé", "", "10.1.2.3", "65536"), u"\"65536\" n'est pas un port IP valide."},
      {SectionSse("Activé", "", "10.1.2.3", "-1"), u"\"-1\" n'est pas un port IP valide."},
  };
  for (const Cas& C : Refus) {
    // A new object for each row, so that no earlier reading stands between the section and the
    // check.
    auto AntiVirus = Creer<TParametresAntiVirus>(true, Store(C.Section), u"SERVEUR");
    try {
      AntiVirus->GetParametres(P);
      // Reached when nothing was raised; ADD_FAILURE records it and lets the remaining rows run,
      // where FAIL would leave the test.
      ADD_FAILURE() << C.Section;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), C.Message);
    }
    // Still unloaded: the next call reads the section again.
    EXPECT_THROW(AntiVirus->GetParametres(P), Exception);
  }

  // Written in order, kept, and read back by a new object.
  auto AntiVirus = Creer<TParametresAntiVirus>(true, Store(), u"SERVEUR");
  // The file still holds the last refused section, with the port "-1". Saving must replace it
  // without first needing it to be valid.
  TypeParametresSse Nouveaux;
  Nouveaux.FInterrogerServeur = true;
  Nouveaux.FAdresseIpServeur = {192, 168, 0, 9};
  Nouveaux.FPortIpServeur = 11344;
  // The client type is not among the saved elements; a new object gets it from its constructor. It
  // must be the same here for the whole records to compare equal.
  Nouveaux.FTypeDeClient = u"SERVEUR";
  // The opposite of the default, so that reading it back proves the element was really read.
  Nouveaux.FRefusSurEchecAnalyse = false;
  AntiVirus->SetParametres(Nouveaux);
  EXPECT_EQ(Enregistree(u"SymantecScanEngine"),
            "v1:InterrogerServeur=Activé;NomServeur=;AdresseIpServeur=192.168.0.9;PortIpServeur=11344;"
            "RefusSurEchecAnalyse=false;");
  // The object that saved answers with the new record, where the refused ones above raised again.
  AntiVirus->GetParametres(P);
  EXPECT_EQ(P, Nouveaux);
  Creer<TParametresAntiVirus>(true, Store(), u"SERVEUR")->GetParametres(P);
  EXPECT_EQ(P, Nouveaux);
}

TEST(InformationApplicationVT, TextesDeVersion) {
  auto Info = Creer<TInformationApplicationVT>();
  struct Cas {
    TypeVersion Version;
    Integer Nombre;
    bool Serveur, AvecVS;
    String Attendu;
  };
  // The count says how many numbers of the version are shown. For 21 the first becomes "2011" and
  // the rest follow a dash: 4 gives "2011 - 0.0.15", 1 gives "2011", 0 the name alone. 12 becomes
  // "2010", while 8 stays a plain number. The leading space of " Serveur" and the two spaces after
  // "VS" are part of the expected text.
  const Cas Textes[] = {
      {CreerVersion({21, 0, 0, 15}), 4, false, false, u"VELTRAC 2011 - 0.0.15"},
      {CreerVersion({21, 0, 0, 15}), 1, false, false, u"VELTRAC 2011"},
      {CreerVersion({8, 0, 2, 1}), 4, false, false, u"VELTRAC 8.0.2.1"},
      {CreerVersion({21, 0, 0, 15}), 4, true, false, u" Serveur VELTRAC 2011 - 0.0.15"},
      {CreerVersion({12, 3}), 2, false, true, u"VELTRAC VS  2010 - 3"},
      {CreerVersion({10, 0, 1}), 0, false, false, u"VELTRAC"},
  };
  for (const Cas& C : Textes) {
    String T;
    Info->TexteVersion(C.Version, C.Serveur, T, C.AvecVS, C.Nombre);
    EXPECT_EQ(T, C.Attendu) << StringVersUtf8(C.Attendu);
  }
  String T;
  // No version is passed: the text is that of the program's own version, so this expectation has
  // to follow it when it changes.
  Info->TexteVersionProgramme(4, false, T, false);
  EXPECT_EQ(T, u"VELTRAC 2011 - 0.0.15");
  // With one number asked for, the last argument leaves no trace in the text.
  Info->VersionEnTexte(CreerVersion({21, 0, 0, 15}), 1, T, u"ignoré");
  EXPECT_EQ(T, u"VELTRAC 2011");
}

}  // namespace
}  // namespace qv
