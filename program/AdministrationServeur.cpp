/*
 * Publishes the server's administration objects in the extension dictionary, withdraws them, and
 * implements the service and authentication ones. Publication also fills the administration ports,
 * the stream orders and the archive check, which withdrawal empties again. Registering the service
 * first passes the service-mode checks, whereas both removals are refused while the program itself
 * runs as a service. The checks on paths go through one replaceable test held in a global of this
 * namespace.
 */
#include "program/AdministrationServeur.h"

#include "admin/hosting/AdminGestionBase.h"

#include "admin/PortsAdministration.h"
#include "admin/TraitementRequeteUploadBase.h"
#include "admin/hosting/ServiceFichiersHebergement.h"
#include "school/stored/core/BasesXiVlt.h"
#include "admin/console/VltServiceAdminServeurGestionFichierBase.h"
#include "admin/console/VltServiceAdminServeurPorts.h"

#include "app/ApplicationQuorvale.h"
#include "admin/transfers/FournisseurFichiersExternes.h"
#include "admin/transfers/GestionFluxBasesAnnexes.h"
#include "admin/transfers/GestionFluxNetBase.h"
#include "admin/transfers/GestionFluxParametresUtilisateur.h"
#include "admin/transfers/GestionProductionFluxNetBase.h"
#include "admin/served/ParametresServeur.h"
#include "core/base/Format.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/DisqueVolumeInformations.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "store/ListeNetBases.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionGestionServiceNT)
QV_DEFINIR_CLASSE(TAdminServeurGestionServiceNT, TObjetInterfacable)
QV_DEFINIR_CLASSE(TAdminServeurAuthentification, TObjetInterfacable)

namespace {
// Only a drive type of DRIVE_REMOTE counts as a network drive; a path of any other type passes as
// local.
bool TestDisqueDistantSysteme(const String& AChemin) {
  return TDisqueInfos::GetTypeDisque(AChemin, false) == DRIVE_REMOTE;
}
// Read at each call of EstDisqueDistant, so a replacement acts from the next check on. It is never
// null: DefinirTestDisqueDistant turns null into the system test.
TTestDisqueDistant GTestDisqueDistant = &TestDisqueDistantSysteme;

// The limit is inclusive: a size of 7 is refused and 8 is accepted.
constexpr Cardinal CLongueurMinimaleMotDePasseSuperviseur = 8;
}  // namespace

bool EstDisqueDistant(const String& AChemin) { return GTestDisqueDistant(AChemin); }

// A null ATest brings back the system test. Keep the returned pointer and pass it back to undo a
// replacement.
TTestDisqueDistant DefinirTestDisqueDistant(TTestDisqueDistant ATest) {
  const TTestDisqueDistant Precedent = GTestDisqueDistant;
  GTestDisqueDistant = ATest ? ATest : &TestDisqueDistantSysteme;
  return Precedent;
}

