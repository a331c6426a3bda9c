// The server's sender of the mails and text messages its served bases ask for: each sending a job
// of a small pool of its own (the SMTP session of the saved settings, the SMS gateway's client),
// its issue journalled on the loop ("Divers": the recipient's address or the message's
// identifier, never a password, a key nor a telephone number) and then handed to the asking
// service's handler.
//
// Bounded: at most CEnvoisEnAttenteMax sendings wait or run at once, a mail's attachment holds
// at most CTaillePieceJointeMax bytes; beyond, the sending is refused, journalled and handed back
// as not sent like a failed one. The exchanges' own waits are bounded by the SMTP settings'
// time-out and the HTTP client's delays. Freeing the sender drops the sendings still running (the
// pool stops them) and their handlers never run.
#pragma once

#include <atomic>
#include <memory>

#include "core/base/ResourceString.h"
#include "services/ExpediteurMessages.h"

namespace qv {

class TTravailArrierePlan;

QV_RESOURCESTRING(SEnvoisEnAttenteTrop, u"Trop d'envois en attente : le message n'est pas envoyé.")
QV_RESOURCESTRING(SPieceJointeTropGrande, u"La pièce jointe dépasse %d octets : le courrier n'est pas envoyé.")
QV_RESOURCESTRING(SAucuneAdresseCourriel, u"Le destinataire n'a pas d'adresse électronique.")
QV_RESOURCESTRING(SCourrielEnvoyeA, u"Courrier électronique envoyé à %s")
QV_RESOURCESTRING(SCourrielNonEnvoyeA, u"Courrier électronique non envoyé à %s : %s")
QV_RESOURCESTRING(SSMSEnvoye, u"SMS %s remis au serveur de SMS")
QV_RESOURCESTRING(SSMSNonEnvoye, u"SMS %s non envoyé : %s")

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
  // Counts the sending in; false (the refusal posted) when too many wait.
  bool Admettre(const TSurIssueEnvoi& ASurIssue, const String& ANomJournal);
  // On the loop: journals the issue, counts the sending out, runs the handler.
  void Conclure(const TIssueEnvoi& AIssue, const String& ATexteJournal, const TSurIssueEnvoi& ASurIssue);
  void Refuser(const TIssueEnvoi& AIssue, const String& ATexteJournal, const TSurIssueEnvoi& ASurIssue);

  String FNomGeneriqueProduit;
  String FNomProduitEtVersion;
  std::atomic<Integer> FEnCours{0};
  // Whether the sender still lives, for what was posted before it went.
  std::shared_ptr<bool> FVivant;
  std::unique_ptr<TTravailArrierePlan> FTravaux;
};

}  // namespace qv
