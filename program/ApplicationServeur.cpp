/*
 * Runs the server program from command line to shutdown, with control passing through three
 * application layers that each extend Initialiser, Demarrer and Finaliser. Services are built
 * once, put in a dictionary of extensions under their interface identifiers and looked up there by
 * the other steps. The order of Demarrer matters: settings are read first, then the network server
 * is created, then the users base, the served base and the administration console are opened. A
 * port that cannot be listened on leads to timed retries, while other failures to load the served
 * base are journalled and leave the program running without network service. Finaliser undoes this
 * by hand, stopping the console and the network before the bases are closed and the server object
 * is released.
 */
#include "webentry/OptionsSaisieHttp.h"
#include "admin/ImplGestionnaireTransfertFluxServeur.h"
#include "admin/export/ExportIdentifiantsVeltrac.h"
#include "imports/timetable/ImportAutomatiqueKrT.h"
#include "imports/timetable/exchange/ImportExportVeltrac.h"
#include "admin/transfers/FournisseurFichiersExternes.h"
#include "program/ApplicationServeur.h"
#include "school/services/core/DroitsOperationsServices.h"

#include "core/base/Verification.h"
#include "core/config/JournalEvenements.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <vector>

#include "admin/GestionStatistiquesHebergement.h"
#include "admin/GestionnaireRepertoires.h"
#include "admin/ImplGestionBasePreparationAnneeSuivante.h"
#include "admin/ImplGestionBasesAnneesPrecedentes.h"
#include "admin/served/InfosAnneeScolaireDor.h"
#include "admin/ModeleSauvegardeArchivage.h"
#include "admin/PortsAdministration.h"
#include "app/ServiceFichierExterneVlt.h"
#include "admin/hosting/AdminGestionBase.h"
#include "school/stored/core/BasesXiVlt.h"
#include "admin/served/AdminGestionArchivageSauvegarde.h"
#include "admin/served/AdminPublication.h"
#include "program/AdministrationServeur.h"
#include "program/BaseServie.h"
#include "app/CmdLine.h"
#include "admin/served/FichiersServeur.h"
#include "program/PhotosServeur.h"
#include "app/InformationApplication.h"
#include "program/InstanciateurBaseServeur.h"
#include "app/PersistanceParametresApplicatif.h"
#include "admin/served/OptionsApplication.h"
#include "program/ProfilsMessagerieServeur.h"
#include "app/ServiceNTQuorvale.h"
#include "program/ServicesEtatServeur.h"
#include "net/ExceptionsReseau.h"
#include "core/base/Timer.h"
#include "core/base/Chaines.h"
#include "core/config/DonneesApplication.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/config/Registre.h"
#include "core/base/ResourceString.h"
#include "core/systeme/Storage.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "store/ListeNetBases.h"
#include "server/ChargementProxiesBaseServeur.h"
#include "server/ModuleServeurDonnees.h"
#include "school/services/people/ServiceCopieUtilisateur.h"
#include "server/ParametreSecuriteClientServeur.h"
#include "core/config/FournisseurLogStatistiques.h"
#include "core/config/Journal.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/VerificationIdentifiantsSuperviseur.h"
#include "core/config/OptionsLibrairies.h"
#include "users/I_GestionNetBaseUtilisateurs.h"
#include "users/ImplGestionBaseUtilisateurs.h"
#include "users/ImplInstanciateurBaseUTIVLTServeur.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/I_MonsieurFiche.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace qv {

// Texte fills the markers from a list in the order written, so a changed text must keep the
// number, order and kind of its markers. SActivationReprise, for example, takes the error text,
// the delay in seconds, the failures so far and the maximum number of retries, in that order.
QV_RESOURCESTRING(SNomInstances, u"VELTRAC Serveur %s")
QV_RESOURCESTRING(STitreExceptionApplication, u"Application Exception")
QV_RESOURCESTRING(STitreDemarrage, u"Démarrage")
QV_RESOURCESTRING(SDemarrageReglages, u"Réglages : %s")
QV_RESOURCESTRING(SDemarrageDonnees, u"Dossier de données : %s")
QV_RESOURCESTRING(SDemarrageAucuneBase,
                  u"Base servie : aucune. Elle se crée par « quorvale-admin creer-base » et se désigne par "
                  u"« quorvale-serveur -install -base <fichier> » (réglage NomBase).")
QV_RESOURCESTRING(SDemarrageBaseServie, u"Base servie : %s")
QV_RESOURCESTRING(SDemarrageBaseNonChargee, u"Base servie : aucune ; la base désignée par les réglages n'est pas chargée : %s")
QV_RESOURCESTRING(SDemarragePorts,
                  u"Ports : TCP %s, UDP %s, console d'administration %s ; rien n'écoute encore "
                  u"(le serveur réseau ne se met en service qu'avec une base chargée).")
QV_RESOURCESTRING(SDemarragePortsEnService, u"Ports : TCP %s, UDP %s, console d'administration %s ; en service.")
QV_RESOURCESTRING(STitreChargementBase, u"Chargement de la base")
QV_RESOURCESTRING(STitreMiseEnService, u"Mise en service du serveur réseau")
QV_RESOURCESTRING(SActivationReprise, u"%s Nouvel essai dans %d s (essai %d sur %d).")
QV_RESOURCESTRING(SActivationAbandonnee, u"%s Le serveur réseau n'est pas mis en service après %d essais.")
QV_RESOURCESTRING(SActivationReussieApresEchecs, u"Serveur réseau mis en service au %de essai.")
QV_RESOURCESTRING(SMotDePasseSuperviseurInsuffisant,
                  u"Le mot de passe de SPR a moins de 8 caractères : le serveur n'est pas mis en service.")
QV_RESOURCESTRING(STitreConnexionAdministrateur, u"Connexion de l'administrateur")
QV_RESOURCESTRING(SMotDePasseSPR, u"Mot de passe de SPR : ")
QV_RESOURCESTRING(SPasDeConnexion, u"Pas de connexion")
QV_RESOURCESTRING(STitreMessage, u"Message")
QV_RESOURCESTRING(SDemarrageAucunPort, u"aucun")
QV_RESOURCESTRING(SDemarrageJournal, u"Journal : %s (une ligne par évènement ; sa page HTML : %s), et le journal du système (syslog)")
QV_RESOURCESTRING(SDemarrageConsoleEnService, u"%s (en service)")
QV_RESOURCESTRING(SDemarrageConsoleHorsService, u"%s (hors service : écoute impossible)")
QV_RESOURCESTRING(SConsoleNonDemarree, u"La console d'administration n'a pas pu démarrer : %s")
QV_RESOURCESTRING(SArretServeur, u"Serveur arrêté.")
QV_RESOURCESTRING(STitreArret, u"Arrêt")
QV_RESOURCESTRING(SInstallationReglages, u"Réglages enregistrés : %s")
QV_RESOURCESTRING(SInstallationUnite, u"Service systemd %s installé : %s (activé au prochain démarrage de la machine)")
QV_RESOURCESTRING(SInstallationDemarrer, u"Pour le démarrer maintenant : systemctl daemon-reload && systemctl start %s")
QV_RESOURCESTRING(SInstallationEchec, u"Le service systemd %s n'a pas pu être écrit dans %s (il faut être root) : rien n'est installé.")
QV_RESOURCESTRING(SDesinstallationUnite, u"Service systemd %s retiré : %s supprimé")
QV_RESOURCESTRING(SDesinstallationEchec, u"Le service systemd %s n'a pas pu être retiré : %s reste (il faut être root).")
QV_RESOURCESTRING(SDesinstallationAbsente, u"Service systemd %s : %s n'existe pas, rien n'est retiré.")
QV_RESOURCESTRING(SDesinstallationArreter, u"S'il tourne encore : systemctl stop %s && systemctl daemon-reload")
QV_RESOURCESTRING(SProblemeFichierProfils, u"Problème fichier profils")

