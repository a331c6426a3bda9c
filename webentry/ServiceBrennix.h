// The web data-entry service: each call is one entry a user made in a web space, an XML text
// and its named streams. The service parses the text, reads the kind of entry (Saisie/@G),
// runs the kind's handler in one base transaction (kept when the handler returns, cancelled
// when it raises), answers the handler's result and writes one line per request to the journal
// "SaisieHttp":
//
//   timing line  "Genre: " kind ";" " NomRequete: " root name ";" [" Taille: " stream bytes ";"]
//                " Duree: " milliseconds " ms"          (not for kind 1, the navigation)
//   error line   the timing line's text (for kind 1 its first part), " > [Erreur] ", the
//                exception's class, "; ", its message, ";", CR LF, the request masked
//                (MasquerRequeteSaisieHttp), CR LF
//
// A result raised by the handler that is not critical (an error, a cancellation) is the call's
// normal answer, the transaction cancelled; a critical one is journalled with the error line and
// raised to the caller; any other exception goes on unchanged, without an error line. A text that
// is empty, not well-formed XML or beyond the bounds of the options cannot be dispatched: the
// critical TErreurCritiqueXmlSaisieHttp "Erreur xml", journalled as kind 0.
//
// The handler objects are shared by every request of their kind: requests reach the service one
// at a time, on the main thread.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "services/ServicesBase.h"
#include "webentry/I_ServiceBrennix.h"
#include "webentry/SaisieHttp.h"
#include "webentry/TypesSaisieHttp.h"

namespace qv {

class TBaseXiVlt;
class TNetBase;
class TXmlDonnee;

class TServiceBrennix : public TServicesBaseTransactionnel, public virtual IServiceBrennix {
  QV_CLASSE(TServiceBrennix)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceBrennix)
 public:
  // Registers itself in the list under mask 8; the bases outlive the list.
  TServiceBrennix(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiVlt* ABaseXi);
  ~TServiceBrennix() override;

  TRef<IResultat> TraiterSaisiesNet(const String& AXMSaisies, TDictionnaireFlux* ADictionnaireFlux) override;

  // The handler of a kind, replacing the one it had (the service keeps every handler given).
  void AjouterSaisie(TypeHttpSaisieClientLeger AGenre, std::unique_ptr<TSaisieHttp> ASaisie);
  TSaisieHttp* GetSaisie(TypeHttpSaisieClientLeger AGenre) const;
  TXmlDonnee* XmlDonnee() const { return FXmlDonnee.get(); }
  TBaseXiVlt* BaseXiVlt() const { return FBaseXiVlt; }
  TNetBase* NetBase() const { return FNetBase; }

 private:
  // The handlers of the kinds, in their order of creation.
  void DeclarerSaisies();
  // A handler of class T over the service's base and readers for the kind.
  template <class T>
  void DeclarerSaisie(TypeHttpSaisieClientLeger AGenre) {
    AjouterSaisie(AGenre, std::make_unique<T>(FBaseXiVlt, FXmlDonnee.get()));
  }

  TNetBase* FNetBase;
  TBaseXiVlt* FBaseXiVlt;
  std::unique_ptr<TXmlDonnee> FXmlDonnee;
  std::vector<std::unique_ptr<TSaisieHttp>> FListeSaisies;
  std::map<TypeHttpSaisieClientLeger, TSaisieHttp*> FSaisies;
};

// The request text for the journal: every text, every attribute value but N, G and E and every
// namespace declaration's value written "***"; "***" for a text that is not XML.
String MasquerRequeteSaisieHttp(const String& AXMSaisies);

// Registers by name the results of web entries, their exception and the stream dictionary.
void InitialiserSaisieHttp();

}  // namespace qv
