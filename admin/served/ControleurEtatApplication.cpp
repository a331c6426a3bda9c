/*
 * Turns application-state events into stored messages, journal entries or a purge, and runs the
 * checks made before a base goes into service. Two handlers listen on the same event path: one
 * reports failures, the other sets up and launches the purge thread. Waiting messages live in a
 * map that is rewritten whole as XML at each change, after which the controller saves the settings
 * file. Loading comes before the first addition, because a key already in the map makes the load
 * raise. Both handlers journal the exceptions they catch instead of passing them to the publisher.
 */
#include "admin/served/ControleurEtatApplication.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "admin/VltSauvegardeArchivage.h"
#include "core/base/Format.h"
#include "admin/served/ParametresTachesAutoBase.h"
#include "admin/served/VltSauvegarde.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "core/base/Unicode.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/InfoType.h"
#include "core/systeme/QVPath.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

QV_DEFINIR_EXCEPTION(ExceptionListeMessagesAEnvoyer)

QV_RESOURCESTRING(STitreEchecArchivageSauvegarde, u"Echec de l'archivage ou sauvegarde de la base")
QV_RESOURCESTRING(STitreMessagesAEnvoyer, u"Messages à envoyer")

namespace {
constexpr StringView CNoeudMessages = u"MESSAGES";
constexpr StringView CNoeudMessage = u"MESSAGE";
constexpr StringView CNoeudCle = u"CLE";
constexpr StringView CNoeudListe = u"LISTE";

// The kind named by the event's first word; false for a word that is no kind.
bool GenreEvenement(const TStringDynArray& AEvenement, TypeRaccourciEvenementEtatApplication& AGenre) {
  // An empty event, the form ECA_Tous takes, gives false and leaves AGenre as the caller set it.
  if (AEvenement.empty()) return false;
  const auto& Valeurs = InfosEnumeration(static_cast<TypeRaccourciEvenementEtatApplication*>(nullptr)).Valeurs;
  const auto Trouve = std::find(Valeurs.begin(), Valeurs.end(), AEvenement[0]);
  if (Trouve == Valeurs.end()) return false;
  // This relies on the names being listed in the order of the enumerators, numbered from 0 without
  // gaps: ECA_EchecArchivage is third in the list, so its position 2 is its value.
  AGenre = static_cast<TypeRaccourciEvenementEtatApplication>(Trouve - Valeurs.begin());
  return true;
}

// The argument must point to a String when it is not null, as the cast cannot check it. Null gives
// an empty text.
String TexteArgument(void* AArg) { return AArg ? *static_cast<const String*>(AArg) : String(); }

// The served base's number of backups a day (its backups of a higher slot are left over); 1
// without a loaded base.
Integer FrequenceSauvegardeBaseServie() {
  const TParametresTachesAuto* Taches = ParametresTachesAutoDe(GetBaseXiParNumero(0));
  return Taches ? Taches->GetParametresSauvegarde().FrequenceSauvegarde : 1;
}
}  // namespace

String CleDestinataire(Byte AGenreUtilisateur, Cardinal AIdentUtilisateur) {
  // This text is part of the keys kept in the settings file: another format would leave the
  // messages already stored there out of reach.
  return Format(u"%.2x_%.8x", {Integer(AGenreUtilisateur), AIdentUtilisateur});
}

// ---------------------------------------------------------------------------------------------
// TAgentPurgeRepertoireSauvegarde

TAgentPurgeRepertoireSauvegarde::~TAgentPurgeRepertoireSauvegarde() {
  // The flag goes up before the wait, so that the purge can see it through the stop function it
  // was given; in the other order the destructor would wait for the whole purge. The wait itself
  // is needed because the thread uses this object's members.
  FArret = true;
  Attendre();
}

// Only tells whether a purge runs: the mutex is released on return, so the caller holds nothing.
bool TAgentPurgeRepertoireSauvegarde::Lock() const {
  std::lock_guard Verrou(FVerrou);
  return FEnCours;
}

// The thread works on copies made at launch, so a value set here counts from the next LancerPurge.
void TAgentPurgeRepertoireSauvegarde::SetRepertoirePurge(const String& ARepertoire) {
  if (!Lock()) FRepertoire = ARepertoire;
}