// The start-up settings must already be in the dictionary when this runs: the service object takes
// its reference once, here. If that reference is null, VerifierModeServicePossible later refuses
// every registration as if automatic loading were off.
void PublierAdministrationServeur() {
  const auto Service = Creer<TAdminServeurGestionServiceNT>();
  Service->SetGestionBaseDemarrage(
      Supports<IGestionBaseDemarrageServeur>(TSingletonDictionnaireExtensions::GetExtension(IGestionBaseDemarrageServeur::IID)));
  // The cast picks the interface whose IID is the key, since the object has several bases and the
  // dictionary holds only an IInterface.
  TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationGestionServiceNT::IID,
                                                     TRef<IInterface>(static_cast<IAdministrationGestionServiceNT*>(Service.get())));
  // The holder returned by Creer lives until the end of the statement, so the object still exists
  // while the new TRef is built from the raw pointer.
  TSingletonDictionnaireExtensions::AjouterExtension(
      IAdministrationGestionBase::IID,
      TRef<IInterface>(static_cast<IAdministrationGestionBase*>(Creer<TAdminServeurGestionBase>().get())));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IAdministrationAuthentification::IID,
      TRef<IInterface>(static_cast<IAdministrationAuthentification*>(Creer<TAdminServeurAuthentification>().get())));
  const auto Transfert = Creer<TGestionnaireTransfertFluxServeur>(
      true, LireLimitesTransfertsFlux(Supports<IPersistanceParametresApplicatif>(
                                          TSingletonDictionnaireExtensions::GetExtension(IPersistanceParametresApplicatif::IID))
                                          .get()));
  // The order of search.
  Transfert->AjouterGestionFlux(TRef<IGestionFlux>(Creer<TGestionProductionFluxNetBase>().get()));
  Transfert->AjouterGestionFlux(TRef<IGestionFlux>(Creer<TGestionExploitationFluxNetBaseVLT>().get()));
  Transfert->AjouterGestionFlux(TRef<IGestionFlux>(Creer<TGestionFluxParametresUtilisateur>().get()));
  Transfert->AjouterGestionFlux(TRef<IGestionFlux>(Creer<TGestionFluxBaseAnneePrecedente>().get()));
  Transfert->AjouterGestionFlux(TRef<IGestionFlux>(Creer<TGestionFluxBaseArchivee>().get()));
  Transfert->AjouterGestionFlux(TRef<IGestionFlux>(Creer<TGestionFluxBasePreparationAnneeSuivante>().get()));
  // Published only once its six stream managers are added, so that whoever fetches it finds the
  // full search order.
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionnaireTransfertFluxServeur::IID,
      TRef<IInterface>(static_cast<IGestionnaireTransfertFluxServeur*>(Transfert.get())));
  InstallerOrdresFluxBase();
  DefinirPortAdministration(u"GestionFichierBase", &PortGestionFichierBase);
  DefinirPortAdministration(u"EtatServeur", &PortEtatServeur);
  DefinirPortAdministration(u"GestionUtilisateurs", &PortGestionUtilisateurs);
  DefinirPortAdministration(u"PublicationServeur", &PortPublicationServeur);
  DefinirPortAdministration(u"DozeZod", &PortDozeZod);
  // The current base is looked up at each check, not at publication, since another base may have
  // been opened meanwhile. Without a loaded base both pointers are null and Extraire receives
  // false. FCoherenceSeulement has to be set before Extraire is called.
  DefinirVerificationArchiveHebergement([](TStream* AArchive) {
    TNetBase* Base = EstNetBaseChargee(GetNumeroBaseCourante()) ? GetNetBaseCourante() : nullptr;
    TArchivesHebergementServeur Archives(Base, Base ? GetBaseXiVltCourante() : nullptr);
    Archives.FCoherenceSeulement = true;
    Archives.Extraire(Base != nullptr, AArchive);
  });
}

