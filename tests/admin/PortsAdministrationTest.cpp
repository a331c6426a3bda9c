#include <gtest/gtest.h>

#include "admin/AdministrationHttpVeltracServeur.h"
#include "app/AdminJournalEvenement.h"
#include "app/I_VerificationIdentifiantsSuperviseur.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/objets/DictionnaireExtensions.h"
#include "http/FiltreFailleXSS.h"
#include "http/I_GestionParametresServiceWebAdmin.h"
#include "http/I_GestionStatistiquesHebergement.h"
#include "net/I_AdminParametresSecuriteClientServeur.h"
#include "tests/http/AideHttp.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

class TParametresConsole : public TObjetInterfacable, public virtual IGestionParametresServiceWebAdmin {
  QV_INTERFACES(TObjetInterfacable, IGestionParametresServiceWebAdmin)
 public:
  TParametresConsole() : TObjetInterfacable(false) {}
  String GetPortTCP() override { return {}; }
  void SetPortTCP(const String&) override {}
  bool GetAdministrable() override { return true; }
  void SetAdministrable(bool) override {}
  String GetPlagesAdressesSoap() override { return u"127.0.0.1"; }
  void SetPlagesAdressesSoap(const String&) override {}
};

class TSuperviseur : public TObjetInterfacable, public virtual IVerificationIdentifiantsSuperviseur {
  QV_INTERFACES(TObjetInterfacable, IVerificationIdentifiantsSuperviseur)
 public:
  TSuperviseur() : TObjetInterfacable(false) {}
  bool IdentifiantsSuperviseurValides(std::string_view A) override { return A == "SPR:secret"; }
};

class TSecurite : public TObjetInterfacable, public virtual IAdminParametresSecuriteClientServeur {
  QV_INTERFACES(TObjetInterfacable, IAdminParametresSecuriteClientServeur)
 public:
  TSecurite() : TObjetInterfacable(false) {}
  String GetParametres() override { return Parametres; }
  String GetEtatSurveillance() override { return u"IPPosteConnecte??"; }
  void SetParametres(const String& A) override { Parametres = A; }
  Boolean GetModePasDeBlacklistage() override { return PasDeBlacklistage; }
  void SetModePasDeBlacklistage(Boolean A) override { PasDeBlacklistage = A; }
  Boolean GetModeBlacklistageMachine() override { return false; }
  void SetModeBlacklistageMachine(Boolean) override {}
  String Parametres = u"<Securite/>";
  bool PasDeBlacklistage = false;
};

class THistorique : public TObjetInterfacable, public virtual IAdminJournalEvenement {
  QV_INTERFACES(TObjetInterfacable, IAdminJournalEvenement)
 public:
  THistorique() : TObjetInterfacable(false) {}
  void AjouterEvenement(const String& C, Integer S, const String& M) override {
    Evenements.push_back(StringVersUtf8(C) + "|" + std::to_string(S) + "|" + StringVersUtf8(M));
  }
  String GetJournal(const std::vector<String>& C, Cardinal I) override {
    return C.empty() ? String() : C[0] + u"@" + Utf8VersString(std::to_string(I));
  }
  String MarquerTexte(const String& A) override { return u"<*" + A + u"*>"; }
  std::vector<std::string> Evenements;
};

class TStatistiques : public TObjetInterfacable, public virtual IGestionStatistiquesHebergement {
  QV_INTERFACES(TObjetInterfacable, IGestionStatistiquesHebergement)
 public:
  TStatistiques() : TObjetInterfacable(false) {}
  void DefinirParametresExportLogJournaliers(bool AActif, const String& ADestination, bool ASansEnregistrer,
                                             TDateTime AHeure) override {
    Actif = AActif;
    Destination = ADestination;
    SansEnregistrer = ASansEnregistrer;
    Heure = AHeure;
  }
  bool Actif = false, SansEnregistrer = true;
  String Destination;
  TDateTime Heure = -1;
};

