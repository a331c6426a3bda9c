// The state controller: the server's one place for the checks that must pass before the
// published base is put in service, for the reaction to the application-state events that the
// backup and archive code publishes (a failure becomes a message for the supervisor or an
// event-journal entry; a backup written starts the purge of the older ones), and for the
// messages waiting for users, kept in the application settings file until a client program
// asks for them.
//
// The messages' XML form, under the settings file's ROOT:
//   <MESSAGES>                      present only when at least one key is stored
//     <MESSAGE>                     one per key
//       <CLE>context|recipient</CLE>
//       <LISTE>the list's text form (app/MessageAEnvoyer.h)</LISTE>
//     </MESSAGE>
//   </MESSAGES>
// A recipient is CleDestinataire(kind, identifier): "%.2x_%.8x" (kind 0 with identifier 42 is
// "00_0000002A").
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/I_ControleurEtatApplication.h"
#include "app/MessageAEnvoyer.h"
#include "core/base/Exception.h"
#include "core/config/I_PersistanceParametresApplicatif.h"
#include "core/objets/ObjetInterfacable.h"
#include "tables/PublishSubscribe.h"

namespace qv {

QV_RESOURCESTRING(SCleNonRenseignee, u"Clé non renseignée")
QV_RESOURCESTRING(SNoeudManquant, u"Noeud manquant :%s")
QV_RESOURCESTRING(SDoubleDeserialisation, u"Double désérialisation des messages d'une même clé")
QV_RESOURCESTRING(SSPRNonTrouve, u"SPR non trouvé !!")
QV_RESOURCESTRING(STropDeMessagesEnAttente, u"Trop de messages en attente (%s) : message ignoré")

QV_EXCEPTION(ExceptionListeMessagesAEnvoyer, Exception)

String CleDestinataire(Byte AGenreUtilisateur, Cardinal AIdentUtilisateur);

// The application-state events: the path "ETATAPPLICATION", then the kind's name (none for
// ECA_Tous); the argument is a String*: the backup file's full path for the purge, the
// failure's text for a failure.
QV_ENUMERATION(TypeRaccourciEvenementEtatApplication, ECA_Tous, ECA_PurgeRepertoireSauvegarde, ECA_EchecArchivage,
               ECA_EchecSauvegarde)
inline constexpr StringView CEvenementEtatApplication = u"ETATAPPLICATION";

// Deletes from one backup folder, on its own thread, one purge at a time (a purge asked while
// one runs is dropped), the backups of one base left over from a larger number of backups a
// day: its regular files "<name>NN.sauv" whose slot NN is above the number kept
// (PurgerSauvegardesHorsCreneaux). Another base's files, folders and links stay.
class TAgentPurgeRepertoireSauvegarde {
 public:
  TAgentPurgeRepertoireSauvegarde() = default;
  // Asks a running purge to end and waits for it.
  ~TAgentPurgeRepertoireSauvegarde();
  TAgentPurgeRepertoireSauvegarde(const TAgentPurgeRepertoireSauvegarde&) = delete;
  TAgentPurgeRepertoireSauvegarde& operator=(const TAgentPurgeRepertoireSauvegarde&) = delete;

  // The setters do nothing while a purge runs.
  void SetRepertoirePurge(const String& ARepertoire);
  void SetNomSauvegarde(const String& ANom);
  void SetFrequenceSauvegarde(Integer AFrequence);
  // The extensions of the base's other files (a base kept one file per table), purged with
  // the slots' ".sauv".
  void SetExtensionsFichiers(std::vector<String> AExtensions);
  const String& RepertoirePurge() const { return FRepertoire; }
  const String& NomSauvegarde() const { return FNom; }
  bool Lock() const;
  // False when a purge is already running.
  bool LancerPurge();
  // Waits for the running purge.
  void Attendre();

 private:
  String FRepertoire;
  String FNom;
  Integer FFrequence = 1;
  std::vector<String> FExtensions;
  std::thread FThread;
  mutable std::mutex FVerrou;
  bool FEnCours = false;
  std::atomic<bool> FArret{false};
};

// The messages waiting, by key "context|recipient"; each write rewrites their XML form under the
// root given (the file is not saved here).
class TListeMessagesAEnvoyer {
 public:
  TListeMessagesAEnvoyer();