QV_DEFINIR_CLASSE(TApplicationVeltrac, TApplicationCommuneQuorvale)
QV_DEFINIR_CLASSE(TApplicationVeltracBase, TApplicationVeltrac)
QV_DEFINIR_CLASSE(TApplicationServeur, TApplicationVeltracBase)

namespace {
// One entry of the event journal, when it is published (a diagnostic never raises).
void AjouterEvenementJournal(const String& ACategorie, const String& APriorite, Cardinal ANiveau,
                             const String& ADetail, const String& ATitre) {
  // Several callers are themselves inside a catch block or a shutdown step, where a second
  // exception would replace the first problem or cut the step short. A failure to journal is
  // therefore only reported as ignored.
  try {
    // The argument order changes here: this helper receives the detail before the title, and the
    // journal function takes the title before the detail. Swapping two strings would compile
    // without a word.
    AjouterEvenementSiPublie(ACategorie, APriorite, ATitre, ADetail, ANiveau);
  } catch (...) {
    SignalerExceptionIgnoree("AjouterEvenementJournal");
  }
}

// Nothing withdraws these objects automatically. What is published during the start is taken out
// by name in Finaliser, in LibererModuleServeur or in the parent layer's Finaliser, so a new call
// here needs its SupprimerExtension in one of them, placed before the objects it depends on are
// released.
void Publier(const TGUID& AGuid, const TRef<IInterface>& AObjet) {
  TSingletonDictionnaireExtensions::AjouterExtension(AGuid, AObjet);
}

// Looks the service up at the moment of the call, so the answer depends on how far the start or
// the shutdown has gone. ChargerBaseDemarrage, the retry timer and AnnoncerDemarrage test the
// result for this reason.
template <class I>
TRef<I> Extension() {
  return Supports<I>(TSingletonDictionnaireExtensions::GetExtension(I::IID));
}

}  // namespace

// One object answers for both the general and the product interface. TraiterLigneDeCommande
// publishes it for the time of an installation only, and Initialiser publishes it for a normal
// run.
void PublierInformationApplication() {
  const TRef<IInterface> Info(Creer<TInformationApplicationVT>().get());
  TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationVT::IID}, Info);
}

// Only the first number of the version goes into the name: versions 5.1 and 5.2 would both give
// "VELTRAC Serveur 5" and so share one name for LimiterInstances. Without published information
// the program's own version is used.
String NomInstancesServeur() {
  const TRef<IInformationApplication> Info = GetInformationApplication();
  const TypeVersion Version = Info ? Info->GetVersion() : VersionProgramme();
  return Texte(SNomInstances, {VersionEnChaine(TronquerVersion(Version, 1), u".")});
}

// ChangeFileExt replaces the extension, so the result is "Vlt2011.profils" in the data folder.
// OuvrirBaseUtilisateursServeurExistante tests this same name before opening, so both must keep
// using this function.
String NomFichierBaseUtilisateursServeur() {
  return IncludeTrailingPathDelimiter(RepertoireDonneesApplication()) + ChangeFileExt(u"Vlt2011.Aut", u".profils");
}

