// Requests per second of the administration console over loopback, beside a plain Beast server
// of the same Boost on the same event loop answering the same bytes: the grouped script
// "Administration.js" of the console's space, read from the program's embedded files (resource
// mode), by keep-alive GETs; and the security port's GetParametres over SOAP 1.1 with the
// supervisor's Basic credentials (checked against a salted PBKDF2 digest, as the server does,
// the console remembering the credentials it accepted), one connection per call as the console
// closes it; then the SOAP call again with the credentials compared plainly, to show what the
// digest costs. Each from 1 and 20 clients; prints both rates and the ratio of the console's to
// the plain server's. Last, the same calls with the digest beside the plain comparison (the
// ratio of the two rates), and with a wrong password, each call refused after a whole digest:
// the run checks that the repeated credential was derived once and every wrong one each time.
#include <cstdio>
#include <regex>

#include "admin/AdministrationHttpVeltracServeur.h"
#include "app/I_VerificationIdentifiantsSuperviseur.h"
#include "bench/AideBancHttp.h"
#include "core/base/Unicode.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/TypeGenreEspace.h"
#include "tests/support/admin/AideConsole.h"
#include "users/VerificationIdentifiantsSuperviseur.h"

using namespace qv;
using namespace qv::banc;

namespace {

// The supervisor's credentials checked as the users base's check does: the presented text's
// salted PBKDF2 digest compared with the stored one.
// Without the digest (ASansEmpreinte), a plain comparison: what the SOAP path costs besides it.
// The credentials never change: one version number, none while they are compared plainly (the
// console then remembers nothing).
class TSuperviseur : public TObjetInterfacable, public virtual IVerificationIdentifiantsSuperviseur {
  QV_INTERFACES(TObjetInterfacable, IVerificationIdentifiantsSuperviseur)
 public:
  TSuperviseur() : TObjetInterfacable(false), FEmpreinte(TVerificationIdentifiantsSuperviseur::Deriver("SPR:secret", FSel)) {}
  bool IdentifiantsSuperviseurValides(std::string_view A) override {
    if (SansEmpreinte) return A == "SPR:secret";
    ++Derivations;
    return TVerificationIdentifiantsSuperviseur::Deriver(A, FSel) == FEmpreinte;
  }
  uint64_t VersionIdentifiantsSuperviseur() override { return SansEmpreinte ? 0 : 1; }
  bool SansEmpreinte = false;
  long Derivations = 0;

