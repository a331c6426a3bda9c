/*
 * Puts the current base in service and takes it out again through one data server, whose network
 * settings it also passes through. SetServeurDonnees must come first: it subscribes this service
 * to the server's deactivation query, and Serveur() throws while no server is set. A start goes
 * through its refusals before the server's model and folders are written into the base's settings,
 * and the server is activated last. On a stop, SurDemandeDesactivation answers the query: it
 * counts the connected clients and puts the question to the confirmation held in
 * FConfirmationArret.
 */
#include "admin/served/AdminPublication.h"

#include "admin/ModeleSauvegardeArchivage.h"
#include "admin/served/SauvegardeArchivageBaseServie.h"
#include "admin/served/ParametresTachesAutoBase.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"

#include "app/ApplicationQuorvale.h"
#include "admin/served/ControleurEtatApplication.h"
#include "admin/served/OptionsApplication.h"
#include "admin/served/ParametresServeur.h"
#include "core/base/Chaines.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/I_GestionnaireRepertoire.h"
#include "core/systeme/QVDirectory.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionGestionPublication)
QV_DEFINIR_EXCEPTION(EExceptionResultatSansErreur)
QV_DEFINIR_CLASSE(EExceptionResultatSansErreur, EResultat)

namespace {
constexpr Integer CLongueurMinMotDePasseSuperviseur = 8;

// The result may be empty, so callers test it or hand it to a function that accepts null.
template <class I>
TRef<I> ServicePublie() {
  return Supports<I>(TSingletonDictionnaireExtensions::GetExtension(I::IID));
}

// Looked up anew at each call and null when there is no such base, so the pointer is tested by its
// users.
TNetBase* BaseCourante() { return GetListeBases().GetNetBase(GetNumeroBaseCourante(), nullptr); }

// One function for both directions, so that the removal names exactly the event and the callback
// of the subscription. A null server, or one without a publisher, is passed over.
void AbonnerDesactivation(IServeur* AServeur, TAdminServeurPublication* AService, bool AAbonner) {
  TPublisherServeur* Publisher = AServeur ? AServeur->GetPublisherServeur() : nullptr;
  if (!Publisher) return;
  const String Evenement = TPublisherServeur::EvenementServeur(ES_QueryDesactivation);
  Publisher->AbonnerOuDesabonner(AAbonner, {Evenement},
                                 TypeCallbackNotification(AService, &TAdminServeurPublication::SurDemandeDesactivation));
}
}  // namespace

TypeConnexionsServeur CompterConnexionsServeur(IServeur& AServeur) {
  TypeConnexionsServeur R;
  const TXiClientConnecte* Clients = AServeur.ClientsConnectes();
  if (!Clients) return R;
  const Cardinal Profil = AServeur.GetIdentProfilServeur();
  for (Cardinal Numero : Clients->ListeNumeros()) {
    TypeClientIP Client;
    // The numbers and the entries are read separately, so a client gone in between is skipped
    // rather than counted.
    if (!Clients->LireSiExiste(Numero, Client) || Client.IdentProfilServeur != Profil) continue;
    if (Client.Statut != AutoriseModif && Client.Statut != AutoriseModifRestreinte && Client.Statut != AutoriseConsult) continue;
    // Whatever is neither an HTTP server nor a relay counts as a user.
    if (Client.GenreClient == GP_ServeurHttp)
      ++R.ServeursNet;
    else if (Client.GenreClient == GP_Relais)
      ++R.Relais;
    else
      ++R.Utilisateurs;
  }
  return R;
}