// An empty AFichier stands for the default file. The manager is published before its bases are
// created and loaded, so an exception leaves it in the dictionary and the caller must call
// FermerBaseUtilisateursServeur to withdraw it. The two callers in this file drop the returned
// reference and reach the manager through the dictionary.
TRef<TGestionBaseUtilisateurs> OuvrirBaseUtilisateursServeur(TMulticastEventsManager* AEvenements, const String& AFichier) {
  const TRef<IInstanciateurBase> Instanciateur(Creer<TInstanciateurBaseUTIVLTServeur>(AEvenements).get());
  const String Nom = AFichier.empty() ? NomFichierBaseUtilisateursServeur() : AFichier;
  const TRef<TGestionBaseUtilisateurs> Gestion = Creer<TGestionBaseUtilisateurs>(Instanciateur, Nom);
  TSingletonDictionnaireExtensions::AjouterExtension({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
                                                     TRef<IInterface>(static_cast<IGestionNetBaseUtilisateurs*>(Gestion.get())));
  Gestion->CreerBases();
  // A refused load is turned into an exception, so a normal return means that the users base is
  // loaded.
  if (!Gestion->Charger(true)) throw Exception(Texte(SProblemeFichierProfils));
  return Gestion;
}

// Answers false both when the file is missing and when it cannot be opened. The test comes first
// because opening goes through CreerBases and is meant here for a file that already exists.
bool OuvrirBaseUtilisateursServeurExistante() {
  if (!TFile::Exists(NomFichierBaseUtilisateursServeur())) return false;
  try {
    OuvrirBaseUtilisateursServeur(nullptr, {});
    return true;
  } catch (const Exception&) {
    // Undoes the publication that OuvrirBaseUtilisateursServeur made before it failed, so a false
    // answer leaves neither interface in the dictionary.
    FermerBaseUtilisateursServeur();
    return false;
  }
}

// The bases are freed while the manager can still be found, and only then are its two interfaces
// withdrawn. With no manager published the first step is skipped, which lets this run after a
// start that stopped early.
void FermerBaseUtilisateursServeur() {
  if (const TRef<IGestionNetBaseUtilisateurs> Gestion = GetGestionNetBaseUtilisateurs()) Gestion->LibererBases();
  for (const TGUID& G : {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(G);
}

// Never answers null: when the current application is of another class, or there is none, it
// throws EInvalidCast. Callers can use the pointer without a test but do not own it.
TApplicationServeur* GetApplicationServeur() {
  auto* A = dynamic_cast<TApplicationServeur*>(GetApplicationCourante());
  if (!A) throw EInvalidCast(u"TApplicationServeur");
  return A;
}

// ---------------------------------------------------------------------------------------------
// Product layers

void TApplicationVeltrac::Initialiser() {
  // The layers follow one rule: Initialiser calls its parent before its own work and Finaliser
  // calls it after. The product information of TApplicationServeur is the one thing published
  // ahead of the parent call.
  TApplicationCommuneQuorvale::Initialiser();
  // The event journal, with the application's six categories.
  if (EstNiveauExterne() && !GetJournauxEvenements()) PublierJournauxEvenements();
}

void TApplicationVeltrac::Demarrer() {
  TApplicationCommuneQuorvale::Demarrer();
}

void TApplicationVeltrac::Finaliser() {
  // The journals go away in this layer, after the server layer has closed its bases and written
  // its last line. Anything that must still be journalled has to happen before the parent
  // Finaliser is reached from TApplicationServeur.
  if (EstNiveauExterne()) RetirerJournauxEvenements();
  TApplicationCommuneQuorvale::Finaliser();
}

void TApplicationVeltracBase::Initialiser() {
  TApplicationVeltrac::Initialiser();
  // Initialisation can be nested. Publishing only at the outermost level, and withdrawing at that
  // same level in Finaliser, keeps an inner pair of calls from removing services that the outer
  // one still uses.
  if (!EstNiveauExterne()) return;
  Publier(IPersistanceParametresApplicatif::IID, TRef<IInterface>(CreerPersistanceParametresApplicatif().get()));
  // The help-sheet service, which finds no sheet in this program.
  Publier(IMonsieurFiche::IID, TRef<IInterface>(static_cast<IMonsieurFiche*>(Creer<TMonsieurFiche>().get())));
}

void TApplicationVeltracBase::Demarrer() {
  TApplicationVeltrac::Demarrer();
  DemarrageProduit();
}

void TApplicationVeltracBase::Finaliser() {
  if (EstNiveauExterne()) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
  }
  TApplicationVeltrac::Finaliser();
}

// ---------------------------------------------------------------------------------------------
// TApplicationServeur

TApplicationServeur::TApplicationServeur() { DefinirIdentiteService(); }

TApplicationServeur::~TApplicationServeur() = default;

// The identifier also names the systemd unit: here "ServeurVELTRAC210Service.service".
// Uninstalling looks for the unit of the current identifier, so after a change of this text a unit
// installed under the former name is no longer found.
void TApplicationServeur::DefinirIdentiteService() {
  SetIdentifiantService(u"ServeurVELTRAC210Service");
  SetTitreService(u"Serveur VELTRAC 210");
  SetDescriptionService(u"Service du Serveur VELTRAC");
  SetGroupeService(u"VELTRAC");
}

// Handles -install and -uninstall without starting the server: it records the settings given as
// switches, then writes or removes the systemd unit. An answer of 0 lets the program go on, and
// any other value says that the command line has been dealt with. With both switches present,
// -install wins.
Integer TApplicationServeur::TraiterLigneDeCommande() {
  Integer Reponse = TApplicationVeltracBase::TraiterLigneDeCommande();
  if (Reponse != 0) return Reponse;
  const bool Installer = TCmdLine::Present(u"install");
  const bool Desinstaller = TCmdLine::Present(u"uninstall");
  if (!Installer && !Desinstaller) return 0;
  try {
    // This runs without the services that Initialiser publishes, so the few that are needed are
    // put in the dictionary here and withdrawn on both the normal and the failing path.
    PublierInformationApplication();
    try {
      const TRef<IPersistanceParametresApplicatif> Persistance = CreerPersistanceParametresApplicatif();
      const TRef<IGestionParametresServiceWebAdmin> WebAdmin(Creer<TParametresServiceWebAdmin>(true, Persistance).get());
      // Read once, so that a security section the store holds only among its defaults is written into it.
      CreerPossede<TParametreSecuriteClientServeur>(false, Persistance);
      TypeParametresConnexionServeur Serveur;
      const TRef<IStockageParametresConnexionServeur> Connexion(
          Creer<TStockageParametresConnexionServeur>(true, Persistance).get());
      auto BaseDemarrage = Creer<TImplGestionBaseDemarrageServeur>(true, Persistance);
      Publier(IGestionBaseDemarrageServeur::IID, TRef<IInterface>(BaseDemarrage.get()));
      try {
        // The stored values are read first, so that a switch left out keeps its setting.
        BaseDemarrage->Charger();
        Connexion->Lire(Serveur);
        String Valeur;
        if (TCmdLine::ValeurParam(u"porttcp", Valeur)) Serveur.PortTCP = Valeur;
        // An empty value or "aucun", in any case, turns UDP off and leaves the stored port as it
        // was. "-portudp 5000" turns it on with port 5000, and without the switch neither the
        // activation nor the port changes.
        if (TCmdLine::ValeurParam(u"portudp", Valeur)) {
          Serveur.ActivationUDP = !(Valeur.empty() || ComparerChainesSansCasse(Valeur, u"aucun") == 0);
          if (Serveur.ActivationUDP) Serveur.PortUDP = Valeur;
        }
        if (TCmdLine::ValeurParam(u"base", Valeur)) BaseDemarrage->SetNomBase(Valeur);
        // Loading at start is switched on even when -base is absent. ChargerBaseDemarrage also
        // asks for a name that is not empty, so without one no base is loaded.
        BaseDemarrage->SetChargementBase(true);
        Connexion->Ecrire(Serveur);
      } catch (...) {
        // The temporary publication must not outlive this block. The exception is thrown again so
        // that the outer levels withdraw the product information too and the unit is neither
        // written nor removed.
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseDemarrageServeur::IID);
        throw;
      }
      TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseDemarrageServeur::IID);

      String PortSoap;
      const bool AvecPortSoap = TCmdLine::ValeurParam(u"portsoap", PortSoap) && !PortSoap.empty();
      // Unlike the other ports, leaving this switch out has an effect: the stored port is kept,
      // but the console is made non-administrable. "-portsoap 8080" sets both the port and the
      // permission, and an empty value counts as absent.
      if (AvecPortSoap) WebAdmin->SetPortTCP(PortSoap);
      WebAdmin->SetAdministrable(AvecPortSoap);

      DefinirIdentiteService();
      if (TServiceNTQuorvale* Service = TServiceNTQuorvale::Instance()) {
        // The TCP port is stored as text and PortDeTexte turns it into a number. When it cannot, 0
        // is handed to the service in place of a port.
        Word Port = 0;
        Service->SetPortReserve(PortDeTexte(Serveur.PortTCP, "tcp", Port) ? Port : 0);
      }
      // Taken before the unit is touched. Afterwards a missing file alone could not tell a unit
      // that has just been removed from one that was never there.
      const bool UniteAvant = TFile::Exists(TServiceControlManager::FichierUnite(IdentifiantService()));
      if (Installer)
        InstallerServiceNT();
      else
        DesinstallerServiceNT();
      DireInstallation(Installer, UniteAvant, Persistance);
    } catch (...) {
      TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
      throw;
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  } catch (...) {
    // Installing and uninstalling report nothing but the service's messages.
  }
  // Also reached after an exception: the command has been handled, and the program must not go on
  // to start as a server.
  return 1;
}

// Judges the outcome by looking for the unit file after the operation, because the calls that
// install and uninstall give no result here. For -uninstall, a file still present means failure; a
// file absent means removed if AUniteAvant is true, and nothing to remove if it is false. The two
// failure texts go to the standard error, the others to the standard output.
void TApplicationServeur::DireInstallation(bool AInstaller, bool AUniteAvant, const TRef<IPersistanceParametresApplicatif>& APersistance) {
  const auto Dire = [](const String& ALigne, std::FILE* ASortie = stdout) {
    std::fprintf(ASortie, "%s\n", StringVersUtf8(ALigne).c_str());
    std::fflush(ASortie);
  };
  // Only this class of settings store has a file name to show. With another implementation the
  // line is left out and the rest is still printed.
  if (const auto* P = dynamic_cast<const TPersistanceParametresApplicatif*>(APersistance.get()))
    Dire(Texte(SInstallationReglages, {P->NomFichier()}));
  const String Unite = IdentifiantService() + u".service";
  const String Fichier = TServiceControlManager::FichierUnite(IdentifiantService());
  const bool Present = TFile::Exists(Fichier);
  if (AInstaller && Present) {
    Dire(Texte(SInstallationUnite, {Unite, Fichier}));
    Dire(Texte(SInstallationDemarrer, {Unite}));
  } else if (AInstaller) {
    Dire(Texte(SInstallationEchec, {Unite, TServiceControlManager::DossierUnites()}), stderr);
  } else if (Present) {
    Dire(Texte(SDesinstallationEchec, {Unite, Fichier}), stderr);
  } else if (AUniteAvant) {
    Dire(Texte(SDesinstallationUnite, {Unite, Fichier}));
    Dire(Texte(SDesinstallationArreter, {Unite}));
  } else {
    Dire(Texte(SDesinstallationAbsente, {Unite, Fichier}));
  }
}

void TApplicationServeur::PublierSkin() {
  // The skins of ranks 0 and 1, each recoloured from its pictures' "Olive" to the default set.
  const auto Gestion = Creer<TGestionSkinServeurGraphique>(String(u"VeltracSkin2011.skn"));
  // The skins are loaded before the colour sets are given, since those are addressed by rank, 0
  // and 1.
  Gestion->ChargerSkins();
  Gestion->SetJeuCouleursSkin(0, JeuCouleursSouris());
  Gestion->SetJeuCouleursSkin(1, JeuCouleursSouris());
  Publier(IGestionSkin::IID, TRef<IInterface>(static_cast<IGestionSkin*>(Gestion.get())));
}

void TApplicationServeur::Initialiser() {
  // Tested before the parent call, so the information is published on the first initialisation
  // only and the parent layers can already find it.
  if (CompteurInitialisation() == 0) PublierInformationApplication();
  TApplicationVeltracBase::Initialiser();
  if (!EstNiveauExterne()) return;
  PublierSkin();
  // Every base-file manager of the program is the server's.
  Publier(IInstanciateurGestionnaireFichier::IID,
          TRef<IInterface>(static_cast<IInstanciateurGestionnaireFichier*>(Creer<TInstanciateurGestionnaireFichierServeur>().get())));
  // The handler captures this object, as does the message display set just below. Finaliser clears
  // the one and gives back the other, so neither is called on an application that has been closed.
  Application().OnException = [this](std::exception_ptr E) { SurExceptionApplication(E); };
  // Every message shown is also journalled.
  FAfficheurPrecedent = DefinirAfficheurMessages([this](const String& ATitre, const String& AMessage, TypeGenreMessage AGenre) {
    AjouterEvenementJournal(String(CATEGORIE_BASE),
                            Texte(AGenre == TypeGenreMessage::Erreur ? SPrioriteAnomalie : SPrioriteInformations), 1,
                            AMessage, ATitre.empty() ? Texte(STitreMessage) : ATitre);
    // The member is read when a message arrives, not when the function is installed. By then it
    // holds the display that DefinirAfficheurMessages returned, so messages are passed on to it;
    // with no previous display they go to the standard error.
    if (FAfficheurPrecedent) {
      FAfficheurPrecedent(ATitre, AMessage, AGenre);
    } else {
      std::fprintf(stderr, "%s\n", StringVersUtf8(ATitre.empty() ? AMessage : ATitre + u" : " + AMessage).c_str());
      std::fflush(stderr);
    }
  });
  InitialiserRegistre(VersionProgramme(), NOMBRE_BASES_LISTE);
  // Every base of the process is made by the server's instantiator (base 0 the served one).
  const auto Instanciateur = Creer<TInstanciateurBaseServeur>(&Evenements());
  // The served base's daily identifiers export.
  Instanciateur->AjouterFabriqueTache([this](TVltNetBaseServeur& ABase) {
    return TRef<ITacheNetBaseServeur>(Creer<TTacheExportAutoIdProduit>(&Evenements(), &ABase).get());
  });
  // The instantiator is handed to the list once its task factory has been added, so the bases that
  // the list has made from here on can receive the export task.
  GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(Instanciateur.get()));
  // The school tables' globals follow the list: GetBaseXiVlt(N) is the base of slot N.
  GetListeBases().SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiVeltrac>().get()));
}