  // Keeps the root (null: nothing is written) and loads its MESSAGES (see ChargerMessage).
  void InitialiserPersistance(TNoeudXml ARacinePersistance);
  // Nothing when the key's list already holds a message of the same text. The messages wait in
  // the settings file until read, and any logged-in client may add some: a key holds at most
  // CNombreMaxMessagesParCle, the list at most CNombreMaxCles keys; a message beyond raises
  // ExceptionListeMessagesAEnvoyer, nothing added.
  void AjouterMessage(const String& AContexte, const String& ADestinataire, TRef<IResultat> AMessage);
  static constexpr size_t CNombreMaxMessagesParCle = 100;
  static constexpr size_t CNombreMaxCles = 1000;
  std::unique_ptr<TListeMessagesParDestinataire> GetMessages(const std::vector<String>& AContextes,
                                                             const String& ADestinataire);
  static String CleMessage(const String& AContexte, const String& ADestinataire) { return AContexte + u"|" + ADestinataire; }
  bool Contient(const String& ACle) const { return FListeMessages.count(ACle) != 0; }
  // No XML form is written any more (the root's document is about to go).
  void OublierPersistance() { FRacinePersistance = {}; }

 private:
  void ChargerMessage(const TNoeudXml& AMessage);
  void Persister();

  // Sorted by key: the enumeration order of the XML form.
  std::map<String, std::unique_ptr<TListeMessagesParDestinataire>> FListeMessages;
  TNoeudXml FRacinePersistance;
};

class TControleurEtatApplication : public TObjetInterfacable, public virtual IControleurEtatApplication {
  QV_INTERFACES(TObjetInterfacable, IControleurEtatApplication)
 public:
  // AJournaliserEchecs: failures go to the event journal, else to the supervisor's messages.
  explicit TControleurEtatApplication(bool ALiberationAutomatique, bool AJournaliserEchecs);
  ~TControleurEtatApplication() override;

  // Keeps the store and loads the messages from its root; when the load raises, the store is
  // forgotten (nothing is saved for the rest of the run) and the failure is journalled.
  void InitialiserPersistance(TRef<IPersistanceParametresApplicatif> APersistance);
  void EnregistrerPersistance();

  Integer AjouterControle(TRef<IControleEtatApplication> AControle) override;
  bool EnleverControle(IControleEtatApplication* AControle) override;
  void VerifierAvantMiseEnService(TRef<IResultat>& AResultat) override;
  void Abonner(TPublisher* APublisher) override;
  void Desabonner(TPublisher* APublisher) override;
  std::unique_ptr<TListeMessagesParDestinataire> GetMessages(const std::vector<String>& AContextes,
                                                             Byte AGenreUtilisateur, Cardinal AIdentUtilisateur) override;
  void AjouterMessagePourSPR(const String& AContexte, TRef<IResultat> AMessage) override;
  void AjouterMessage(const String& AContexte, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                      TRef<IResultat> AMessage) override;

  // The publisher's handlers (public for the tests).
  void SurEvenementEtatApplication(TPublisher* ASender, const TStringDynArray& AEvenement, void* AArg);
  void SurPurgeRepertoireSauvegarde(TPublisher* ASender, const TStringDynArray& AEvenement, void* AArg);

  TAgentPurgeRepertoireSauvegarde& AgentPurge() { return *FAgentPurge; }
  bool AvecPersistance() const { return static_cast<bool>(FPersistance); }

 private:
  std::unique_ptr<TListeMessagesAEnvoyer> FMessagesAEnvoyer;
  std::vector<TRef<IControleEtatApplication>> FControles;
  TRef<IPersistanceParametresApplicatif> FPersistance;
  std::unique_ptr<TAgentPurgeRepertoireSauvegarde> FAgentPurge;
  bool FJournaliserEchecs;
};

// The server's controller.
class TVltControleurEtatApplication : public TControleurEtatApplication {
 public:
  using TControleurEtatApplication::TControleurEtatApplication;
};

}  // namespace qv