class PortsConsole : public testing::Test {
 protected:
  void SetUp() override {
    Publier(IGestionParametresServiceWebAdmin::IID, &Parametres);
    Publier(IVerificationIdentifiantsSuperviseur::IID, &Superviseur);
    Publier(IAdminParametresSecuriteClientServeur::IID, &Securite);
    Publier(IAdminJournalEvenement::IID, &Historique);
    Publier(IGestionStatistiquesHebergement::IID, &Statistiques);
    Declaration = std::make_unique<TDeclarationFichiersHttp>(u"AdministrationServeur\\Declaration\\main.xml",
                                                              u"AdministrationServeur", Dossier.Texte());
    C = TQvServeurHttp::Creer<TAdministrationHttpVeltracServeur>(Declaration.get(), String());
    C->Addr = u"127.0.0.1";
    C->Configurer(false, u"8000");
    C->Port = 0;
    C->Start();
  }
  void TearDown() override {
    C.reset();
    Application().ProcessMessages();
    for (const TGUID& G : Publies) TSingletonDictionnaireExtensions::SupprimerExtension(G);
  }
  void Publier(const TGUID& AGuid, IInterface* A) {
    TSingletonDictionnaireExtensions::AjouterExtension(AGuid, TRef<IInterface>(A));
    Publies.push_back(AGuid);
  }
  // The body of the answer to one call.
  std::string Appel(const std::string& APort, const std::string& AOperation, const std::string& AParametres = {}) {
    const std::string Espace = "urn:VtSvcAdminServeur-Port" + APort;
    const std::string Corps =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<soap:Body><m:" + AOperation + " xmlns:m=\"" + Espace + "\">" + AParametres + "</m:" + AOperation +
        "></soap:Body></soap:Envelope>";
    const std::string Requete = "POST /" + APort + " HTTP/1.1\r\nHost: console\r\nSOAPAction: \"" + Espace + "#" + AOperation +
                                "\"\r\nContent-Type: text/xml\r\nAuthorization: Basic U1BSOnNlY3JldA==\r\nContent-Length: " +
                                std::to_string(Corps.size()) + "\r\n\r\n" + Corps;
    const Word Port = C->PortLie();
    const std::string R = AvecBoucle([&] {
      TClientBrut Client(Port);
      Client.Envoyer(Requete);
      return Client.Lire();
    });
    EXPECT_EQ(R.substr(0, R.find("\r\n")), "HTTP/1.1 200 OK") << R;
    return R.substr(R.find("\r\n\r\n") + 4);
  }

  DossierTemporaire Dossier;
  TParametresConsole Parametres;
  TSuperviseur Superviseur;
  TSecurite Securite;
  THistorique Historique;
  TStatistiques Statistiques;
  std::vector<TGUID> Publies;
  std::unique_ptr<TDeclarationFichiersHttp> Declaration;
  std::unique_ptr<TAdministrationHttpVeltracServeur> C;
};

TEST_F(PortsConsole, Securite) {
  EXPECT_NE(Appel("ParametresSecurite", "GetParametres").find("<return xsi:type=\"xsd:string\">&lt;Securite/&gt;</return>"),
            std::string::npos);
  const std::string Brut = "<script>alert(1)</script>IP=1.2.3.4";
  Appel("ParametresSecurite", "Initialiser", "<ADonnees>&lt;script&gt;alert(1)&lt;/script&gt;IP=1.2.3.4</ADonnees>");
  EXPECT_EQ(Securite.Parametres, TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur(S(Brut), u""));
  EXPECT_NE(Securite.Parametres, S(Brut));
  Appel("ParametresSecurite", "SetModePasDeBlacklistage", "<AValeur>true</AValeur>");
  EXPECT_TRUE(Securite.PasDeBlacklistage);
  EXPECT_NE(Appel("ParametresSecurite", "GetModePasDeBlacklistage").find(">true</return>"), std::string::npos);
  EXPECT_NE(Appel("ParametresSecurite", "SetModePasDeBlacklistage", "<AValeur>peut-être</AValeur>").find("Fault>"),
            std::string::npos);
}

TEST_F(PortsConsole, EffacerBlackListSansServeurEtEnEchec) {
  // No network server published: the history still says it.
  const std::string R = Appel("ParametresSecurite", "EffacerBlackList");
  EXPECT_NE(R.find("EffacerBlackListResponse"), std::string::npos) << R;
  EXPECT_EQ(Historique.Evenements, std::vector<std::string>{"HIST|0|Déblocage des IP suspendues"});
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID);
  EXPECT_NE(Appel("ParametresSecurite", "EffacerBlackList")
                .find("<faultstring>Echec lors du déblocage des IP suspendues  (Le service IAdminJournalEvenement n'est pas "
                      "disponible)</faultstring>"),
            std::string::npos);
}

TEST_F(PortsConsole, StatistiquesJournalEtPortsAVenir) {
  Appel("GestionStatistiques", "DefinirParametresExportLogJournaliers",
        "<AParametres><Actif>true</Actif><Heure>90</Heure><Destination>/srv/stats</Destination></AParametres>");
  EXPECT_TRUE(Statistiques.Actif);
  EXPECT_FALSE(Statistiques.SansEnregistrer);
  EXPECT_EQ(Statistiques.Destination, u"/srv/stats");
  Word H = 0, M = 0, Sec = 0, Ms = 0;
  DecodeTime(Statistiques.Heure, H, M, Sec, Ms);
  EXPECT_EQ(H * 60 + M, 90);

  Appel("Journal", "AjouterEvenement", "<ACategorie>HIST</ACategorie><AStatut>2</AStatut><AMessage>m</AMessage>");
  EXPECT_EQ(Historique.Evenements.back(), "HIST|2|m");
  EXPECT_NE(Appel("Journal", "GetJournal", "<ACategories><item>HIST</item></ACategories><AIndex>3</AIndex>").find(">HIST@3</return>"),
            std::string::npos);

  EXPECT_NE(Appel("GestionFichierBase", "GetBases").find("PortGestionFichierBase"), std::string::npos);
  EXPECT_NE(Appel("Journal", "Inconnue").find("Fault>"), std::string::npos);
}

}  // namespace
}  // namespace qv