// Rethrows the exception in order to learn its type. The program's own exceptions give their class
// name and message, standard ones their message alone, and other types leave the detail empty, yet
// the event is journalled in every case.
void TApplicationServeur::SurExceptionApplication(std::exception_ptr AException) {
  String Detail;
  try {
    if (AException) std::rethrow_exception(AException);
  } catch (const Exception& E) {
    Detail = E.ClasseObjet().NomClasse() + u" - " + E.Message();
  } catch (const std::exception& E) {
    Detail = Utf8VersString(E.what());
  } catch (...) {
  }
  AjouterEvenementJournal(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), 1, Detail, Texte(STitreExceptionApplication));
  EnvoyerSortieDebogage(Texte(STitreExceptionApplication) + u" : " + Detail);
}

// Each step relies on earlier ones. CreerModuleServeur applies the connection settings that
// PublierServices read, ConstruireInterlocuteurs uses the server without a test, and the profile
// and the supervisor come from the users base. The console starts after the served base has been
// tried, and the announcement comes last because it reports the state of both.
void TApplicationServeur::Demarrer() {
  TApplicationVeltracBase::Demarrer();
  PresenterApplication();
  LimiterInstancesServeur();
  if (!EstEnModeService()) MiseAJourAutomatique();
  // An earlier step may have asked the program to end. Leaving here means that no service, port or
  // base has been opened yet by the steps below.
  if (Application().Terminated()) return;
  // The settings, the server and its interlocutors come before the users base: publishing the
  // users base hands its service list to the interlocutor of kind 8.
  PublierServices();
  CreerModuleServeur();
  ConstruireInterlocuteurs();
  OuvrirBaseUtilisateurs();
  DonnerProfilServeur();
  CreerGestionUtilisateurConnecte();
  // In service mode nobody is there to answer a question, so the password is asked only in a run
  // started by hand.
  if (!EstEnModeService()) ConnecterSuperviseur();
  CreerFenetrePrincipale();
  CreerVerificateurSynchro();
  ChargerBaseDemarrage();
  DemarrerConsoleAdministration();
  AnnoncerDemarrage();
}

void TApplicationServeur::PresenterApplication() {
  if (const TRef<IInformationApplication> Info = GetInformationApplication()) Application().Title = Info->GetTitreApplication();
}

void TApplicationServeur::LimiterInstancesServeur() { LimiterInstances(!EstEnModeService(), NomInstancesServeur(), 1, {}); }

void TApplicationServeur::OuvrirBaseUtilisateurs() { OuvrirBaseUtilisateursServeur(&Evenements()); }

// Gives the server the identifier of the current profile, which the table finds from the profile's
// number. It needs both the module and the users base, and does nothing when either is missing.
void TApplicationServeur::DonnerProfilServeur() {
  TXiProfilServeur* Profils = GetTableProfilsServeur();
  if (FModuleServeur && Profils)
    FModuleServeur->Serveur()->SetIdentProfilServeur(Profils->IdentDeNumero(Profils->GetNumeroProfilCourant()));
}

// No question is asked when there is no users table, when the supervisor's number is 0, when the
// record cannot be read or when its password is empty. Otherwise a wrong answer throws and ends
// the start. The minimum length is a separate rule, applied later by ChargerBaseDemarrage.
void TApplicationServeur::ConnecterSuperviseur() {
  const TXiUtilisateur* Utilisateurs = GetTableUtilisateurs();
  TypeUtilisateur Superviseur;
  if (!Utilisateurs || Utilisateurs->NumeroSuperviseur() == 0 ||
      !Utilisateurs->LireArticle(Utilisateurs->NumeroSuperviseur(), Superviseur) || Superviseur.MotDePasse.Longueur() == 0)
    return;
  if (!DemanderMotDePasse(Superviseur.MotDePasse.GetValeur())) throw Exception(Texte(SPasDeConnexion));
}

// Answers true only if the line typed equals AAttendu. It gives one try and leaves the decision
// about a refusal to its caller.
bool TApplicationServeur::DemanderMotDePasse(const String& AAttendu) {
  // The password is read on the controlling terminal, without echo; without a terminal nobody
  // can answer.
  const int Terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  // Without a terminal the answer is a refusal, so a start by hand with a supervisor password
  // cannot go on from a context that has none.
  if (Terminal < 0) return false;
  termios Avant{};
  const bool Echo = ::tcgetattr(Terminal, &Avant) == 0;
  // The original settings stay untouched in Avant and echo is removed from a copy, so that the
  // terminal can be put back exactly as it was. If the settings could not be read, nothing is
  // changed and nothing is restored. TCSAFLUSH also drops what was typed before the question.
  if (Echo) {
    termios Sans = Avant;
    Sans.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(Terminal, TCSAFLUSH, &Sans);
  }
  const std::string Invite = StringVersUtf8(Texte(STitreConnexionAdministrateur) + u" - " + Texte(SMotDePasseSPR));
  [[maybe_unused]] const ssize_t Ecrit = ::write(Terminal, Invite.data(), Invite.size());
  // At most the password's 12 characters, in UTF-8, and the end of the line.
  std::string Saisie;
  // Bytes are read one at a time so that nothing past the end of the line is consumed. The loop
  // stops at the line feed, at the end of input, on an error or after 65 bytes; 12 characters of
  // at most 4 bytes each make 48, which fits.
  char C = 0;
  while (Saisie.size() <= 64 && ::read(Terminal, &C, 1) == 1 && C != '\n') Saisie.push_back(C);
  // Must be done before the function returns, otherwise the user's shell would stay without echo
  // after the program ends.
  if (Echo) ::tcsetattr(Terminal, TCSAFLUSH, &Avant);
  [[maybe_unused]] const ssize_t Fin = ::write(Terminal, "\n", 1);
  ::close(Terminal);
  // A line ended by carriage return and line feed would otherwise never match, since only the line
  // feed stops the reading.
  if (!Saisie.empty() && Saisie.back() == '\r') Saisie.pop_back();
  return Utf8VersString(Saisie) == AAttendu;
}