void TAgentPurgeRepertoireSauvegarde::SetNomSauvegarde(const String& ANom) {
  if (!Lock()) FNom = ANom;
}

void TAgentPurgeRepertoireSauvegarde::SetFrequenceSauvegarde(Integer AFrequence) {
  if (!Lock()) FFrequence = AFrequence;
}

void TAgentPurgeRepertoireSauvegarde::SetExtensionsFichiers(std::vector<String> AExtensions) {
  if (!Lock()) FExtensions = std::move(AExtensions);
}

bool TAgentPurgeRepertoireSauvegarde::LancerPurge() {
  std::lock_guard Verrou(FVerrou);
  if (FEnCours) return false;
  // A finished purge leaves its thread joinable, and assigning over a joinable std::thread ends
  // the program. Joining under FVerrou cannot deadlock: FEnCours was read as false under the
  // mutex, so the old thread has already released it for the last time.
  if (FThread.joinable()) FThread.join();
  FEnCours = true;
  // The four parameters are captured by copy, so the purge reads none of the fields that the
  // setters write. Through this it reaches the stop flag, the mutex and FEnCours.
  FThread = std::thread([this, Repertoire = FRepertoire, Nom = FNom, Frequence = FFrequence, Extensions = FExtensions] {
    try {
      PurgerSauvegardesHorsCreneaux(Repertoire, Nom, Frequence, Extensions, [this] { return FArret.load(); });
    } catch (...) {
      // An exception leaving a thread's function would end the program. Stopping it here also lets
      // the lines below clear FEnCours, without which later purges would be refused.
      JournaliserExceptionIgnoree(u"TAgentPurgeRepertoireSauvegarde");
    }
    // Taken only once the purge is over: held during it, the mutex would block Lock, the setters
    // and LancerPurge until the end.
    std::lock_guard Fin(FVerrou);
    FEnCours = false;
  });
  return true;
}

void TAgentPurgeRepertoireSauvegarde::Attendre() {
  std::thread Thread;
  {
    std::lock_guard Verrou(FVerrou);
    // The thread is moved out under the mutex but joined after its release. The purge needs the
    // same mutex to clear FEnCours, so a join made while holding it would never return.
    Thread = std::move(FThread);
  }
  if (Thread.joinable()) Thread.join();
}

// ---------------------------------------------------------------------------------------------
// TListeMessagesAEnvoyer

TListeMessagesAEnvoyer::TListeMessagesAEnvoyer() { TListeMessagesParDestinataire::DeclarerClasses(); }

void TListeMessagesAEnvoyer::InitialiserPersistance(TNoeudXml ARacinePersistance) {
  // Kept before the load: when a message raises, the root stays set while the map holds only part
  // of the messages. The caller must then call OublierPersistance, or the next write would replace
  // the whole MESSAGES element with that part.
  FRacinePersistance = ARacinePersistance;
  if (FRacinePersistance.EstNul()) return;
  const TNoeudXml Messages = EnfantNomme(FRacinePersistance, CNoeudMessages);
  if (Messages.EstNul()) return;
  for (const TNoeudXml& M : Messages.Enfants())
    if (M.EstElement() && M.Nom() == CNoeudMessage) ChargerMessage(M);
}

void TListeMessagesAEnvoyer::ChargerMessage(const TNoeudXml& AMessage) {
  String Cle;
  // A message without CLE is skipped and the load goes on, whereas an empty key, a missing LISTE
  // or a key already held raises and ends it.
  if (!TexteEnfant(AMessage, CNoeudCle, Cle)) return;
  if (Cle.empty()) throw ExceptionListeMessagesAEnvoyer(Texte(SCleNonRenseignee));
  String TexteListe;
  if (!TexteEnfant(AMessage, CNoeudListe, TexteListe)) throw ExceptionListeMessagesAEnvoyer(Texte(SNoeudManquant, {String(CNoeudListe)}));
  // Without this test a second list for the key would vanish silently, since emplace keeps the
  // entry already there.
  if (Contient(Cle)) throw ExceptionListeMessagesAEnvoyer(Texte(SDoubleDeserialisation));
  auto Liste = std::make_unique<TListeMessagesParDestinataire>();
  // The text is read before the list enters the map, so a text that raises leaves no half-filled
  // entry.
  Liste->DepuisTexte(TexteListe);
  FListeMessages.emplace(Cle, std::move(Liste));
}

