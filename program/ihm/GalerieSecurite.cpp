/*
 * Photographs the security settings page on two tabs, then the users administration screen. The
 * settings page reads a local object that forwards the settings to a real
 * TParametreSecuriteClientServeur and answers a fixed monitoring state. The administration screen
 * receives no base as an argument: a users base is created in a temporary folder, registered in
 * the process-wide extension dictionary with a connected supervisor, and filled through its
 * services. Order matters there, from the initialisations to the loading, the registration and the
 * filling, and the registrations are withdrawn once the screen is gone.
 */
#include "program/ihm/GalerieSecurite.h"

#include <QApplication>
#include <QTemporaryDir>

#include "core/base/Unicode.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/Initialisation.h"
#include "server/ParametreSecuriteClientServeur.h"
#include "store/InitialisationStore.h"
#include "ui/screens/EcnAdmin.h"
#include "ui/screens/FichePanneauControleSecuriteClientServeur.h"
#include "ui/screens/FicheParametreSecuriteClientServeur.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/QVbsSkinTabs.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/ImplGestionBaseUtilisateurs.h"
#include "users/ImplInstanciateurBaseUTIVLTServeur.h"
#include "users/NetBaseUtilisateurs.h"
#include "users/OrdresModificationBaseUtilisateurs.h"
#include "users/ServicesUTI.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