// The network is put in service only if three things hold: the base was opened, the supervisor's
// password is long enough and the publication service exists. In the other cases the server is
// stopped and the program goes on. No exception of the program's own type gets out, so the console
// still starts afterwards.
void TApplicationServeur::ChargerBaseDemarrage() {
  try {
    bool Ok = false;
    const TRef<IGestionBaseDemarrageServeur> BaseDemarrage = Extension<IGestionBaseDemarrageServeur>();
    if (BaseDemarrage && BaseDemarrage->GetChargementBase() && !BaseDemarrage->GetNomBase().empty()) {
      // Through the base-file manager: a refused file is journalled by the headless prompts.
      const TRef<IAdministrationGestionBase> GestionBase = Extension<IAdministrationGestionBase>();
      try {
        // With the administration service present, its answer says whether the base was opened.
        // Without it the base is opened directly, and only an exception can signal a failure.
        if (GestionBase) {
          Ok = GestionBase->OuvrirBase(BaseDemarrage->GetNomBase(), {});
        } else {
          OuvrirBaseServie(BaseDemarrage->GetNomBase());
          Ok = true;
        }
      } catch (const Exception& E) {
        // Journalled here and not in the outer handler, so that the password rule below is still
        // checked and reported after a failed load.
        AjouterEvenementJournal(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), 1, E.Message(), Texte(STitreChargementBase));
      }
    }
    // The supervisor's password rule; a developer build's debug option waives it.
    const TRef<IAdministrationAuthentification> Authentification = Extension<IAdministrationAuthentification>();
    const bool MotDePasseSuffisant =
        Authentification ? Authentification->MotDePasseSuperviseurSuffisant() : MotDePasseSuperviseurSuffisant();
    if (!(CConstructionDeveloppeur && OptionsApplicationCourantes.debug) && !MotDePasseSuffisant) {
      // The base that has been opened is not closed here: only the network stays off.
      AjouterEvenementJournal(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), 1, Texte(SMotDePasseSuperviseurInsuffisant),
                              Texte(STitreChargementBase));
      ArreterServeur();
      return;
    }
    const TRef<IAdministrationGestionPublication> Publication = Extension<IAdministrationGestionPublication>();
    if (!Ok || !Publication) {
      ArreterServeur();
      return;
    }
    MettreEnServiceAuDemarrage(*Publication);
  } catch (const Exception& E) {
    // The program goes on without its served base; what stopped it is journalled.
    AjouterEvenementJournal(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), 1, E.Message(), Texte(STitreChargementBase));
    ArreterServeur();
  }
}

namespace {
// The tries after a first failure to listen, at most (QV_REPRISES_ACTIVATION, 0 to 100, else
// 8), and their delays: 1 s, doubled after each failure, 30 s at most (8 tries: about 2 min).
Integer ReprisesActivationMax() {
  // The whole text must be a number within the range. "5" gives 5 and "0" forbids any retry, while
  // "5x", "-1" and "101" all give 8.
  const char* Valeur = std::getenv("QV_REPRISES_ACTIVATION");
  if (!Valeur || !*Valeur) return 8;
  char* Fin = nullptr;
  const long N = std::strtol(Valeur, &Fin, 10);
  return *Fin == '\0' && N >= 0 && N <= 100 ? static_cast<Integer>(N) : 8;
}
// AEchecs must be at least 1, as the shift would otherwise be negative; the caller increments the
// counter first. Failures 1 to 5 give 1, 2, 4, 8 and 16 s, and from the sixth on the delay is 30
// s. Answering early from 6 also keeps the shift small when up to 100 retries are allowed. Eight
// retries wait 31 + 90 = 121 s in all.
Cardinal DelaiRepriseActivationMs(Integer AEchecs) {
  return AEchecs >= 6 ? 30000u : std::min(30000u, 1000u << (AEchecs - 1));
}
}  // namespace

// Makes one try and returns at once, leaving any further try to a timer that calls this method
// again. FEchecsActivation carries the count from one try to the next. Only EActivationImpossible
// leads to a retry; other errors go up to ChargerBaseDemarrage or to the timer's handler, which
// both journal them and stop the server.
void TApplicationServeur::MettreEnServiceAuDemarrage(IAdministrationGestionPublication& APublication) {
  try {
    try {
      APublication.MettreEnService();
    } catch (const EExceptionResultatSansErreur&) {
      // In service; the state checks' advice stays with the state controller.
    }
  } catch (const EActivationImpossible& E) {
    // A port that another program holds (often an outgoing connection that the system gave a
    // port of its ephemeral range) frees itself in time: the start tries again, journalled each
    // time, until its tries are spent.
    ArreterServeur();
    // Incremented before the comparison, so the maximum counts retries and not tries. With 8, the
    // ninth failure in a row gives up, and the message then speaks of 9 tries; with 0, the first
    // failure gives up.
    ++FEchecsActivation;
    const Integer Max = ReprisesActivationMax();
    TServiceNTQuorvale* Service = EstEnModeService() ? TServiceNTQuorvale::Instance() : nullptr;
    if (FEchecsActivation > Max) {
      const String Message = Texte(SActivationAbandonnee, {E.Message(), FEchecsActivation});
      AjouterEvenementJournal(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), 1, Message, Texte(STitreMiseEnService));
      if (Service) {
        // systemd shows the status and restarts the unit after its failure.
        Service->SignalerStatut(Message);
        // The exit code is set before the stop is asked for, since a stop with code 0 would not
        // look like a failure to systemd. Outside service mode the program stays up without its
        // network server.
        Application().ExitCode = 1;
        Service->Arreter();
      }
      return;
    }
    const Cardinal Delai = DelaiRepriseActivationMs(FEchecsActivation);
    // After the third failure with the default maximum, the message announces a new try in 4 s and
    // "essai 3 sur 8". The delay is computed in milliseconds for the timer and divided by 1000 for
    // the text.
    const String Message = Texte(SActivationReprise, {E.Message(), static_cast<Integer>(Delai / 1000), FEchecsActivation, Max});
    AjouterEvenementJournal(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), 1, Message, Texte(STitreMiseEnService));
    if (Service) Service->SignalerStatut(Message);
    // Creating the timer again on each failure would destroy it, along with the function being
    // executed, whenever the failure happens inside its own handler.
    if (!FTimerRepriseActivation) {
      // Set once: a try that fails again arms the timer from inside its own handler.
      FTimerRepriseActivation = std::make_unique<TTimer>();
      FTimerRepriseActivation->OnTimer = [this] {
        // Makes the timer fire once per arming. It has to come before the new try, because a
        // further failure enables the timer again with a longer delay, and disabling it afterwards
        // would cancel that retry.
        FTimerRepriseActivation->SetEnabled(false);
        // Put in service meanwhile (the console), or its base closed: nothing more to try.
        const TRef<IAdministrationGestionPublication> Publication = Extension<IAdministrationGestionPublication>();
        if (!Publication || !BaseServieChargee() || (FModuleServeur && FModuleServeur->Serveur()->EstActif())) {
          // The sequence is over, so a later failure starts again from the first delay and with
          // all its retries.
          FEchecsActivation = 0;
          return;
        }
        try {
          MettreEnServiceAuDemarrage(*Publication);
        } catch (const Exception& X) {
          // Errors of other kinds are not retried. They are handled here because
          // ChargerBaseDemarrage, which catches them for the first try, returned long ago.
          AjouterEvenementJournal(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), 1, X.Message(), Texte(STitreMiseEnService));
          ArreterServeur();
          FEchecsActivation = 0;
        }
      };
    }
    // The interval is set before the timer is enabled, so that the wait runs with the new delay
    // and not with that of the previous failure.
    FTimerRepriseActivation->SetInterval(Delai);
    FTimerRepriseActivation->SetEnabled(true);
    return;
  }
  // A first try that succeeds says nothing more. After failures the number shown is that of the
  // try that worked: two failures followed by a success give 3. The count is then cleared for the
  // next sequence.
  if (FEchecsActivation == 0) return;
  const String Message = Texte(SActivationReussieApresEchecs, {FEchecsActivation + 1});
  FEchecsActivation = 0;
  AjouterEvenementJournal(String(CATEGORIE_BASE), Texte(SPrioriteInformations), 1, Message, Texte(STitreMiseEnService));
  if (EstEnModeService()) TServiceNTQuorvale::Instance()->SignalerStatut(Message);
}