void TListeMessagesAEnvoyer::AjouterMessage(const String& AContexte, const String& ADestinataire, TRef<IResultat> AMessage) {
  if (!AMessage) return;
  const String Cle = CleMessage(AContexte, ADestinataire);
  const auto Trouve = FListeMessages.find(Cle);
  if (Trouve != FListeMessages.end()) {
    // The text alone decides: a result of another class with the same text counts as a duplicate.
    // Nothing changes then, so the return skips the rewrite.
    const String TexteMessage = AMessage->GetMessage();
    for (const TRef<IResultat>& M : Trouve->second->Messages())
      if (M->GetMessage() == TexteMessage) return;
    // Tested after the duplicates: with 100 messages held, repeating one of them is ignored
    // quietly, while a new text raises.
    if (Trouve->second->Messages().size() >= CNombreMaxMessagesParCle)
      throw ExceptionListeMessagesAEnvoyer(Texte(STropDeMessagesEnAttente, {Cle}));
    Trouve->second->Ajouter(std::move(AMessage));
  } else {
    // Only a new key meets this limit: with 1000 keys held, a message for one of them is still
    // accepted.
    if (FListeMessages.size() >= CNombreMaxCles)
      throw ExceptionListeMessagesAEnvoyer(Texte(STropDeMessagesEnAttente, {Cle}));
    auto Liste = std::make_unique<TListeMessagesParDestinataire>();
    Liste->Ajouter(std::move(AMessage));
    FListeMessages.emplace(Cle, std::move(Liste));
  }
  Persister();
}

// Reading takes the messages out of the map. The result joins the lists in the order of AContextes
// and is null when no context has one; a context given twice yields its messages once, its entry
// being gone by the second pass.
std::unique_ptr<TListeMessagesParDestinataire> TListeMessagesAEnvoyer::GetMessages(const std::vector<String>& AContextes,
                                                                                    const String& ADestinataire) {
  std::unique_ptr<TListeMessagesParDestinataire> Resultat;
  for (const String& Contexte : AContextes) {
    const auto Trouve = FListeMessages.find(CleMessage(Contexte, ADestinataire));
    if (Trouve == FListeMessages.end()) continue;
    if (!Resultat) Resultat = std::make_unique<TListeMessagesParDestinataire>();
    // Must come before the erase, which destroys the list read here.
    Resultat->AjouterListe(*Trouve->second);
    FListeMessages.erase(Trouve);
  }
  Persister();
  return Resultat;
}

void TListeMessagesAEnvoyer::Persister() {
  if (FRacinePersistance.EstNul()) return;
  // The element is rebuilt from the map, so the old one goes first; otherwise each write would
  // leave another MESSAGES beside it.
  if (TNoeudXml Ancien = EnfantNomme(FRacinePersistance, CNoeudMessages); !Ancien.EstNul()) Ancien.Supprimer();
  TNoeudXml Messages;
  for (const auto& [Cle, Liste] : FListeMessages) {
    // Created on the first pass, which is why an empty map leaves no element at all.
    if (Messages.EstNul()) Messages = FRacinePersistance.AjouterElement(CNoeudMessages);
    TNoeudXml M = Messages.AjouterElement(CNoeudMessage);
    AjouterEnfantTexte(M, CNoeudCle, Cle);
    AjouterEnfantTexte(M, CNoeudListe, Liste->EnTexte());
  }
}

// ---------------------------------------------------------------------------------------------
// TControleurEtatApplication

TControleurEtatApplication::TControleurEtatApplication(bool ALiberationAutomatique, bool AJournaliserEchecs)
    : TObjetInterfacable(ALiberationAutomatique),
      FMessagesAEnvoyer(std::make_unique<TListeMessagesAEnvoyer>()),
      FAgentPurge(std::make_unique<TAgentPurgeRepertoireSauvegarde>()),
      FJournaliserEchecs(AJournaliserEchecs) {}

// Members are destroyed in reverse order of declaration, so the purge agent goes before the store,
// the checks and the messages, and waits for its thread there. Subscriptions are not undone here:
// that is left to Desabonner.
TControleurEtatApplication::~TControleurEtatApplication() = default;

