// The process-wide HTTP sessions (over libcurl) and the exception of every HTTP client failure.
#pragma once

#include <string>

#include "core/base/Exception.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SEchecRequeteHttp, u"Échec de la requête http")
QV_RESOURCESTRING(SEchecRequeteHttpCode, u"Échec de la requête http (0x%0:.8x) : %1:s")
QV_RESOURCESTRING(SErreurHttpNonPrecisee, u"Erreur non précisée.")

// An HTTP client failure. The code is libcurl's (CURLcode); 0 means a failure without a code.
class EExceptionWinhttp : public Exception {
 public:
  // The detail is libcurl's text for the code.
  explicit EExceptionWinhttp(Cardinal ACode);
  // "Échec de la requête http (0x%0:.8x) : %1:s" with the code and the detail ("Erreur non
  // précisée." when empty); the message is "Échec de la requête http" alone for code 0.
  EExceptionWinhttp(Cardinal ACode, const String& ADetail);

  Cardinal Code() const { return FCode; }

  [[noreturn]] void Lancer() const override { throw *this; }
  std::unique_ptr<Exception> Cloner() const override { return std::make_unique<EExceptionWinhttp>(*this); }

 private:
  Cardinal FCode;
};

// A session: what every connection opened on it shares.
struct TypeSessionHttp {
  Boolean FAsynchrone = false;
  // The executable's file name without folder and extension.
  std::string FAgentUtilisateur;
};

class TSingletonSessionWinHttp : public TClasseFinalisable {
 public:
  // The synchronous or the asynchronous session, opened on first use (the first opening also
  // initialises libcurl and asks to be finalised).
  static const TypeSessionHttp& GetSession(Boolean AAsynchrone);
  // Closes both sessions.
  static void Finaliser();
  // The user agent of a program file: its name without folder and extension.
  static String AgentUtilisateurDe(StringView ACheminExecutable);
};

}  // namespace qv