// Does nothing when there is no module or when the server is not active. The error paths can thus
// call it without checking, and the shutdown goes through it twice, from FermerBaseCourante and
// then from LibererModuleServeur.
void TApplicationServeur::ArreterServeur() {
  if (FModuleServeur && FModuleServeur->Serveur()->EstActif())
    FModuleServeur->Serveur()->Desactiver(MDA_ArretFonctionServeur, true, true, true);
}

// Takes the module as a parameter and captures nothing, so it can serve a module other than the
// application's. The user copies are brought up to date through the proxies of the base received
// by the function.
void InstallerSynchronisationCopiesServeur(TModuleVLTServeurDonnees& AModule) {
  AModule.SetSynchronisationBaseUtilisateurs(
      [](TNetBase& ABase) { SynchroniserCopiesUtilisateurs(ABase.GetListeProxies()); });
}

void InstallerFinConnexionServeur(TModuleVLTServeurDonnees& AModule) {
  // The transfer manager is looked up when a connection ends, not when the function is installed,
  // so it may be published later or be missing. The external files of that connection are released
  // in both cases.
  AModule.SetFinConnexion([](Integer AIdentConnexion) {
    if (const TRef<IGestionnaireTransfertFluxServeur> Transferts = GetGestionnaireTransfertFluxServeur())
      Transferts->AnnulerTransfertsClient(AIdentConnexion);
    FinConnexionFichiersExternes(static_cast<Cardinal>(AIdentConnexion));
  });
}

// Builds the data server and everything attached to it, without opening a port; listening waits
// for MettreEnServiceAuDemarrage. FParametresConnexion must have been read already. Whatever is
// added here has to be undone in LibererModuleServeur.
void TApplicationServeur::CreerModuleServeur() {
  FModuleServeur = CreerPossede<TModuleVLTServeurDonnees>();
  FModuleServeur->SetGestionnaireEvenements(&Evenements());
  InstallerSynchronisationCopiesServeur(*FModuleServeur);
  InstallerFinConnexionServeur(*FModuleServeur);
  // The module owns the server. This pointer, and those taken from it by the objects below, are
  // valid only until FModuleServeur is reset.
  TQvServeurDonnees* Serveur = FModuleServeur->Serveur();
  // The stored section "ParametresConnexionServeur" (read by PublierServices).
  AppliquerParametresConnexion(FParametresConnexion, *Serveur);
  Publier(IServeur::IID, TRef<IInterface>(static_cast<IServeur*>(Serveur)));
  Publier(IServeurDonnees::IID, TRef<IInterface>(static_cast<IServeurDonnees*>(Serveur)));
  PublierServicesEtatServeur(TRef<IServeur>(Serveur));
  // The developers' trace of the base's files around each request, its option read now.
  FVerificateurSynchro = std::make_unique<TVerificateurSynchroServeur>(
      TRef<IServeur>(Serveur), [] { return OptionsApplicationCourantes.VerificationSynchroRequete.actif; },
      IncludeTrailingPathDelimiter(RepertoireDonneesApplication()) + u"JournalEvenements");
  if (OptionsApplicationCourantes.VerificationSynchroRequete.actif) FVerificateurSynchro->GestionAbonnements(true);
  // The security settings: the level applied to the black-lister and the presence limiter, the
  // daily connection page armed, the settings offered to the administration.
  FParametresSecurite =
      CreerPossede<TParametreSecuriteClientServeur>(false, Extension<IPersistanceParametresApplicatif>());
  // The two objects of the server are attached before the settings are loaded, so that the level
  // read has something to be applied to.
  FParametresSecurite->Attacher(&Serveur->BlackListage(), &Serveur->Udp()->Limitation());
  FParametresSecurite->Recharger();
  FParametresSecurite->DefinirRepertoiresJournaux(u"journaux", u"connexions_serveur");
  FParametresSecurite->ArmerJournalConnexions();
  Publier(IAdminParametresSecuriteClientServeur::IID,
          TRef<IInterface>(static_cast<IAdminParametresSecuriteClientServeur*>(FParametresSecurite.get())));
  // The statistics providers whose daily logs are copied each day, the security settings first.
  const TRef<IListeFournisseurLogStatistiques> Fournisseurs(Construire<TListeFournisseurLogStatistiques>(u"ServeurDonnees"));
  Fournisseurs->Ajouter(TRef<IInterface>(static_cast<IFournisseurLogStatistiques*>(FParametresSecurite.get())));
  Publier(IListeFournisseurLogStatistiques::IID, TRef<IInterface>(Fournisseurs.get()));
  // The daily transfer of those logs for the hosting statistics, into a folder inside the
  // allowed folders of the settings (by default the data folder).
  Publier(IGestionStatistiquesHebergement::IID,
          TRef<IInterface>(static_cast<IGestionStatistiquesHebergement*>(
              Creer<TGestionStatistiquesHebergement>(
                  Extension<IPersistanceParametresApplicatif>(), Fournisseurs,
                  RepertoiresAutorisesServeur(Extension<IPersistanceParametresApplicatif>().get()))
                  .get())));
  // Released together with the module in LibererModuleServeur, although it does not belong to it.
  FJournalSaisieHttp = CreerJournalSaisieHttp(RepertoireDonneesApplication());
  // The bounds of the web entries, from their option file.
  InitialiserOptionsSaisieHttp();
}

void TApplicationServeur::ConstruireInterlocuteurs() {
  // The module is used here without a test, so CreerModuleServeur must have succeeded before this
  // call.
  EnregistrerInterlocuteursServeur(TRef<ICommuniquantReseau>(FModuleServeur->Serveur()));
  OffrirServiceProfilsMessagerie();
}

// Needs the users base to be published, since its manager is handed over at construction. The
// object is reset before it is published, so nobody can find it in an earlier state.
void TApplicationServeur::CreerGestionUtilisateurConnecte() {
  const auto Gestion = Creer<TGestionUtilisateurConnecte>(true, Extension<IGestionBaseUtilisateurs>());
  Gestion->Reinitialiser();
  Publier(IGestionUtilisateurConnecte::IID, TRef<IInterface>(static_cast<IGestionUtilisateurConnecte*>(Gestion.get())));
  // What each connection may change, checked by the service kit against the connected user.
  PublierControleDroitsAppels();
}

