// A batch of HTML e-mails sent over one SMTP session with the saved SMTP settings; its outcome
// is a result that counts the mails sent and failed and names the failed recipients.
//
// The mails are written (message text, envelope addresses) on the thread that sends the batch;
// the exchange itself blocks, so the event loop launches it as a job (LancerEnvoiTout) and gets
// the result on the loop; EnvoyerTout runs the whole sending on the calling thread. A failed
// mail does not stop the batch; a failure of the session itself (connection, TLS,
// authentication) is the returned error, the result so far attached to it. The recipients that
// the internal-mail filter dropped are written to the event journal ("Sécurité").
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/base/EnsembleString.h"
#include "core/base/ResourceString.h"
#include "core/serial/Resultat.h"
#include "messaging/CourrierHtml.h"
#include "messaging/ParametresInternet.h"

namespace qv {

class TCustomTraceur;
class TTravailArrierePlan;

QV_RESOURCESTRING(SReentranceEnvoiCourriers, u"Erreur interne (réentrance)")
QV_RESOURCESTRING(SAucunCourrierAEnvoyer, u"Il n'y a aucun courrier électronique à envoyer.")
QV_RESOURCESTRING(SAucunCourrierEnvoye, u"Aucun courrier électronique n'a été envoyé")
QV_RESOURCESTRING(SCourrierEnvoye, u"Le courrier électronique a été envoyé avec succès.")
QV_RESOURCESTRING(SCourriersEnvoyes, u"Les %d courriers électroniques ont été envoyés avec succès.")
QV_RESOURCESTRING(SCourrierNonEnvoye, u"Le courrier électronique n'a pas pu être envoyé.")
QV_RESOURCESTRING(SAucunCourrierSurNEnvoye, u"Aucun courrier électronique sur %d n'a pu être envoyé.")
QV_RESOURCESTRING(SUnCourrierSurNEnvoye, u"Un courrier électronique sur %d a été envoyé avec succès.")
QV_RESOURCESTRING(SCourriersSurNEnvoyes, u"%0:d courriers électroniques sur %1:d ont été envoyés avec succès.")
QV_RESOURCESTRING(SUnCourrierSurNNonEnvoye, u"Un courrier électronique sur %d n'a pas pu être envoyé.")
QV_RESOURCESTRING(SCourriersSurNNonEnvoyes, u"%0:d courriers électroniques sur %1:d n'ont pas pu être envoyés.")
QV_RESOURCESTRING(SDestinataireConcerne, u"Le destinataire concerné est %s.")
QV_RESOURCESTRING(SDestinatairesConcernes, u"Les destinataires concernés sont :")

// The SMTP settings for sending, complete: a source installed in their place (a test's), else
// the machine's store (TParametresInternet::ObtenirParametresSmtpPourEnvoi, which asks the
// installed form to complete them); EAbort when they stay incomplete.
using TSourceParametresSmtp = std::function<TypeParametresSmtp()>;
// Installs a source (an empty one removes it) and answers the one it replaces.
TSourceParametresSmtp DefinirSourceParametresSmtp(TSourceParametresSmtp ASource);
// The installed source's settings, else the machine's; EAbort "Les paramètres internet sont
// incomplets." when they stay incomplete.
TypeParametresSmtp ObtenirParametresSmtpPourEnvoi();

class TResultatEnvoiCourriersHtml : public TResultat {
  QV_CLASSE(TResultatEnvoiCourriersHtml)
 public:
  using TResultat::TResultat;
  String GetMessage() override;
  bool EstErreur() override { return NombreEchecs > 0; }

  Integer NombreEnvoyes = 0;
  Integer NombreEchecs = 0;
  TypeEnsembleString DestinatairesEchecs;
};

// What one sending did, by value: made by the exchange, turned into the result on the loop.
struct TBilanEnvoiCourriers {
  struct TEchec {
    String Message;
    std::vector<String> Adresses;
  };
  Integer Envoyes = 0;
  std::vector<TEchec> Echecs;
  Boolean EchecSession = false;
  String MessageSession;
  std::vector<String> DestinatairesEcartes;
};

class TEnvoiCourriersHtml {
 public:
  TEnvoiCourriersHtml(const String& ANomGeneriqueProduit, const String& ANomProduitEtVersion);
  virtual ~TEnvoiCourriersHtml();
  TEnvoiCourriersHtml(const TEnvoiCourriersHtml&) = delete;
  TEnvoiCourriersHtml& operator=(const TEnvoiCourriersHtml&) = delete;

  TCourrierHtml* AjouterCourrierHtml();
  // The whole sending on this thread; the batch is emptied.
  TRef<IResultat> EnvoyerTout(TCustomTraceur* ATraceur);
  // The mails written here, the exchange as a job of ATravaux, the result given to ASurResultat
  // on the loop (a failure to start, such as incomplete settings, raises here). The tracer must
  // outlive the job.
  void LancerEnvoiTout(TTravailArrierePlan& ATravaux, TCustomTraceur* ATraceur,
                       std::function<void(TRef<IResultat>)> ASurResultat);
  // Interrupts the running exchange, from any thread; nothing when none runs.
  void Interrompre();
  static Boolean EnvoyerUnEMailIsole(const String& ANomGeneriqueProduit, const String& ANomProduitEtVersion,
                                     const String& ADestinataire, const String& AObjet, const String& ACorps,
                                     TCustomTraceur* ATraceur);

  Integer GetNombreCourriersHtml() const { return static_cast<Integer>(FCourriers.size()); }
  TCourrierHtml* Courrier(Integer AIndex) const { return FCourriers.at(static_cast<size_t>(AIndex)).get(); }
  const String& PartieVariable() const { return FPartieVariable; }

  // The exchange of messages already written, on this thread (what the job runs).
  struct TMessagePrepare {
    String Texte;
    std::vector<String> Adresses;
    String Erreur;  // not empty: the mail could not be written, nothing of it is sent
  };
  struct TEtatEnvoi;
  static TBilanEnvoiCourriers Echanger(const TypeParametresSmtp& AParametres, const std::vector<TMessagePrepare>& AMessages,
                                       TCustomTraceur* ATraceur, TEtatEnvoi* AEtat);
  static TRef<IResultat> ResultatDuBilan(const TBilanEnvoiCourriers& ABilan);

 protected:
  virtual std::unique_ptr<TCourrierHtml> NouveauCourrierHtml(const String& ASeparateur);
  // Gives every mail of the batch the same current date.
  virtual void DaterCourriersHtml();

 private:
  // Checks re-entry and the settings, writes the mails and empties the batch; false when there
  // is nothing to send.
  Boolean Preparer(TCustomTraceur* ATraceur, TypeParametresSmtp& AParametres, std::vector<TMessagePrepare>& AMessages);

  std::vector<std::unique_ptr<TCourrierHtml>> FCourriers;
  String FPartieVariable;
  String FNomMailer;
  String FSuffixeMessageId;
  std::shared_ptr<TEtatEnvoi> FEnvoi;  // while a sending runs
};

}  // namespace qv
