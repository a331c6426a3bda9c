// Reusable request handlers: a file from disk, a fixed text held in memory (given, or read once
// from one of the program's named resources), the WSDL document with the request's host written
// in it, and SOAP requests handed to a dispatcher.
#pragma once

#include <string>

#include "http/TraitementRequeteHttp.h"

namespace qv {

class TQvConnexionHttp;
class TReponseHttp;

// A file from disk with its media type, its modification date and If-Modified-Since.
class TTraitementRequeteHttpFichier : public TTraitementRequeteHttp {
 public:
  // The base serves the files below ARacine only (subclasses that give their own paths may leave
  // it empty).
  explicit TTraitementRequeteHttpFichier(String ARacine = {}) : FRacine(std::move(ARacine)) {}

  // 404 when the name is empty or the file missing, 304 when not modified since the date the
  // client gave, else the file's bytes with its media type and modification date.
  void ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

  // The file's full name; the base takes the request's path (URL-decoded, "\" read as "/") below
  // its root, and gives an empty name for a path that leaves it (a "..", an absolute name, a link
  // out of the root).
  virtual void NomFichierDemande(TQvConnexionHttp& AConnexion, String& ANom);
  // The file was modified after the request's If-Modified-Since (read as GMT, to the second); a
  // missing or unreadable date counts as modified.
  virtual bool EstModifieDepuis(TQvConnexionHttp& AConnexion, TDateTime ADateFichier);
  virtual String TypeMimeDeLExtension(const String& AExtension);
  // The base: not cacheable.
  virtual void ReponseCachable(TQvConnexionHttp& AConnexion, const String& ANomFichier, TReponseHttp& AReponse);

 private:
  String FRacine;
};

// A fixed text: the body of a 200 "text/html" response.
class TTraitementRequeteHttpAvecReponsePrechargee : public TTraitementRequeteHttp {
 public:
  explicit TTraitementRequeteHttpAvecReponsePrechargee(String AReponse = {}) : FReponse(std::move(AReponse)) {}
  void ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

 protected:
  String FReponse;
};

// The text is read once, at creation, from the program's resource of that name (UTF-8, a
// byte-order mark choosing another encoding); a missing resource raises.
class TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource : public TTraitementRequeteHttpAvecReponsePrechargee {
 public:
  explicit TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource(const String& ANomRessource);
};

// The WSDL document: every "{RequestHost}" becomes the request's Host ("name" or "name:port");
// a Host that is not a host name or address with an optional port is replaced by the local
// address and port, so that nothing else enters the document. The connection is closed after.
class TTraitementRequeteWsdl : public TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource {
 public:
  using TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource::TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource;
  void ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
};

// What runs a SOAP request: the operation named by the action and the envelope, its response
// envelope (or the fault it writes itself) as UTF-8 bytes. It raises when it cannot run it.
class IDispatcheurSoap {
 public:
  virtual ~IDispatcheurSoap() = default;
  virtual std::string Dispatcher(const String& AChemin, const String& AAction, const TBytes& ARequete,
                                 bool ASoap12) = 0;
};

// A SOAP request. The version is the request's own: with a SOAPAction header SOAP 1.1
// ("text/xml"), without it SOAP 1.2 with the action from the Content-Type
// ("application/soap+xml"). A dispatcher failure is answered by a SOAP 1.1 fault, status 200.
// The connection is closed after.
class TTraitementRequeteSoap : public TTraitementRequeteHttp {
 public:
  // The dispatcher is not owned.
  explicit TTraitementRequeteSoap(IDispatcheurSoap* AInvocateur) : FInvocateurSoap(AInvocateur) {}
  void ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

  // The nine lines of the fault, the message escaped for XML; a detail (XML, written as it
  // stands) goes in a line of its own after the fault string.
  // ACode: the fault's code (empty: "soapenv:Server").
  static String FauteSoap(const String& AMessage, const String& ADetail = {}, const String& ACode = {});

 private:
  IDispatcheurSoap* FInvocateurSoap;
};

// The program's named resources: files embedded at build time, found by name.
void RecenserRessourceProgramme(const String& ANom, std::string_view AOctets);
// False when none has that name.
bool RessourceProgramme(const String& ANom, std::string_view& AOctets);
// Written by the build: registers the files embedded in the program.
void RecenserRessourcesEmbarquees();
// Written by the build: registers the published web files of wwwroot, their declarations
// stamped with the files' checksums (http/ressources/TamponnerFichiersWeb.cpp).
void RecenserFichiersWebEmbarques();

}  // namespace qv
