// Stand-ins of what the administration console reads from the extension dictionary: its settings
// (administrable, SOAP callers of 127.0.0.1 only) and the client/server security settings, which
// keep what they are given.
#pragma once

#include <string>

#include "core/objets/ObjetInterfacable.h"
#include <memory>
#include <vector>

#include "admin/AdministrationHttpVeltracServeur.h"
#include "app/AdminJournalEvenement.h"
#include "app/I_VerificationIdentifiantsSuperviseur.h"
#include "core/base/Unicode.h"
#include "core/objets/DictionnaireExtensions.h"
#include "http/I_GestionParametresServiceWebAdmin.h"
#include "net/I_AdminParametresSecuriteClientServeur.h"
#include "tests/http/AideHttp.h"

namespace qv {

class TParametresConsoleEssai : public TObjetInterfacable, public virtual IGestionParametresServiceWebAdmin {
  QV_INTERFACES(TObjetInterfacable, IGestionParametresServiceWebAdmin)
 public:
  TParametresConsoleEssai() : TObjetInterfacable(false) {}
  String GetPortTCP() override { return {}; }
  void SetPortTCP(const String&) override {}
  bool GetAdministrable() override { return true; }
  void SetAdministrable(bool) override {}
  String GetPlagesAdressesSoap() override { return u"127.0.0.1"; }
  void SetPlagesAdressesSoap(const String&) override {}
};

class TSecuriteEssai : public TObjetInterfacable, public virtual IAdminParametresSecuriteClientServeur {
  QV_INTERFACES(TObjetInterfacable, IAdminParametresSecuriteClientServeur)
 public:
  TSecuriteEssai() : TObjetInterfacable(false) {}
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

// The supervisor's credentials: "SPR:secret".
class TSuperviseurConsoleEssai : public TObjetInterfacable, public virtual IVerificationIdentifiantsSuperviseur {
  QV_INTERFACES(TObjetInterfacable, IVerificationIdentifiantsSuperviseur)
 public:
  TSuperviseurConsoleEssai() : TObjetInterfacable(false) {}
  bool IdentifiantsSuperviseurValides(std::string_view A) override { return A == "SPR:secret"; }
};

// The administration journal kept as "category|status|text" lines; paths marked "<*...*>".
class THistoriqueConsoleEssai : public TObjetInterfacable, public virtual IAdminJournalEvenement {
  QV_INTERFACES(TObjetInterfacable, IAdminJournalEvenement)
 public:
  THistoriqueConsoleEssai() : TObjetInterfacable(false) {}
  void AjouterEvenement(const String& C, Integer S, const String& M) override {
    Evenements.push_back(StringVersUtf8(C) + "|" + std::to_string(S) + "|" + StringVersUtf8(M));
  }
  String GetJournal(const std::vector<String>& C, Cardinal I) override {
    return C.empty() ? String() : C[0] + u"@" + Utf8VersString(std::to_string(I));
  }
  String MarquerTexte(const String& A) override { return u"<*" + A + u"*>"; }
  std::vector<std::string> Evenements;
};

// One SOAP call to the console listening on APortEcoute, with the supervisor's Basic credentials
// "SPR:secret": SOAP 1.1 (the action in its header) or 1.2 (in the content type). The whole
// HTTP answer.
inline std::string AppelSoapConsole(Word APortEcoute, const std::string& APort, const std::string& AOperation,
                                    const std::string& AParametres = {}, bool ASoap12 = false) {
  const std::string Espace = "urn:VtSvcAdminServeur-Port" + APort;
  const std::string Enveloppe = ASoap12 ? "http://www.w3.org/2003/05/soap-envelope" : "http://schemas.xmlsoap.org/soap/envelope/";
  const std::string Corps = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"" + Enveloppe +
                            "\"><soap:Body><m:" + AOperation + " xmlns:m=\"" + Espace + "\">" + AParametres + "</m:" + AOperation +
                            "></soap:Body></soap:Envelope>";
  const std::string Action = Espace + "#" + AOperation;
  const std::string EnTeteAction = ASoap12 ? "Content-Type: application/soap+xml; action=\"" + Action + "\"\r\n"
                                           : "SOAPAction: \"" + Action + "\"\r\nContent-Type: text/xml\r\n";
  const std::string Requete = "POST /" + APort + " HTTP/1.1\r\nHost: console\r\n" + EnTeteAction +
                              "Authorization: Basic U1BSOnNlY3JldA==\r\nContent-Length: " + std::to_string(Corps.size()) +
                              "\r\n\r\n" + Corps;
  return AvecBoucle([&] {
    TClientBrut Client(APortEcoute);
    Client.Envoyer(Requete);
    return Client.Lire();
  });
}

// The server's console listening on a free loopback port, with the stand-in settings and
// supervisor published, and the extensions a test publishes for its time: Arreter (or the
// destructor) frees the console, then removes them.
class TConsoleEssai {
 public:
  TConsoleEssai() = default;
  TConsoleEssai(const TConsoleEssai&) = delete;
  TConsoleEssai& operator=(const TConsoleEssai&) = delete;
  ~TConsoleEssai() { Arreter(); }

  void Publier(const TGUID& AGuid, IInterface* A) {
    TSingletonDictionnaireExtensions::AjouterExtension(AGuid, TRef<IInterface>(A));
    FPublies.push_back(AGuid);
  }
  // The web files' declarations are looked for under ADossierWeb.
  void Demarrer(const String& ADossierWeb) {
    Publier(IGestionParametresServiceWebAdmin::IID, &FParametres);
    Publier(IVerificationIdentifiantsSuperviseur::IID, &FSuperviseur);
    FDeclaration = std::make_unique<TDeclarationFichiersHttp>(u"AdministrationServeur\\Declaration\\main.xml",
                                                              u"AdministrationServeur", ADossierWeb);
    FConsole = TQvServeurHttp::Creer<TAdministrationHttpVeltracServeur>(FDeclaration.get(), String());
    FConsole->Addr = u"127.0.0.1";
    FConsole->Configurer(false, u"8000");
    FConsole->Port = 0;
    FConsole->Start();
  }
  void Arreter() {
    if (FConsole) {
      FConsole.reset();
      Application().ProcessMessages();
    }
    for (const TGUID& G : FPublies) TSingletonDictionnaireExtensions::SupprimerExtension(G);
    FPublies.clear();
  }
  TAdministrationHttpVeltracServeur& Console() const { return *FConsole; }
  // The body of the answer to one call, the answer's status checked.
  std::string Appel(const std::string& APort, const std::string& AOperation, const std::string& AParametres = {},
                    bool ASoap12 = false) const {
    const std::string R = AppelSoapConsole(FConsole->PortLie(), APort, AOperation, AParametres, ASoap12);
    EXPECT_EQ(R.substr(0, R.find("\r\n")), "HTTP/1.1 200 OK") << R;
    return R.substr(R.find("\r\n\r\n") + 4);
  }

 private:
  TParametresConsoleEssai FParametres;
  TSuperviseurConsoleEssai FSuperviseur;
  std::vector<TGUID> FPublies;
  std::unique_ptr<TDeclarationFichiersHttp> FDeclaration;
  std::unique_ptr<TAdministrationHttpVeltracServeur> FConsole;
};

}  // namespace qv
