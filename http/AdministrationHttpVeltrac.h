// The administration console: the HTTP server of the administrator's web console, with its
// published files (http/DeclarationFichiersInternet.h), its log page and its SOAP ports, and
// the request handlers that belong to it.
//
// Routes: GET "log.html" the journals' page; any other GET the published files (declared names
// only); POST, only while the server listens, the SOAP administration handler. A subclass adds
// its own routes after DeclarerTraitements and registers the SOAP ports in RecenserServicesSoap.
//
// The SOAP handler requires the supervisor's credentials in a Basic "Authorization" header and
// accepts callers of the address ranges of the console's settings only (127.0.0.1 by default).
// The credentials are checked by the published IVerificationIdentifiantsSuperviseur, which keeps
// a salted digest of them; every refusal is journalled with the caller's address, never with
// the header. Credentials accepted are remembered for a few minutes by a keyed hash of the
// header (CacheIdentifiantsVerifies.h), while the supervisor's credentials stay the same: a
// client's run of calls pays one digest. Any refused credential empties that memory. Basic credentials travel in the clear: a TLS front end belongs before the console
// when it is reached from another machine.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "core/base/Types.h"
#include "http/CacheIdentifiantsVerifies.h"
#include "http/DeclarationFichiersInternet.h"
#include "http/ServeurHttp.h"
#include "http/TraitementRequeteFichier.h"

namespace qv {

// The challenge of a request without credentials.
inline constexpr StringView CDefiAuthentificationAdmin = u"Basic realm=\"VtSrvAdmin\"";

// The last-write date of the program's file, milliseconds dropped.
TDateTime DateFichierProgramme();

// A file of the console, under the stamped path E_<space>_C_<crc>/<name>.
class TTraitementRequeteFichierHttp : public TTraitementRequeteHttpFichier {
 public:
  explicit TTraitementRequeteFichierHttp(TDateTime ADateApplication = DateFichierProgramme())
      : FDateApplication(ADateApplication) {}

  // From the request path: the name ("\" delimited), the checksum text ("0" when none) and the
  // space (0 when none): "/E_11_C_1A2B/script/main.js" gives "script\main.js", "1A2B", 11.
  static void DecoderNomFichier(StringView AChemin, String& ANom, String& ACRC, Byte& AEspace);
  // Outside resource mode always; else when the If-Modified-Since is missing, unreadable or
  // earlier than the program's date (ADateFichier is not used).
  bool EstModifieDepuis(TQvConnexionHttp& AConnexion, TDateTime ADateFichier) override;
  // In resource mode scripts and style sheets are kept 730 days after the program's date.
  void ReponseCachable(TQvConnexionHttp& AConnexion, const String& ANomFichier, TReponseHttp& AReponse) override;
  TDateTime DateApplication() const { return FDateApplication; }

 protected:
  // The flag set, the request's path (URL-decoded) read by DecoderNomFichier; false when the
  // answer is already made (304, not modified).
  bool PreparerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse, String& AChemin,
                       String& ANom, String& ACRC, Byte& AEspace);
  // A body's media type (from the path's extension, at most 20 characters), the program's date
  // and the caching of ANom.
  void CompleterReponse(TQvConnexionHttp& AConnexion, const String& AChemin, const String& ANom, TReponseHttp& AReponse);

  TDateTime FDateApplication;
};

// The published files of a declaration (not owned).
class TTraitementRequeteFichierHttpPublie : public TTraitementRequeteFichierHttp {
 public:
  explicit TTraitementRequeteFichierHttpPublie(TDeclarationFichiersInternet* ADeclaration,
                                               TDateTime ADateApplication = DateFichierProgramme())
      : TTraitementRequeteFichierHttp(ADateApplication), FDeclarationFichiers(ADeclaration) {}
  // 404 for a name that is not declared and published.
  Boolean Verifier(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
  void ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

 private:
  // In resource mode the embedded files do not change while the program runs: each file's body
  // (by declared file and space) is read and checked once, then shared by the answers, with its
  // deflated form, until the declarations are loaded again.
  struct TCorpsGarde {
    Cardinal Generation;
    std::shared_ptr<const TCorpsHttpPartage> Corps;
  };
  TDeclarationFichiersInternet* FDeclarationFichiers;
  std::map<std::pair<String, Byte>, TCorpsGarde> FCorpsGardes;
};

// The SOAP administration handler: address ranges, then the supervisor's credentials.
class TTraitementRequeteSoapAdmin : public TTraitementRequeteSoap {
 public:
  using TTraitementRequeteSoap::TTraitementRequeteSoap;
  Boolean Verifier(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

  bool AuthentificationRequise = true;
  const TCacheIdentifiantsVerifies& IdentifiantsVerifies() const { return FIdentifiantsVerifies; }

 private:
  TCacheIdentifiantsVerifies FIdentifiantsVerifies;
};

class TAdministrationHttpVeltrac : public TQvServeurHttp {
 public:
  // The declaration is not owned; it outlives the console.
  // Built through TQvServeurHttp::Creer, on the program's event loop.
  explicit TAdministrationHttpVeltrac(TDeclarationFichiersHttp* ADeclaration) : FDeclarationFichiers(ADeclaration) {}
  ~TAdministrationHttpVeltrac() override;

  // The port: "-Port" of the command line, else ADefaut, and the settings' PORTTCP over both;
  // the settings' ADMINISTRABLE enables the console and their ranges bound the SOAP callers.
  void Configurer(bool AStyleDocument, const String& APortParDefaut);
  // Nothing while the console is not enabled; else RecenserServicesSoap, then listening.
  void Start() override;

  bool ConsoleAdministrable() const { return FConsoleAdministrable; }
  TTraitementRequeteSoapAdmin& TraitementSoapAdmin() { return *FTraitementSoapAdmin; }
  TDeclarationFichiersHttp* DeclarationFichiers() const { return FDeclarationFichiers; }
  IDispatcheurSoap* InvocateurSoap() const { return FInvocateurSoap.get(); }

 protected:
  void ApresInitialisation() override;
  void SurServeurDemarre() override;
  void SurServeurArrete() override;

  // The SOAP invoker the handler runs (none: every SOAP request gets a fault).
  virtual std::unique_ptr<IDispatcheurSoap> CreerInvocateurSoap() { return nullptr; }
  // The journals; the base has none.
  virtual void CreerJournaux() {}
  virtual void DeclarerTraitements();
  virtual void CreerCompresseurs();
  virtual void RecenserServicesSoap(bool /*AStyleDocument*/) {}

  bool FConsoleAdministrable = false;
  bool FStyleDocument = false;
  std::unique_ptr<IDispatcheurSoap> FInvocateurSoap;
  TDeclarationFichiersHttp* FDeclarationFichiers;
  // Held here while the server does not listen; the dispatcher's default POST handler while it
  // does.
  std::unique_ptr<TTraitementRequeteSoapAdmin> FTraitementSoapAdminPossede;
  TTraitementRequeteSoapAdmin* FTraitementSoapAdmin = nullptr;
};

}  // namespace qv
