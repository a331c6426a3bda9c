// The base of every HTTP request handler.
//
// A handler may be restricted to callers in ranges of IPv4 addresses (DefinirIpsAutorisees;
// none: every caller). The peer's address decides; the first address of X-Forwarded-For
// counts only when the peer itself is one of the server's trusted proxies (empty by default),
// so that a client cannot name itself an allowed address. A caller outside gets 403 and the
// handler's ComposerReponse does not run.
#pragma once

#include <memory>

#include "core/serial/QVIPAddress.h"

namespace qv {

class TQvConnexionHttp;
class TReponseHttp;

// How the answer goes on: hgWillSendMySelf, the server sends the response the handler filled;
// any other value, the server sends nothing of it and answers 404 (it serves no document
// folder of its own).
enum THttpGetFlag : Byte { hgWillSendMySelf, hgSendDoc, hgAcceptData };

class TTraitementRequeteHttp {
 public:
  TTraitementRequeteHttp() = default;
  TTraitementRequeteHttp(const TTraitementRequeteHttp&) = delete;
  TTraitementRequeteHttp& operator=(const TTraitementRequeteHttp&) = delete;
  virtual ~TTraitementRequeteHttp() = default;

  // Creates the allowed list when absent, then fills it from the text when not empty.
  void DefinirIpsAutorisees(StringView APlagesStr);
  const TPlagesAdressesIp* IpsAutorisees() const { return FIpsAutorisees.get(); }

  // Whether the caller may use the handler; else the refusal is in the response. It decides on
  // the request's header alone: for a POST the server calls it before the body is read.
  virtual Boolean Verifier(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse);
  virtual void ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) = 0;
  // The first text, "<BR>" and the second.
  virtual String JoindreMessages(const String& APremier, const String& ASecond);
  // ComposerReponse when Verifier accepts the caller.
  virtual void VerifierEtComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse);

 private:
  std::unique_ptr<TPlagesAdressesIp> FIpsAutorisees;
};

}  // namespace qv