void TControleurEtatApplication::InitialiserPersistance(TRef<IPersistanceParametresApplicatif> APersistance) {
  FPersistance = std::move(APersistance);
  try {
    // Without a store the root is null, and the messages then live in memory only.
    FMessagesAEnvoyer->InitialiserPersistance(FPersistance ? FPersistance->GetRacine() : TNoeudXml());
  } catch (...) {
    // The settings file keeps what it holds: writing it now would lose the messages not read.
    FMessagesAEnvoyer->OublierPersistance();
    // Released only after the list has forgotten its root, which belongs to this store's document.
    FPersistance = {};
    JournaliserExceptionIgnoree(Texte(STitreMessagesAEnvoyer));
  }
}

void TControleurEtatApplication::EnregistrerPersistance() {
  if (FPersistance) FPersistance->Enregistrer();
}

// The index returned holds only until an earlier check is removed, as the later ones then move
// down by one. Removal therefore goes by pointer.
Integer TControleurEtatApplication::AjouterControle(TRef<IControleEtatApplication> AControle) {
  FControles.push_back(std::move(AControle));
  return static_cast<Integer>(FControles.size()) - 1;
}

bool TControleurEtatApplication::EnleverControle(IControleEtatApplication* AControle) {
  // Compares identity and stops at the first match: a check added twice has to be removed twice.
  const auto Trouve = std::find_if(FControles.begin(), FControles.end(), [&](const auto& C) { return C.get() == AControle; });
  if (Trouve == FControles.end()) return false;
  FControles.erase(Trouve);
  return true;
}

void TControleurEtatApplication::VerifierAvantMiseEnService(TRef<IResultat>& AResultat) {
  AResultat = {};
  TTableauResultats Resultats;
  bool AvecErreur = false;
  // A copy: a check may add or remove checks.
  const auto Controles = FControles;
  for (const TRef<IControleEtatApplication>& C : Controles) {
    TRef<IResultat> R;
    C->ControlerEtat(R);
    if (!R) continue;
    // Read before the move below, after which R is no longer to be used.
    AvecErreur = AvecErreur || R->EstErreur();
    Resultats.push_back(std::move(R));
  }
  // AResultat stays null when no check returned a result. With one advice and one error, the error
  // group is created and holds both, in the order of the checks.
  if (Resultats.empty()) return;
  // Any error among the results makes the group an error: advice first must not let the base
  // be put in service over an error that follows it.
  if (AvecErreur)
    AResultat = TRef<IResultat>(Creer<TErreurVerifierAvantMiseEnService>().get());
  else
    AResultat = TRef<IResultat>(Creer<TResultatVerifierAvantMiseEnService>().get());
  for (const TRef<IResultat>& R : Resultats) AResultat->AjouterResultat(R.get());
}

void TControleurEtatApplication::Abonner(TPublisher* APublisher) {
  if (!APublisher) return;
  // Both handlers receive the events of this path, and each ignores the kinds that the other
  // treats, so their order does not matter.
  APublisher->Abonner({String(CEvenementEtatApplication)},
                      TypeCallbackNotification(this, &TControleurEtatApplication::SurEvenementEtatApplication));
  APublisher->Abonner({String(CEvenementEtatApplication)},
                      TypeCallbackNotification(this, &TControleurEtatApplication::SurPurgeRepertoireSauvegarde));
}

void TControleurEtatApplication::Desabonner(TPublisher* APublisher) {
  if (!APublisher) return;
  // Names the same path, object and methods as Abonner. A handler added to one of the two methods
  // has to be added to the other.
  APublisher->Desabonner({String(CEvenementEtatApplication)},
                         TypeCallbackNotification(this, &TControleurEtatApplication::SurEvenementEtatApplication));
  APublisher->Desabonner({String(CEvenementEtatApplication)},
                         TypeCallbackNotification(this, &TControleurEtatApplication::SurPurgeRepertoireSauvegarde));
}

std::unique_ptr<TListeMessagesParDestinataire> TControleurEtatApplication::GetMessages(const std::vector<String>& AContextes,
                                                                                        Byte AGenreUtilisateur,
                                                                                        Cardinal AIdentUtilisateur) {
  auto Resultat = FMessagesAEnvoyer->GetMessages(AContextes, CleDestinataire(AGenreUtilisateur, AIdentUtilisateur));
  // Makes the removal last: without this save, messages already handed over would come back after
  // a restart.
  EnregistrerPersistance();
  return Resultat;
}