// Two users and one net server give "2 utilisateurs sont connectés.", then the sentence on the
// Internet publication, then the confirmation, each on its own line.
String QuestionArretServeur(const TypeConnexionsServeur& AConnexions) {
  String LTexte;
  // APoint is false when the singular text already ends with its full stop, as SUnServeurNet does;
  // the plural gets one in either case. A count of 0 writes no line.
  const auto Ligne = [&](Integer ANombre, const TResourceString& AUn, const TResourceString& APlusieurs, bool APoint) {
    if (ANombre <= 0) return;
    LTexte += ANombre == 1 ? Texte(AUn) : IntToStr(ANombre) + u" " + Texte(APlusieurs);
    if (APoint || ANombre > 1) LTexte += u".";
    LTexte += u"\r\n";
  };
  Ligne(AConnexions.Utilisateurs, SUnUtilisateurConnecte, SUtilisateursConnectes, true);
  Ligne(AConnexions.ServeursNet, SUnServeurNet, SServeursNetConnectes, false);
  Ligne(AConnexions.Relais, SUnRelaisConnecte, SRelaisConnectes, true);
  // The confirmation is added only below at least one line, so that an empty text keeps its
  // meaning: stop without asking.
  if (!LTexte.empty()) LTexte += Texte(SConfirmationArretServeur);
  return LTexte;
}

// Each missing piece answers false: no users table, no supervisor number, an unreadable record.
// The bound is inclusive: 7 characters are refused, 8 accepted.
bool MotDePasseSuperviseurSuffisant() {
  const TXiUtilisateur* Table = GetTableUtilisateurs();
  TypeUtilisateur Superviseur;
  return Table && Table->NumeroSuperviseur() != 0 && Table->LireArticle(Table->NumeroSuperviseur(), Superviseur) &&
         Superviseur.MotDePasse.Longueur() >= CLongueurMinMotDePasseSuperviseur;
}

// ---------------------------------------------------------------------------------------------

TAdminServeurPublication::~TAdminServeurPublication() { AbonnerDesactivation(FServeurDonnees.get(), this, false); }

// The old server is unsubscribed before its reference is overwritten; otherwise it would keep a
// callback to an object that no longer follows it, and the destructor would unsubscribe from the
// new server alone.
void TAdminServeurPublication::SetServeurDonnees(TRef<IServeur> AServeur) {
  AbonnerDesactivation(FServeurDonnees.get(), this, false);
  FServeurDonnees = std::move(AServeur);
  AbonnerDesactivation(FServeurDonnees.get(), this, true);
}

IServeur& TAdminServeurPublication::Serveur() {
  if (!FServeurDonnees) throw EExceptionGestionPublication(Texte(SActivationServeurEchouee));
  return *FServeurDonnees;
}

// The confirmation serves this stop alone and is dropped on both ways out, replacing any that
// SetConfirmationArret had left. The backup workers are stopped after the server, so an exception
// from Desactiver leaves them running.
void TAdminServeurPublication::ArreterMiseEnService(TRef<IConfirmationArret> AConfirmation) {
  FConfirmationArret = std::move(AConfirmation);
  try {
    Serveur().Desactiver(MDA_DeconnexionParAdministrateur, true, true, false);
    ArreterSauvegardeArchivageBaseServie();
  } catch (...) {
    FConfirmationArret = {};
    throw;
  }
  FConfirmationArret = {};
}

