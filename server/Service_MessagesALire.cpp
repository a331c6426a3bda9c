/*
 * Delivers waiting messages to their recipient and queues new ones, both through the published
 * state controller. Each call checks the connection first and then looks the controller up;
 * without one, reading gives an empty list and queuing does nothing.
 */
#include "server/Service_MessagesALire.h"

#include "app/I_ControleurEtatApplication.h"
#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "server/ServiceInfosServeur.h"
#include "services/ControleDroitsAppels.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceMessagesALire, TServiceInvocable)

namespace {

// The user a connection's login names: a users-base user by his identifier, a teacher or a staff
// member by his own.
bool EstDestinataireDe(const TypeClientIP& AClient, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur) {
  // The field to compare depends on the kind of user, so kind and identifier must both match: a
  // login of kind 1 with IdentEtendu 25 is the recipient (1, 25) but not (2, 25).
  const Cardinal Ident = AClient.GenreUtilisateur == 0 ? AClient.IdentUtilisateur : AClient.IdentEtendu;
  return AClient.GenreUtilisateur == AGenreUtilisateur && Ident == AIdentUtilisateur;
}

std::vector<String> Contextes(const String& AContextes) {
  std::vector<String> Resultat;
  size_t Debut = 0;
  // The bound includes the end of the text, so a last pass may see an empty piece, which is
  // dropped. "A, B," gives "A", then " B" trimmed to "B", then nothing; an empty text gives an
  // empty list.
  while (Debut <= AContextes.size()) {
    size_t Fin = AContextes.find(u',', Debut);
    if (Fin == String::npos) Fin = AContextes.size();
    String Contexte(Trim(StringView(AContextes).substr(Debut, Fin - Debut)));
    if (!Contexte.empty()) Resultat.push_back(std::move(Contexte));
    Debut = Fin + 1;
  }
  return Resultat;
}

}  // namespace

TRef<IResultat> TServiceMessagesALire::GetMessages(Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                                                   const String& AContextes, TTableauResultats& AListeMessages) {
  // Emptied before the check, so a refusal or a missing controller leaves no old messages in the
  // caller's list.
  AListeMessages.clear();
  const TypeClientIP* Appelant = VerifierConnexionAppelante();
  if (Appelant && !EstDestinataireDe(*Appelant, AGenreUtilisateur, AIdentUtilisateur))
    // Reading them forgets them: only their recipient or an administrator takes them.
    VerifierConnexionAppelante(true, true);
  const TRef<IControleurEtatApplication> Controleur = GetControleurEtatApplication();
  if (!Controleur) return {};
  if (const auto Liste = Controleur->GetMessages(Contextes(AContextes), AGenreUtilisateur, AIdentUtilisateur))
    AListeMessages = Liste->Messages();
  return {};
}

void TServiceMessagesALire::AjouterMessage(const String& AContexte, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                                           TRef<IResultat> AMessage) {
  // Kept outside the try block: a refusal must reach the caller, whereas the controller's
  // exceptions are only logged.
  VerifierConnexionAppelante(true);
  const TRef<IControleurEtatApplication> Controleur = GetControleurEtatApplication();
  if (!Controleur) return;
  try {
    Controleur->AjouterMessage(AContexte, AGenreUtilisateur, AIdentUtilisateur, std::move(AMessage));
  } catch (const Exception&) {
    // The controller's failures are not the caller's.
    JournaliserExceptionIgnoree(u"TServiceMessagesALire.AjouterMessage");
  }
}

}  // namespace qv
