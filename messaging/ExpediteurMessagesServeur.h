// The server's sender of the mails and text messages its served bases ask for: each sending a job
// of a small pool of its own (the SMTP session of the saved settings, the SMS gateway's client),
// its issue journalled on the loop ("Divers": the recipient's address or the message's
// identifier, never a password, a key nor a telephone number) and then handed to the asking
// service's handler.
//
// Bounded: at most CEnvoisEnAttenteMax sendings wait or run at once, a mail's attachment holds
// at most CTaillePieceJointeMax bytes; beyond, the sending is refused, journalled and handed back
// as not sent like a failed one. The exchanges' own waits are bounded by the SMTP settings'
// time-out and the HTTP client's delays. Freeing the sender (on the loop, while the bases are
// still open) interrupts the sendings still under way and hands each back as not sent,
// journalled: none is lost.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>

#include "core/base/ResourceString.h"
#include "services/ExpediteurMessages.h"

namespace qv {

class TEnvoiCourriersHtml;
class TTravailArrierePlan;

QV_RESOURCESTRING(SEnvoisEnAttenteTrop, u"Trop d'envois en attente : le message n'est pas envoyé.")
QV_RESOURCESTRING(SPieceJointeTropGrande, u"La pièce jointe dépasse %d octets : le courrier n'est pas envoyé.")
QV_RESOURCESTRING(SAucuneAdresseCourriel, u"Le destinataire n'a pas d'adresse électronique.")
QV_RESOURCESTRING(SCourrielEnvoyeA, u"Courrier électronique envoyé à %s")
QV_RESOURCESTRING(SCourrielNonEnvoyeA, u"Courrier électronique non envoyé à %s : %s")
QV_RESOURCESTRING(SSMSEnvoye, u"SMS %s remis au serveur de SMS")
QV_RESOURCESTRING(SSMSNonEnvoye, u"SMS %s non envoyé : %s")
QV_RESOURCESTRING(SEnvoiInterrompuArret, u"Envoi interrompu par l'arrêt du serveur.")

inline constexpr Integer CEnvoisEnAttenteMax = 64;
inline constexpr Integer CTaillePieceJointeMax = 10 * 1024 * 1024;

class TExpediteurMessagesServeur : public TExpediteurMessages {
 public:
  // ANomGeneriqueProduit, ANomProduitEtVersion: the mails' mailer and message identifiers.
  TExpediteurMessagesServeur(const String& ANomGeneriqueProduit, const String& ANomProduitEtVersion);
  ~TExpediteurMessagesServeur() override;

  void EnvoyerCourriel(TDemandeCourriel ADemande, TSurIssueEnvoi ASurIssue) override;
  void EnvoyerSMS(TDemandeSMS ADemande, TSurIssueEnvoi ASurIssue) override;

  // The sendings taken whose handler has not run yet; readable from any thread.
  Integer EnvoisEnCours() const { return FEnCours.load(); }

 private:
  // The journal's line of an issue: the success's, or the failure's with its message.
  using TTexteJournal = std::function<String(const TIssueEnvoi&)>;
  struct TEnAttente {
    TSurIssueEnvoi SurIssue;
    TTexteJournal TexteJournal;
    std::shared_ptr<TEnvoiCourriersHtml> Envoi;  // a mail's batch, to interrupt it
  };
  // Registers the sending; 0 (the refusal posted) when too many wait.
  Cardinal Admettre(TSurIssueEnvoi ASurIssue, TTexteJournal ATexteJournal);
  // On the loop, once per sending (nothing when it is already concluded): journals the issue,
  // forgets the sending and runs its handler.
  void Conclure(Cardinal AEnvoi, const TIssueEnvoi& AIssue);
  // The issue of a sending that did not start, posted to the loop.
  void Refuser(Cardinal AEnvoi, const String& AMessage);

  String FNomGeneriqueProduit;
  String FNomProduitEtVersion;
  std::map<Cardinal, TEnAttente> FAttente;
  Cardinal FDernier = 0;
  std::atomic<Integer> FEnCours{0};
  // Whether the sender still lives, for what was posted before it went.
  std::shared_ptr<bool> FVivant;
  std::unique_ptr<TTravailArrierePlan> FTravaux;
};

}  // namespace qv