namespace {

// Leaves the page visible, since the settings page is photographed twice in a row; the callers
// hide it when they are done.
void PhotoPageSecurite(const TEcrireImage& AEcrire, const char* ANom, QWidget& APage) {
  APage.show();
  QApplication::processEvents();
  AEcrire(QString::fromUtf8(ANom), APage.grab().toImage());
}

void PagesParametresSecurite(const TEcrireImage& AEcrire) {
  const TRef<TParametreSecuriteClientServeur> Reglages =
      Creer<TParametreSecuriteClientServeur>(true, TRef<IPersistanceParametresApplicatif>());
  Reglages->SetParametres(
      u"version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:1;"
      u"IP:192.168.10.1:192.168.10.60:ParametreSecuriteClientServeur_AdressePrivilegiee:ParametreSecuriteClientServeur_Aucune;"
      u"IP:10.0.0.1:10.0.0.50:ParametreSecuriteClientServeur_AdressePrivilegiee:ParametreSecuriteClientServeur_Aucune;"
      u"IP:172.16.0.1:172.16.0.9:ParametreSecuriteClientServeur_AdresseInderdite:ParametreSecuriteClientServeur_Aucune;"
      u"IP:192.168.10.5:192.168.10.5:ParametreSecuriteClientServeur_AdresseServeurHttp:ParametreSecuriteClientServeur_Aucune;"
      u"IP:::ParametreSecuriteClientServeur_AdresseRelais:ParametreSecuriteClientServeur_AdresseClient;;");
  // The state the page reads from the settings: a fixed one, the same at every run.
  struct TReglagesGalerie : TObjetInterfacable, virtual IAdminParametresSecuriteClientServeur {
    QV_INTERFACES(TObjetInterfacable, IAdminParametresSecuriteClientServeur)
    explicit TReglagesGalerie(TParametreSecuriteClientServeur* A) : TObjetInterfacable(true), FA(A) {}
    String GetParametres() override { return FA->GetParametres(); }
    String GetEtatSurveillance() override {
      return u"IPPosteConnecte?En Black-Liste;172.16.0.4;;09:41:07;3;120;Normal;192.168.10.12;SECRETARIAT-1;09:44:30;0;0;"
             u"Normal;192.168.10.12;;09:44:31;0;0;Normal;192.168.10.20;CPE;09:45:02;1;4;"
             u"Normal;192.168.10.20;VIE-SCOLAIRE;09:46:10;0;0;?PosteConnecteIdentifie??DateHeureSaturation?"
             u"31/12/2026 09:12:00;31/12/2026 09:40:15;?";
    }
    void SetParametres(const String& A) override { FA->SetParametres(A); }
    Boolean GetModePasDeBlacklistage() override { return false; }
    void SetModePasDeBlacklistage(Boolean) override {}
    Boolean GetModeBlacklistageMachine() override { return false; }
    void SetModeBlacklistageMachine(Boolean) override {}
    // Not owned: Reglages holds the object and is declared before Source and the page, so it is
    // released after them.
    TParametreSecuriteClientServeur* FA;
  };
  const TRef<TReglagesGalerie> Source = Creer<TReglagesGalerie>(Reglages.get());
  TFicheParametreSecuriteClientServeur Page(nullptr);
  AppliquerSkinFiche(Page, 1);
  Page.SetInterfaces(TRef<IAdminParametresSecuriteClientServeur>(Source.get()), TRef<IServeur>());
  PhotoPageSecurite(AEcrire, "securite-adresses", Page);
  Page.ChoisirOnglet(1);
  // The tab change is processed before the sort, so that the panel is sorted once its tab is in
  // place.
  QApplication::processEvents();
  Page.PanneauControle()->Trier(2);
  PhotoPageSecurite(AEcrire, "securite-connexions", Page);
  Page.hide();
}

void PageAdministrationUtilisateurs(const TEcrireImage& AEcrire) {
  QTemporaryDir Dossier;
  if (!Dossier.isValid()) return;
  InitialiserCore();
  InitialiserStore();
  DeclarerOrdresModificationBaseUtilisateurs();
  const TRef<TGestionBaseUtilisateurs> Magasin = Creer<TGestionBaseUtilisateurs>(
      TRef<IInstanciateurBase>(Creer<TInstanciateurBaseUTIVLTServeur>().get()),
      DepuisQString(Dossier.filePath(QStringLiteral("Galerie.profils"))));
  Magasin->CreerBases();
  // A failed load leaves before anything is registered, so the dictionary has nothing to withdraw
  // and no image is written.
  if (!Magasin->Charger(true)) return;
  // One object answers for both identifiers. The cast chooses which of its interfaces is stored as
  // the IInterface.
  TSingletonDictionnaireExtensions::AjouterExtension(
      {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
      TRef<IInterface>(static_cast<IGestionNetBaseUtilisateurs*>(Magasin.get())));
  const TRef<TGestionUtilisateurConnecte> Connecte =
      Creer<TGestionUtilisateurConnecte>(true, TRef<IGestionBaseUtilisateurs>(Magasin.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionUtilisateurConnecte::IID, TRef<IInterface>(static_cast<IGestionUtilisateurConnecte*>(Connecte.get())));
  // The supervisor is connected before the services are called and the screen is built.
  Connecte->SetSuperviseur();
  {
    TListeProxiesServicesInvocables* L = Magasin->GetNetBase()->GetListeProxies();
    const Cardinal Profil = Magasin->GetBaseXi()->TableProfilsServeur()->GetNumeroProfilCourant();
    Cardinal Secretariat = 0, Lecteurs = 0;
    GetServiceGroupeUtilisateurs(L)->Creer(GA_Modif, u"Secrétariat", MasqueDroitsModification().EnOctets(), Secretariat);
    GetServiceGroupeUtilisateurs(L)->Creer(GA_Consult, u"Enseignants documentalistes",
                                           MasqueDroitsConsultation().EnOctets(), Lecteurs);
    // The steps depend on one another: Creer gives the user's number in U, which the password
    // change and the assignment then need. The assignment places the user in a group for the
    // current profile, so Secretariat and Lecteurs must already have been filled by the group
    // creations above.
    const auto Utilisateur = [&](const char16_t* ANom, const char16_t* ALogin, Cardinal AGroupe) {
      TypeLoginCrypte Login;
      Login.SetValeur(ALogin);
      Cardinal U = 0, A = 0;
      GetServiceUtilisateur(L)->Creer(ANom, Login, GU_Standard, U);
      TypeMotDePasseCrypte M;
      M.SetValeur(u"MOTDEPASSE");
      GetServiceUtilisateur(L)->ModifierMotDePasse(U, M);
      GetServiceAffectationUtilisateur(L)->Creer(Profil, U, AGroupe, A);
    };
    Utilisateur(u"Martine Durand", u"MDURAND", Secretariat);
    Utilisateur(u"Paul Lefèvre", u"PLEFEVRE", Secretariat);
    Utilisateur(u"Claire Moreau", u"CMOREAU", Lecteurs);
    TFicheAdministrationUtilisateurs Fiche(nullptr);
    AppliquerSkinFiche(Fiche, 1);
    // RangDe turns the group's number into its row in the list, since the number given by the base
    // says nothing of the position on screen.
    Fiche.SelectionnerLigne(1, Fiche.RangDe(1, Grp, Secretariat));
    PhotoPageSecurite(AEcrire, "administration-utilisateurs", Fiche);
    Fiche.hide();
  }
  // The inner block has ended, so the screen is already destroyed. The three identifiers
  // registered above are withdrawn before the bases are freed; otherwise the dictionary would go
  // on offering a users base without its content.
  for (const TGUID& G : {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID, IGestionUtilisateurConnecte::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(G);
  Magasin->LibererBases();
}

}  // namespace

void PageSecurite(const TEcrireImage& AEcrire) {
  PagesParametresSecurite(AEcrire);
  PageAdministrationUtilisateurs(AEcrire);
}

}  // namespace qv
