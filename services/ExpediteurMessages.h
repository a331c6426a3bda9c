// The sending of the mails and text messages that the served bases' services ask for: a hook
// that the server installs (messaging/ExpediteurMessagesServeur.h) and the services call once the
// call that asked has committed (ApresValidation). Without one installed nothing is sent.
//
// A sending never runs on the loop and never answers before it returns: its issue (sent, or the
// reason it was not) reaches the handler later, on the loop, exactly once, refusals included.
#pragma once

#include <functional>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

class TBaseXi;

QV_RESOURCESTRING(SDestinataireRefuseCourriel, u"Le destinataire n'accepte pas les courriers électroniques.")
QV_RESOURCESTRING(SDestinataireRefuseSMS, u"Le destinataire n'accepte pas les SMS.")

// A mail of one recipient, its body a plain text (written as an HTML page by the sender), one
// attachment at most.
struct TDemandeCourriel {
  String Adresse;          // the address alone
  String NomDestinataire;  // the display name, may be empty
  String Objet;
  String Corps;
  String NomPieceJointe;   // empty: no attachment
  TBytes PieceJointe;
  // Not empty: the mail is not sent, for this reason (the recipient does not accept e-mail); its
  // issue is a failure like any other.
  String Refus;
};

// A text message to one number, and who sends it as the gateway knows him: the school's client
// number and its establishment's national number.
struct TDemandeSMS {
  String ID;
  String Telephone;
  String Texte;
  Integer GenreDestinataire = 0;
  String LibelleSMSType;
  String NoClient;
  String NoEtablissement;
  // Not empty: the message is not sent, for this reason; as for a mail.
  String Refus;
};

// What came of a sending. CodeStatut: a text message's status as the gateway's report gives it
// (-1 accepted and waiting, 100 not sent).
struct TIssueEnvoi {
  bool Envoye = false;
  Integer CodeStatut = 0;
  String Message;
};

using TSurIssueEnvoi = std::function<void(const TIssueEnvoi&)>;

class TExpediteurMessages {
 public:
  virtual ~TExpediteurMessages() = default;
  virtual void EnvoyerCourriel(TDemandeCourriel ADemande, TSurIssueEnvoi ASurIssue) = 0;
  virtual void EnvoyerSMS(TDemandeSMS ADemande, TSurIssueEnvoi ASurIssue) = 0;
};

// The installed sender, nil when none is.
TExpediteurMessages* ExpediteurMessages();
// Installs one (nil removes it) and answers the one it replaces; made and used on the loop.
TExpediteurMessages* DefinirExpediteurMessages(TExpediteurMessages* AExpediteur);

// Runs AAction on the loop after the base's outermost transaction level under way commits: a
// level rolled back on the way (a failure, a dry run) drops it. With no level under way, it is
// posted at once.
void ApresValidation(TBaseXi* ABase, std::function<void()> AAction);

}  // namespace qv