 private:
  std::array<Byte, 16> FSel{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  std::array<Byte, 32> FEmpreinte;
};

}  // namespace

int main(int argc, char** argv) {
  LireModePetit(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  TParametresConsoleEssai Parametres;
  TSecuriteEssai Securite;
  Securite.Parametres = u"<Securite><LimiteBlackListage>300</LimiteBlackListage></Securite>";
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresServiceWebAdmin::IID, TRef<IInterface>(&Parametres));
  TSingletonDictionnaireExtensions::AjouterExtension(IAdminParametresSecuriteClientServeur::IID, TRef<IInterface>(&Securite));
  TSuperviseur Superviseur;
  TSingletonDictionnaireExtensions::AjouterExtension(IVerificationIdentifiantsSuperviseur::IID, TRef<IInterface>(&Superviseur));

  TDeclarationFichiersHttp Declaration(u"AdministrationServeur\\Declaration\\main.xml", u"AdministrationServeur", u"/nulle-part");
  auto Console = TQvServeurHttp::Creer<TAdministrationHttpVeltracServeur>(&Declaration, String());
  Console->Addr = u"127.0.0.1";
  Console->Configurer(false, u"8000");
  Console->Port = 0;
  Console->KeepAliveTimeSec = 60;
  Console->Start();
  const Word PortConsole = Console->PortLie();

  const std::string Page = StringVersUtf8(Console->ComposerPage(Administration_Serveur));
  std::smatch M;
  if (!std::regex_search(Page, M, std::regex("src=\"([^\"]*/administration\\.js)\""))) {
    std::fprintf(stderr, "the page names no Administration.js\n");
    return 1;
  }
  const std::string Script = "/" + M[1].str();
  const std::string RScript = "GET " + Script + " HTTP/1.1\r\nHost: x\r\nConnection: keep-alive\r\n\r\n";
  const std::string Espace = "urn:VtSvcAdminServeur-PortParametresSecurite";
  const std::string Enveloppe =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
      "<soap:Body><m:GetParametres xmlns:m=\"" + Espace + "\"/></soap:Body></soap:Envelope>";
  const std::string RSoap = "POST /ParametresSecurite HTTP/1.1\r\nHost: x\r\nConnection: close\r\nSOAPAction: \"" + Espace +
                            "#GetParametres\"\r\nContent-Type: text/xml\r\nAuthorization: Basic U1BSOnNlY3JldA==\r\n"
                            "Content-Length: " + std::to_string(Enveloppe.size()) + "\r\n\r\n" + Enveloppe;

  // The plain server's bytes: the console's own answers, read once.
  const std::string ReponseScript = Obtenir(PortConsole, RScript), ReponseSoap = Obtenir(PortConsole, RSoap);
  if (ReponseScript.rfind("HTTP/1.1 200", 0) != 0 || ReponseSoap.find("&lt;Securite&gt;") == std::string::npos) {
    std::fprintf(stderr, "the console did not answer:\n%s\n%s\n", ReponseScript.substr(0, 200).c_str(), ReponseSoap.c_str());
    return 1;
  }
  TServeurBrut Brut({{Script, ReponseScript}, {"/ParametresSecurite", ReponseSoap}}, {});
  const Word PortBrut = Brut.Accepteur.local_endpoint().port();

  ComparerAuServeurBrut(PortConsole, PortBrut, {{"keep-alive GET, Administration.js", &RScript, false},
                                                 {"SOAP GetParametres, one connection each", &RSoap, true}});
  Superviseur.SansEmpreinte = true;
  ComparerAuServeurBrut(PortConsole, PortBrut, {{"the same, credentials compared plainly", &RSoap, true}});

  // The digest remembered beside the plain comparison, and a wrong password.
  std::string RFaux = RSoap;
  RFaux.replace(RFaux.find("U1BSOnNlY3JldA=="), 16, "U1BSOmZhdXg=");  // "SPR:faux"
  Superviseur.SansEmpreinte = false;
  if (Obtenir(PortConsole, RFaux).rfind("HTTP/1.1 403", 0) != 0) {
    std::fprintf(stderr, "the console did not refuse a wrong password\n");
    return 1;
  }
  std::printf("\n%-44s %8s %12s %12s %7s %12s\n", "SOAP GetParametres, one connection each", "clients", "repeated/s",
              "plainly/s", "ratio", "wrong/s");
  for (int Clients : {1, 20}) {
    Superviseur.SansEmpreinte = false;
    // The first call after the wrong ones derives; the others are remembered.
    Superviseur.Derivations = 0;
    const double Repete = Mesurer(PortConsole, RSoap, true, Clients);
    const long DerivationsRepete = Superviseur.Derivations;
    Superviseur.SansEmpreinte = true;
    const double Simple = Mesurer(PortConsole, RSoap, true, Clients);
    Superviseur.SansEmpreinte = false;
    Superviseur.Derivations = 0;
    const double Faux = Mesurer(PortConsole, RFaux, true, Clients);
    const long DerivationsFaux = Superviseur.Derivations;
    std::printf("%-44s %8d %12.0f %12.0f %7.2f %12.0f\n", "repeated credential, plainly, wrong password", Clients, Repete,
                Simple, Repete / Simple, Faux);
    // Each credential the clients sent at once may derive before the first is remembered; every
    // wrong one counted derived (the rate is of the counted ones over at least the counted time).
    if (Repete <= 0 || Simple <= 0 || Faux <= 0 || DerivationsRepete > Clients ||
        DerivationsFaux < static_cast<long>(Faux * Taille(2000, 100) / 1000.0)) {
      std::fprintf(stderr, "derivations: %ld for the repeated credential, %ld for %.0f wrong ones a second\n",
                   DerivationsRepete, DerivationsFaux, Faux);
      return 1;
    }
  }
  Console.reset();
  for (const TGUID& G : {IGestionParametresServiceWebAdmin::IID, IAdminParametresSecuriteClientServeur::IID,
                         IVerificationIdentifiantsSuperviseur::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(G);
  return 0;
}