void TAdminServeurPublication::MettreEnService() {
  TRef<IResultat> Resultat;
  // The backups and archives of the base to serve, whose folder checks run below.
  DemarrerSauvegardeArchivageBaseServie(BaseChargee() ? BaseCourante() : nullptr);
  // Without a published controller no state check is made and Resultat stays empty.
  if (const TRef<IControleurEtatApplication> Controleur = GetControleurEtatApplication())
    Controleur->VerifierAvantMiseEnService(Resultat);
  // An error ends the start here; a milder result is kept until the server is listening.
  if (Resultat && Resultat->EstErreur()) Resultat->Lever();
  if (!BaseChargee()) throw EExceptionGestionPublication(Texte(SActivationSansBase));
  if (!FichiersBaseAccessibles()) throw EExceptionGestionPublication(Texte(SFichiersBaseInaccessibles));
  if (!MotDePasseSuperviseurValide()) throw REMiseEnServiceImpossibleMdpSPRNonValide(Texte(SMiseEnServiceImpossibleMdpSPRNonValide));
  // A server that did not start is no success: the caller is told.
  // The server's backup and archive model, while active, sets those of the base put in service,
  // then the server's folders.
  TNetBase* Base = BaseCourante();
  // The model goes first because it may change the archive and backup folders that the second call
  // creates. Both precede Activer, so the base has its settings when the server starts to listen.
  if (TParametresTachesAuto* Taches = Base ? ParametresTachesAutoDe(Base->GetBaseXi()) : nullptr) {
    AppliquerModeleSauvegardeArchivage(ServicePublie<IModeleSauvegardeArchivage>().get(), *Taches);
    AppliquerDossiersBaseServie(ServicePublie<IGestionnaireRepertoire>().get(), *Taches);
  }
  if (!Serveur().Activer()) throw EExceptionGestionPublication(Texte(SActivationServeurEchouee));
  // The workers were started before the model could change the archive hour and the backup
  // frequency, hence this new planning.
  if (SauvegardeArchivageBaseServie()) SauvegardeArchivageBaseServie()->Replanifier();
  // The server is already active here: a caller must not take this exception for a failed start.
  if (Resultat) throw EExceptionResultatSansErreur(Resultat);
}

bool TAdminServeurPublication::BaseChargee() {
  TNetBase* Base = BaseCourante();
  return Base && Base->EstChargee();
}

bool TAdminServeurPublication::FichiersBaseAccessibles() {
  TNetBase* Base = BaseCourante();
  return Base && Base->TesterFichiersAccessibles(true);
}

bool TAdminServeurPublication::MotDePasseSuperviseurValide() {
  if (CConstructionDeveloppeur && OptionsCommunProduitsCourantes.autoriser_mdpSPR_vide) return true;
  return MotDePasseSuperviseurSuffisant();
}

bool TAdminServeurPublication::EnModeService() { return qv::EstEnModeService(); }

// Nothing is written when no store is published; the server is asked for only once there is one.
void TAdminServeurPublication::EnregistrerParametresPublication() {
  const TRef<IStockageParametresConnexionServeur> Stockage = ServicePublie<IStockageParametresConnexionServeur>();
  if (!Stockage) return;
  Stockage->Ecrire(ParametresConnexionDuServeur(Serveur()));
}

void TAdminServeurPublication::InitialiserParametres() { Serveur().AppliquerPortsConfigures(); }

void TAdminServeurPublication::DeconnecterClient(Integer AIdentClient) {
  Serveur().DeconnecterClient(AIdentClient, MDA_DeconnexionParAdministrateur);
}

// These accessors keep no copy: they act on the server at once and throw when none is set. Saving
// the values is a separate call, EnregistrerParametresPublication.
bool TAdminServeurPublication::GetActiverUdp() { return Serveur().GetAvecUdp(); }
void TAdminServeurPublication::SetActiverUdp(bool AValeur) { Serveur().SetAvecUdp(AValeur); }
String TAdminServeurPublication::GetPortUdpServeur() { return Serveur().GetPortUdpServeur(); }
void TAdminServeurPublication::SetPortUdpServeur(const String& APort) { Serveur().SetPortUdpServeur(APort); }
String TAdminServeurPublication::GetPortTcpServeur() { return Serveur().GetPortTcpServeur(); }
void TAdminServeurPublication::SetPortTcpServeur(const String& APort) { Serveur().SetPortTcpServeur(APort); }

bool TAdminServeurPublication::GetRechargerDerniereBase() {
  const TRef<IGestionBaseDemarrageServeur> Base = ServicePublie<IGestionBaseDemarrageServeur>();
  return Base && Base->GetChargementBase();
}

// Only switching the reload off is refused under a service; switching it on is accepted in any
// mode. The refusal comes before the lookup, so it is raised even when no start-up service is
// published.
void TAdminServeurPublication::SetRechargerDerniereBase(bool AValeur) {
  if (!AValeur && EnModeService()) throw EExceptionGestionPublication(Texte(SRechargementObligatoireService));
  if (const TRef<IGestionBaseDemarrageServeur> Base = ServicePublie<IGestionBaseDemarrageServeur>()) Base->SetChargementBase(AValeur);
}