// Undoes CreerModuleServeur and CreerGestionUtilisateurConnecte, with the module going last. What
// refers to the server or to the security settings is released first, so that nothing is left
// pointing at an object already destroyed. The network is stopped early, before the parts that
// serve its requests are taken apart.
void TApplicationServeur::LibererModuleServeur() {
  RetirerControleDroitsAppels();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
  RetirerServicesEtatServeur();
  ArreterServeur();
  // The verifier was given a reference to the server when it was built, so it is dropped before
  // the module.
  FVerificateurSynchro.reset();
  // The interlocutors hold the server: they go first.
  if (const TRef<IGestionnaireInterlocuteurs> Interlocuteurs = GetGestionnaireInterlocuteurs()) Interlocuteurs->ViderInterlocuteurs();
  // The providers' list holds the security settings: it goes before them.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionStatistiquesHebergement::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IListeFournisseurLogStatistiques::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminParametresSecuriteClientServeur::IID);
  FParametresSecurite.reset();
  FJournalSaisieHttp.reset();
  // The dictionary must stop offering the server before the module that owns it is destroyed on
  // the next line.
  for (const TGUID& G : {IServeur::IID, IServeurDonnees::IID}) TSingletonDictionnaireExtensions::SupprimerExtension(G);
  FModuleServeur.reset();
}

void TApplicationServeur::FermerBaseCourante() {
  // The served base is saved once nobody can change it any more.
  ArreterServeur();
  // A failure to save or close is journalled and goes no further, so that Finaliser can still
  // release the module, close the users base and withdraw the services.
  try {
    FermerBaseServie();
  } catch (const Exception& E) {
    AjouterEvenementJournal(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), 1, E.Message(), Texte(STitreChargementBase));
  }
}

void TApplicationServeur::FermerBases() { FermerBaseUtilisateursServeur(); }

// Collects all the lines first, then shows and journals each one as a separate event. It reads the
// actual state of the server, the base and the console, and must therefore run after they have
// been tried.
void TApplicationServeur::AnnoncerDemarrage() {
  std::vector<String> Lignes;
  if (const auto Persistance = Extension<IPersistanceParametresApplicatif>())
    if (const auto* P = dynamic_cast<const TPersistanceParametresApplicatif*>(Persistance.get()))
      Lignes.push_back(Texte(SDemarrageReglages, {P->NomFichier()}));
  Lignes.push_back(Texte(SDemarrageDonnees, {RepertoireDonneesApplication()}));
  const auto BaseDemarrage = Extension<IGestionBaseDemarrageServeur>();
  // An empty name means that no base is designated. A name whose base is not loaded gets its own
  // text, so the log tells a missing setting from a failed load.
  const String NomBase = BaseDemarrage ? BaseDemarrage->GetNomBase() : String();
  const bool EnService = FModuleServeur && FModuleServeur->Serveur()->EstActif();
  Lignes.push_back(NomBase.empty()        ? Texte(SDemarrageAucuneBase)
                   : BaseServieChargee() ? Texte(SDemarrageBaseServie, {NomBase})
                                         : Texte(SDemarrageBaseNonChargee, {NomBase}));
  // The console's part of the line has three cases: "aucun" when the settings do not allow it, the
  // port really bound when it is running, and the port of the settings with "hors service" when it
  // could not start.
  const auto Console = Extension<IGestionParametresServiceWebAdmin>();
  Lignes.push_back(Texte(EnService ? SDemarragePortsEnService : SDemarragePorts,
                         {FParametresConnexion.PortTCP,
                          FParametresConnexion.ActivationUDP ? FParametresConnexion.PortUDP : Texte(SDemarrageAucunPort),
                          !(Console && Console->GetAdministrable()) ? Texte(SDemarrageAucunPort)
                          : FConsole && FConsole->Actif
                              ? Texte(SDemarrageConsoleEnService, {IntToStr(FConsole->PortLie())})
                              : Texte(SDemarrageConsoleHorsService, {Console->GetPortTCP()})}));
  if (const TRef<IJournauxEvenements> Journaux = GetJournauxEvenements()) {
    const String Page = Journaux->GetNomFichier(JOURNAL_FICHIER);
    Lignes.push_back(Texte(SDemarrageJournal, {NomFichierJournalTexte(Page), Page}));
  }
  for (const String& L : Lignes) {
    Annoncer(L);
    AjouterEvenementJournal(String(CATEGORIE_BASE), Texte(SPrioriteInformations), 1, L, Texte(STitreDemarrage));
  }
  // Set only once the start has been announced in full. A start interrupted earlier, by a refused
  // password for instance, thus ends without announcing a stop.
  FDemarrageAnnonce = true;
}

void TApplicationServeur::Annoncer(const String& ALigne) const {
  // Outside service mode on the standard output; in service mode on the standard error when it
  // is a terminal (lancer.sh run by hand), never under systemd, whose journal has the lines
  // through the system's journal.
  std::FILE* Sortie = !EstEnModeService() ? stdout : ::isatty(STDERR_FILENO) == 1 ? stderr : nullptr;
  // Under systemd the line is not lost: the callers of this method journal the same text
  // themselves.
  if (!Sortie) return;
  std::fprintf(Sortie, "%s\n", StringVersUtf8(ALigne).c_str());
  std::fflush(Sortie);
}

void TApplicationServeur::AnnoncerArret() {
  if (!FDemarrageAnnonce) return;
  // Cleared at once, so that the stop is announced a single time for each announced start.
  FDemarrageAnnonce = false;
  Annoncer(Texte(SArretServeur));
  AjouterEvenementJournal(String(CATEGORIE_BASE), Texte(SPrioriteInformations), 1, Texte(SArretServeur), Texte(STitreArret));
}