void TControleurEtatApplication::AjouterMessagePourSPR(const String& AContexte, TRef<IResultat> AMessage) {
  const TXiUtilisateur* Table = GetTableUtilisateurs();
  TypeUtilisateur Superviseur;
  // Raises rather than dropping the message, so that the caller can report it;
  // SurEvenementEtatApplication journals it.
  if (!Table || !Table->LireArticle(Table->NumeroSuperviseur(), Superviseur)) throw Exception(Texte(SSPRNonTrouve));
  // The supervisor's messages are filed under user kind 0, and have to be asked for with that
  // kind.
  AjouterMessage(AContexte, 0, Superviseur.Ident, std::move(AMessage));
}

void TControleurEtatApplication::AjouterMessage(const String& AContexte, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                                                TRef<IResultat> AMessage) {
  try {
    // A full list or a save that raises an Exception ends as a journal line, so the caller does
    // not learn that the message was not kept.
    FMessagesAEnvoyer->AjouterMessage(AContexte, CleDestinataire(AGenreUtilisateur, AIdentUtilisateur), std::move(AMessage));
    EnregistrerPersistance();
  } catch (const Exception&) {
    JournaliserExceptionIgnoree(u"TControleurEtatApplication.AjouterMessage");
  }
}

void TControleurEtatApplication::SurEvenementEtatApplication(TPublisher*, const TStringDynArray& AEvenement, void* AArg) {
  try {
    TypeRaccourciEvenementEtatApplication Genre = ECA_Tous;
    if (!GenreEvenement(AEvenement, Genre)) return;
    TRef<IResultat> Message;
    if (Genre == ECA_EchecArchivage)
      Message = TRef<IResultat>(Creer<TMessageEchecArchivage>(true, TexteArgument(AArg)).get());
    else if (Genre == ECA_EchecSauvegarde)
      Message = TRef<IResultat>(Creer<TMessageEchecSauvegarde>(true, TexteArgument(AArg)).get());
    else
      return;
    if (FJournaliserEchecs) {
      // The journal takes one text, so the sub-results are appended: a message A with results B
      // and C reads A, -B, -C on three lines.
      String Detail = Message->GetMessage();
      for (const TRef<IResultat>& Enfant : Message->GetResultats()) Detail += u"\r\n-" + Enfant->GetMessage();
      AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), Texte(STitreEchecArchivageSauvegarde),
                               Detail, 1);
      return;
    }
    // The base's identifier serves as the message's context, and an empty text does when no base
    // is published. A reader has to ask with that same context.
    TNetBase* Base = GetListeBases().GetNetBasePubliee();
    AjouterMessagePourSPR(Base ? Base->GetIdentifiant() : String(), Message);
  } catch (const Exception&) {
    // A failure with no supervisor to tell is lost, as a journal line.
    JournaliserExceptionIgnoree(u"TControleurEtatApplication.SurEvenementEtatApplication");
  }
}

void TControleurEtatApplication::SurPurgeRepertoireSauvegarde(TPublisher*, const TStringDynArray& AEvenement, void* AArg) {
  try {
    TypeRaccourciEvenementEtatApplication Genre = ECA_Tous;
    if (!GenreEvenement(AEvenement, Genre) || Genre != ECA_PurgeRepertoireSauvegarde) return;
    const String Fichier = TexteArgument(AArg);
    // The four settings come before LancerPurge, which copies them. For "/sauve/Ecole.sauv" the
    // folder is "/sauve/" and the name "Ecole".
    FAgentPurge->SetRepertoirePurge(ExtractFilePath(Fichier));
    FAgentPurge->SetNomSauvegarde(ChangeFileExt(ExtractFileName(Fichier), String()));
    FAgentPurge->SetFrequenceSauvegarde(FrequenceSauvegardeBaseServie());
    FAgentPurge->SetExtensionsFichiers(ExtensionsAutresFichiers(GetNetBaseParNumero(0)));
    FAgentPurge->LancerPurge();
  } catch (...) {
    JournaliserExceptionIgnoree(u"TControleurEtatApplication.SurPurgeRepertoireSauvegarde");
  }
}

}  // namespace qv