// Undoes PublierAdministrationServeur, with the entry points emptied before the objects leave the
// dictionary. The port names and the IIDs are listed again here, so one added to the publication
// must be added to these lists too.
void RetirerAdministrationServeur() {
  for (const char16_t* Port : {u"GestionFichierBase", u"EtatServeur", u"GestionUtilisateurs", u"PublicationServeur", u"DozeZod"})
    DefinirPortAdministration(Port, {});
  DefinirVerificationArchiveHebergement({});
  RetirerOrdresFluxBase();
  for (const TGUID& G : {IGestionnaireTransfertFluxServeur::IID, IAdministrationAuthentification::IID,
                         IAdministrationGestionServiceNT::IID, IAdministrationGestionBase::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(G);
}

// ---------------------------------------------------------------------------------------------
// TAdminServeurGestionServiceNT

void TAdminServeurGestionServiceNT::SetGestionBaseDemarrage(const TRef<IGestionBaseDemarrageServeur>& AGestion) {
  FGestionBaseDemarrage = AGestion;
}

// The qualified name reaches the namespace's function; a bare EtatServiceNT() would find this
// method and call itself without end.
Cardinal TAdminServeurGestionServiceNT::EtatServiceNT() { return ::qv::EtatServiceNT(); }

// Checks run in order and the first failure raises, so the user sees one reason at a time. A
// missing settings object counts as automatic loading being off, which also guarantees that the
// reference is not null when the name is read below.
void TAdminServeurGestionServiceNT::VerifierModeServicePossible() {
  const bool Chargement = FGestionBaseDemarrage && FGestionBaseDemarrage->GetChargementBase();
  if (!Chargement) throw EExceptionGestionServiceNT(Texte(SServiceSansChargementBase));
  const String NomBase = FGestionBaseDemarrage->GetNomBase();
  if (NomBase.empty()) throw EExceptionGestionServiceNT(Texte(SServiceSansNomBase));
  if (EstDisqueDistant(NomBase)) throw EExceptionGestionServiceNT(Texte(SServiceBaseSurLecteurReseau));
  // The folders come from the settings of the base in slot 0. When that slot yields no settings,
  // the folder check is skipped and does not block registration.
  if (const TParametresTachesAuto* Taches = ParametresTachesAutoDe(GetBaseXiParNumero(0))) {
    const TypeParametresSauvegarde& Sauvegarde = Taches->GetParametresSauvegarde();
    const TypeParametresArchivageVeltrac& Archivage = Taches->GetParametresArchivage();
    // A folder counts only if its task is active: a backup folder on a network drive passes while
    // backups are off, but an active archive on one is refused.
    if ((Sauvegarde.SauvegardeActive && EstDisqueDistant(Sauvegarde.RepertoireSauvegarde)) ||
        (Archivage.ArchivageActif && EstDisqueDistant(Archivage.RepertoireArchivage)))
      throw EExceptionGestionServiceNT(Texte(SServiceRepertoiresSurLecteurReseau));
  }
}

// A failed check raises before the installation is reached, so nothing is registered.
void TAdminServeurGestionServiceNT::EnregistrerServiceNT() {
  VerifierModeServicePossible();
  GetApplicationCourante()->InstallerServiceNT();
}

// Shared guard of both removals; it must come first in them, before anything is uninstalled.
void TAdminServeurGestionServiceNT::RefuserEnModeService() {
  if (EstEnModeService()) {
    const String Produit = Texte(SNomProduitServeur);
    throw EExceptionGestionServiceNT(Texte(SCommandeHorsModeService, {Produit}));
  }
}

// The state is read after the removal and gives both results. If the service is still installed
// with state 1, AMessage is the text of SEtatService1 and AEncoreEnregistre is true; state 0 gives
// the text of SEtatService0 and false.
void TAdminServeurGestionServiceNT::DesenregistrerServiceNT(String& AMessage, bool& AEncoreEnregistre) {
  RefuserEnModeService();
  TApplicationQuorvale* Application = GetApplicationCourante();
  Application->DesinstallerServiceNT();
  const Cardinal Etat = ::qv::EtatServiceNT();
  AEncoreEnregistre = ServiceNTEstInstalle() && Etat != 0;
  // Indexed by the state code, so the order of the entries matters.
  static const TResourceString* const Messages[] = {&SEtatService0, &SEtatService1, &SEtatService2, &SEtatService3,
                                                    &SEtatService4, &SEtatService5, &SEtatService6, &SEtatService7};
  // A code past the table, such as 8, gives an empty message instead of reading beyond its end.
  AMessage = Etat < std::size(Messages) ? Texte(*Messages[Etat], {Application->TitreService()}) : String();
}

// Gives no message, unlike the single removal; the flag concerns this program's own service, not
// the others of the product.
void TAdminServeurGestionServiceNT::DesenregistrerServicesProduit(bool& AEncoreEnregistre) {
  RefuserEnModeService();
  GetApplicationCommune()->LancerDesinstallationServicesQuorvale(u"VELTRAC");
  AEncoreEnregistre = ServiceNTEstInstalle() && ::qv::EtatServiceNT() != 0;
}

// ---------------------------------------------------------------------------------------------
// TAdminServeurAuthentification

bool TAdminServeurAuthentification::AuthentifierAdministrateur() { return false; }

// False as well when there is no users table, no supervisor number or no record under that number.
bool TAdminServeurAuthentification::MotDePasseSuperviseurSuffisant() {
  const TXiUtilisateur* Utilisateurs = GetTableUtilisateurs();
  const Cardinal Numero = Utilisateurs ? Utilisateurs->NumeroSuperviseur() : 0;
  // The record's presence is tested before Lire is called on it.
  if (Numero == 0 || !Utilisateurs->GetArticle(Numero, gaNil)) return false;
  return Utilisateurs->Lire(Numero).MotDePasse.GetValeur().size() >= CLongueurMinimaleMotDePasseSuperviseur;
}

// Without a profiles table the question is put for profile 0; without a connected-user manager the
// answer is false.
bool TAdminServeurAuthentification::AdministrationPermise() {
  const TRef<IGestionUtilisateurConnecte> Gestion = GetGestionUtilisateurConnecte();
  const TXiProfilServeur* Profils = GetTableProfilsServeur();
  return Gestion && Gestion->EstProfilActif(Profils ? Profils->GetNumeroProfilCourant() : 0);
}

}  // namespace qv