// Reads the stored settings and publishes the services that do not need the network server.
// Several objects are passed to the constructors of later ones: the folders to the backup model,
// the preparation manager and the previous-year store, and the last two to each other in that
// order. Moving one up would hand over an object that does not exist yet.
void TApplicationServeur::PublierServices() {
  const TRef<IPersistanceParametresApplicatif> Persistance = Extension<IPersistanceParametresApplicatif>();
  const TRef<IStockageParametresConnexionServeur> Connexion(
      Creer<TStockageParametresConnexionServeur>(true, Persistance).get());
  Publier(IStockageParametresConnexionServeur::IID, TRef<IInterface>(Connexion.get()));
  // Keeps the settings in a member as well: CreerModuleServeur applies them to the server, and
  // AnnoncerDemarrage shows its ports from them.
  Connexion->Lire(FParametresConnexion);
  LireReglagesExportIdentifiants(Persistance.get());
  LireReglagesEchangeKrT(Persistance.get());
  // The automatic re-import of the timetable products' export, an idle-time service of the
  // server, reads its folder only inside the allowed folders of the settings.
  InstallerImportAutoKrT(RepertoiresAutorisesServeur(Persistance.get()));
  auto BaseDemarrage = Creer<TImplGestionBaseDemarrageServeur>(true, Persistance);
  // Loaded before it is published, so whoever finds it in the dictionary already sees the stored
  // name and the loading choice.
  BaseDemarrage->Charger();
  Publier(IGestionBaseDemarrageServeur::IID, TRef<IInterface>(BaseDemarrage.get()));
  // The server's named folders, before any base is loaded: the external files' folders of a
  // base are found there.
  const auto Repertoires = Creer<TGestionnaireRepertoire>(u".vlt", TStringDynArray{u".hvlt"},
                                                          TStringDynArray{u".sauv", u".arch", u".vlt"});
  // The store has to be given first, as Charger has no other source for the folders passed to it
  // here.
  Repertoires->SetPersistance(Persistance);
  Repertoires->Charger();
  Publier(IGestionnaireRepertoire::IID, TRef<IInterface>(Repertoires.get()));
  // The backup and archive model that the bases put in service take their settings from.
  const auto Modele = Creer<TModeleSauvegardeArchivage>(Persistance, TRef<IGestionnaireRepertoire>(Repertoires.get()));
  Modele->Charger();
  Publier(IModeleSauvegardeArchivage::IID, TRef<IInterface>(Modele.get()));
  // The console's backup and archive administration of the served base.
  PublierAdminGestionArchivageSauvegarde();
  // The next-year preparation files and the previous-year store, whose bases are built in the
  // list's auxiliary slots.
  const TRef<IGestionBasePreparationAnneeSuivante> Preparation(
      Creer<TGestionBasePreparationAnneeSuivante>(TRef<IGestionnaireRepertoire>(Repertoires.get())).get());
  Publier(IGestionBasePreparationAnneeSuivante::IID, TRef<IInterface>(Preparation.get()));
  const TRef<IInfosAnneeScolaire> InfosAnnee(Construire<TInfosAnneeScolaireDor>());
  Publier(IInfosAnneeScolaire::IID, TRef<IInterface>(InfosAnnee.get()));
  const auto AnneesPrecedentes =
      Creer<TGestionBasesAnneesPrecedentes>(Extension<IInformationApplication>(), InfosAnnee, Preparation,
                                            TRef<IInstanciateurBase>(), TRef<IGestionnaireRepertoire>(Repertoires.get()));
  // QV_POINT_ARRET_CONVERSION_BAP names a file that a conversion of a previous-year base creates
  // once its new archive is built and before it replaces the old one, then waits there: the tests
  // stop the program at that point.
  if (const char* Point = std::getenv("QV_POINT_ARRET_CONVERSION_BAP"); Point && *Point)
    AnneesPrecedentes->FEtapeConversion = [Chemin = std::string(Point)](const char* AEtape) {
      // Other steps of the conversion pass straight through; only this one creates the file and
      // waits.
      if (std::strcmp(AEtape, "ArchiveConstruite") != 0) return;
      const int Fd = ::open(Chemin.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
      if (Fd >= 0) ::close(Fd);
      // pause returns whenever a signal has been handled, so a single call could let the
      // conversion go on. The loop holds it until the process is ended.
      for (;;) ::pause();
    };
  Publier(IGestionBasesAnneesPrecedentes::IID, TRef<IInterface>(AnneesPrecedentes.get()));
  Publier(IGestionParametresServiceWebAdmin::IID,
          TRef<IInterface>(Creer<TParametresServiceWebAdmin>(true, Persistance).get()));
  // The scan engine's client type: the product, its version's two first numbers and the
  // establishment, whose name no base gives at start.
  const String Client = String(u"VELTRAC ") + VersionEnChaine(TronquerVersion(VersionProgramme(), 2), u".") + u" - Client ";
  Publier(IStockageParametresSse::IID, TRef<IInterface>(Creer<TParametresAntiVirus>(true, Persistance, Client).get()));
  InstallerAnalyseAntiVirus();
  PublierAdministrationServeur();
  PublierPhotosServeur();
  Publier(IVerificationIdentifiantsSuperviseur::IID,
          TRef<IInterface>(Construire<TVerificationIdentifiantsSuperviseur>()));
  PublierProfilsMessagerie(Persistance);
  InstallerExpediteurMessages(u"Quorvale", VersionEnChaine(VersionProgramme(), u"."));
}

void TApplicationServeur::DemarrerConsoleAdministration() {
  // The console receives a plain pointer to this declaration and does not own it. The declaration
  // is therefore created first here and destroyed second in Finaliser.
  FDeclarationFichiersConsole = std::make_unique<TDeclarationFichiersHttp>(u"AdministrationServeur\\Declaration\\main.xml",
                                                                           u"AdministrationServeur", String());
  FConsole = TQvServeurHttp::Creer<TAdministrationHttpVeltracServeur>(FDeclarationFichiersConsole.get(),
                                                                     RepertoireDonneesApplication());
  FConsole->Configurer(false, u"8000");
  try {
    FConsole->Start();
  } catch (const Exception& E) {
    // A console that cannot listen does not stop the program. The object stays in place with Actif
    // false, which AnnoncerDemarrage reports as out of service.
    AjouterEvenementJournal(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), 1, Texte(SConsoleNonDemarree, {E.Message()}),
                            Texte(STitreDemarrage));
  }
  VerifierFichiersWeb(*FDeclarationFichiersConsole);
}

// Runs whether or not the console has started. Incorrect web files are announced, journalled in
// the security category and end the program, except with the library debug option, where the
// message alone remains.
void TApplicationServeur::VerifierFichiersWeb(TDeclarationFichiersInternet& ADeclaration) {
  if (!ADeclaration.ExisteFichiersIncorrects()) return;
  const String Message = ADeclaration.GetMessageFichiersIncorrects();
  Annoncer(Message);
  AjouterEvenementJournal(String(CATEGORIE_SECURITE), Texte(SPrioriteAnomalie), 1, Message, Texte(STitreDemarrage));
  if (!OptionsLibrairiesCourantes.debug) Application().Terminate();
}

void TApplicationServeur::SuspendreNotifications(bool ASuspendre) {
  TApplicationVeltracBase::SuspendreNotifications(ASuspendre);
}

// Withdraws things in the order that their dependencies impose: requests are cut off first, then
// the served base is saved, the server module released, the users base closed and the remaining
// services removed. The work is done only at the outermost level, like the publications of
// Initialiser.
void TApplicationServeur::Finaliser() {
  if (EstNiveauExterne()) {
    // What the server holds now: a setting the administration changed during the run is kept.
    if (const TRef<IStockageParametresConnexionServeur> Connexion = Extension<IStockageParametresConnexionServeur>())
      if (FModuleServeur) Connexion->Ecrire(ParametresConnexionDuServeur(*FModuleServeur->Serveur()));
    // These services go before any base is closed, so that they no longer find one half taken
    // down.
    RetirerImportAutoKrT();
    RetirerAdministrationServeur();
    RetirerPhotosServeur();
    GetListeBases().SetMajGlobalesTablesXi({});
    // The console stops before the bases close: no request reaches them any more.
    FConsole.reset();
    FDeclarationFichiersConsole.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IVerificationIdentifiantsSuperviseur::IID);
    RetirerExpediteurMessages();
    // Closing the served base comes before LibererModuleServeur, and the users base is closed
    // after both, once no connection can use it.
    FermerBaseCourante();
    LibererModuleServeur();
    FermerBases();
    DefinirAnalyseAntiVirus({});
    RetirerProfilsMessagerie();
    RetirerAdminGestionArchivageSauvegarde();
    // These interfaces are withdrawn after the bases are closed, so the closing can still look up
    // the folders and the backup model.
    for (const TGUID& G : {IGestionSkin::IID, IInformationApplication::IID, IStockageParametresSse::IID, IModeleSauvegardeArchivage::IID,
                           IGestionnaireRepertoire::IID, IGestionBasesAnneesPrecedentes::IID,
                           IGestionBasePreparationAnneeSuivante::IID, IInfosAnneeScolaire::IID,
                           IGestionParametresServiceWebAdmin::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(G);
    for (const TGUID& G : {IInstanciateurGestionnaireFichier::IID, IGestionBaseDemarrageServeur::IID,
                           IStockageParametresConnexionServeur::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(G);
    Application().OnException = nullptr;
    // Gives the message display back to its former owner. Messages shown from here on are no
    // longer copied to the journal.
    DefinirAfficheurMessages(std::move(FAfficheurPrecedent));
  }
  // Once the bases are saved and closed, while the journal is still there.
  if (EstNiveauExterne()) AnnoncerArret();
  // Comes last because the parent layers remove the settings store and then the journals, both of
  // which are used above.
  TApplicationVeltracBase::Finaliser();
}

}  // namespace qv