// The flag can only go from true to false here: a stop that is already refused asks no question.
// With clients connected and no confirmation held, the stop is refused, since nobody can be asked.
void TAdminServeurPublication::SurDemandeDesactivation(TPublisher*, const TStringDynArray&, void* AArg) {
  bool* Accepter = static_cast<bool*>(AArg);
  if (!Accepter || !*Accepter || !FServeurDonnees) return;
  const String Question = QuestionArretServeur(CompterConnexionsServeur(*FServeurDonnees));
  if (Question.empty()) return;
  *Accepter = FConfirmationArret ? FConfirmationArret->Confirmer(Question) : false;
}

bool AppliquerModeleSauvegardeArchivage(IModeleSauvegardeArchivage* AModele, TParametresTachesAuto& ATaches) {
  if (!AModele || !AModele->GetModeleActif()) return false;
  TypeParametresArchivageVeltrac Archivage = ATaches.GetParametresArchivage();
  // Filled with the base's own values first, so that whatever the model does not set is written
  // back unchanged.
  TypeModeleArchivageBase Modele{Archivage.HeureArchivage, Archivage.NombreArchives, Archivage.AvecPhoto,
                                 Archivage.AvecLettreType, Archivage.AvecDocJoint};
  String Dossier;
  AModele->GetModeleArchivage(Modele, Dossier);
  Archivage.HeureArchivage = Modele.HeureArchivage;
  Archivage.NombreArchives = Modele.NombreArchives;
  Archivage.AvecPhoto = Modele.AvecPhoto;
  Archivage.AvecLettreType = Modele.AvecLettreType;
  Archivage.AvecDocJoint = Modele.AvecDocJoint;
  // An empty folder from the model keeps the base's own one.
  if (!Dossier.empty()) Archivage.RepertoireArchivage = ATaches.DossierArchivesParDefaut(Dossier);

  TypeParametresSauvegarde Sauvegarde = ATaches.GetParametresSauvegarde();
  TDateTime PointInitial = 0;
  AModele->GetModeleSauvegarde(Sauvegarde.FrequenceSauvegarde, PointInitial, Dossier);
  if (!Dossier.empty()) Sauvegarde.RepertoireSauvegarde = ATaches.DossierSauvegardesParDefaut(Dossier);

  ATaches.SetParametresArchivage(Archivage);
  ATaches.SetParametresSauvegarde(Sauvegarde);
  // A refused change shows only as a difference, so both settings are read back and compared. They
  // are written separately: false may mean that one of the two was taken.
  return ATaches.GetParametresArchivage() == Archivage && ATaches.GetParametresSauvegarde() == Sauvegarde;
}

void AppliquerDossiersBaseServie(IGestionnaireRepertoire* ARepertoires, TParametresTachesAuto& ATaches) {
  if (ARepertoires)
    if (const String Lecture = ARepertoires->GetChemin(CCodeRepertoireImportKrT); !Lecture.empty()) {
      TypeParametresLectureAutoKrT Import = ATaches.GetParametresLectureAutoKrT();
      // Written only when the folder differs, so that repeated starts do not rewrite the same
      // setting.
      if (Import.RepertoireDeLecture != Lecture) {
        Import.RepertoireDeLecture = Lecture;
        ATaches.SetParametresLectureAutoKrT(Import);
      }
    }
  // Read from ATaches again at this point, so the folders are those the model may just have set.
  for (const String& Dossier : {ATaches.GetParametresArchivage().RepertoireArchivage,
                                ATaches.GetParametresSauvegarde().RepertoireSauvegarde})
    if (!Dossier.empty() && !TDirectory::Exists(Dossier)) TDirectory::CreateDirectory(Dossier);
}

}  // namespace qv
