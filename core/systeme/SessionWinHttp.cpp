/*
 * Opens at most two shared sessions, synchronous and asynchronous, on demand, and turns libcurl
 * codes into exceptions with a readable message. GetSession and Finaliser take the same lock
 * around the sessions and the initialisation flag. The first successful initialisation registers
 * Finaliser, which undoes it.
 */
#include "core/systeme/SessionWinHttp.h"

#include <curl/curl.h>
#include <unistd.h>

#include <memory>
#include <mutex>

#include "core/systeme/QVPath.h"
#include "core/base/Unicode.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// EExceptionWinhttp

namespace {
String MessageEchec(Cardinal ACode, const String& ADetail) {
  if (ACode == 0) return Texte(SEchecRequeteHttp);
  return Texte(SEchecRequeteHttpCode, {ACode, ADetail.empty() ? Texte(SErreurHttpNonPrecisee) : ADetail});
}
}  // namespace

EExceptionWinhttp::EExceptionWinhttp(Cardinal ACode)
    : EExceptionWinhttp(ACode, Utf8VersString(curl_easy_strerror(static_cast<CURLcode>(ACode)))) {}

EExceptionWinhttp::EExceptionWinhttp(Cardinal ACode, const String& ADetail)
    : Exception(MessageEchec(ACode, ADetail)), FCode(ACode) {}

// ---------------------------------------------------------------------------------------------
// Sessions

namespace {
std::mutex& VerrouSessions() {
  // Allocated and never freed, so the lock still exists if Finaliser runs while static objects are
  // being destroyed.
  static auto* LVerrou = new std::mutex();
  return *LVerrou;
}
std::unique_ptr<TypeSessionHttp> GSessions[2];
bool GLibcurlInitialisee = false;

}  // namespace

String TSingletonSessionWinHttp::AgentUtilisateurDe(StringView ACheminExecutable) {
  StringView Nom = ACheminExecutable;
  const size_t Separateur = Nom.find_last_of(u"/\\");
  if (Separateur != StringView::npos) Nom.remove_prefix(Separateur + 1);
  const size_t Point = Nom.find_last_of(u'.');
  // A leading dot does not start an extension: ".outil" stays whole, while "/opt/serveur.exe"
  // gives "serveur".
  if (Point != StringView::npos && Point > 0) Nom = Nom.substr(0, Point);
  return String(Nom);
}

const TypeSessionHttp& TSingletonSessionWinHttp::GetSession(Boolean AAsynchrone) {
  std::lock_guard<std::mutex> Verrou(VerrouSessions());
  std::unique_ptr<TypeSessionHttp>& Session = GSessions[AAsynchrone ? 1 : 0];
  if (!Session) {
    if (!GLibcurlInitialisee) {
      const CURLcode Code = curl_global_init(CURL_GLOBAL_DEFAULT);
      if (Code != CURLE_OK) throw EExceptionWinhttp(static_cast<Cardinal>(Code));
      // Set after success only, so a failed initialisation raises and is tried again at the next
      // call.
      GLibcurlInitialisee = true;
      DemanderFinalisation(&TSingletonSessionWinHttp::Finaliser);
    }
    Session = std::make_unique<TypeSessionHttp>();
    Session->FAsynchrone = AAsynchrone;
    Session->FAgentUtilisateur = StringVersUtf8(AgentUtilisateurDe(CheminExecutable()));
  }
  // The reference is used after the lock is released; it stays valid until Finaliser destroys the
  // session.
  return *Session;
}

void TSingletonSessionWinHttp::Finaliser() {
  std::lock_guard<std::mutex> Verrou(VerrouSessions());
  GSessions[0].reset();
  GSessions[1].reset();
  if (GLibcurlInitialisee) {
    // Cleared so that a second call does no cleanup and a later GetSession can initialise again.
    GLibcurlInitialisee = false;
    curl_global_cleanup();
  }
}

}  // namespace qv
