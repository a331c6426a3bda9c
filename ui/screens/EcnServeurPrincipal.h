// The server's main window: its administration desk. From top to bottom, the menu bar of the
// moment (the menu module's bar without a base, or with a loaded one), the title band with the
// side-bar buttons, the loaded base's name, the page area, the connections line and the state
// line with the putting-in-service button. The page area shows the home page (drawn on the
// window) or one page frame, made by CreerPageServeur (PagesServeurPrincipal.h) when its button
// is clicked and freed when another is; three pages ask the administrator's password first.
// While the server is active the home button is hidden and the connected-users page is shown.
//
// Every command goes through the menu module and the administration interfaces it calls; the
// window displays the state, switches pages and follows the server's events. A missing
// interface leaves its command doing nothing, and the password is then not asked (granted).
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/objets/ObjetInterfacable.h"
#include "net/CommunicationTcp.h"
#include "services/DefinitionProtocole.h"

class QLabel;

namespace qv {

class TKrtSpeedButton;
class TModuleMenusServeur;
class TQVbsSkinButton;
class TQVFlatBoutonImage;
class TQVMainMenu;
class TQVSkinFrame;
class TQVCustomSkinPanel;
using TQVSkinPanel = TQVCustomSkinPanel;
class TQVSkinPanelArrondi;
class TPublisher;
struct IAdministrationAuthentification;
struct IAdministrationGestionBase;
struct IAdministrationGestionPublication;
struct IAdministrationGestionServiceNT;

QV_RESOURCESTRING(STitreServeurVeltrac, u"SERVEUR VELTRAC")
QV_RESOURCESTRING(STitreBase, u" Base : ")
QV_RESOURCESTRING(SVersionAPropos, u"Version")
QV_RESOURCESTRING(SHintAccueil, u"Accueil")
QV_RESOURCESTRING(SHintUtilisateursConnectes, u"Utilisateurs connectés")
QV_RESOURCESTRING(SHintParametresConnexion, u"Paramètres de connexion")
QV_RESOURCESTRING(SHintParametresSecurite, u"Paramètres de sécurité")
QV_RESOURCESTRING(SHintParametresSauvegarde, u"Paramètres de sauvegarde")
QV_RESOURCESTRING(SHintAdministrationUtilisateurs, u"Administration des utilisateurs")
QV_RESOURCESTRING(STitreCreationBase, u"CREATION D'UNE NOUVELLE BASE : ")
QV_RESOURCESTRING(SCreerUneBase, u"Créer une base VELTRAC")
QV_RESOURCESTRING(STitreOuvertureBase, u"GERER LES BASES EXISTANTES : ")
QV_RESOURCESTRING(SOuvrirUneBase, u"Ouvrir une base VELTRAC")
QV_RESOURCESTRING(SRechercheAutomatiqueBase, u"Recherche automatique de base")
QV_RESOURCESTRING(SArreterLeServeur, u"Arrêter le serveur")
QV_RESOURCESTRING(SMettreEnService, u"Mettre en service")
QV_RESOURCESTRING(SServeurEnService, u"Serveur en service")
QV_RESOURCESTRING(SServeurArrete, u"Serveur arrêté")
QV_RESOURCESTRING(SChargerBaseAvantActivation, u"Vous devez charger une base avant d'activer le serveur.")
QV_RESOURCESTRING(SQuitterServeur, u"Voulez-vous vraiment quitter le serveur ?")
QV_RESOURCESTRING(SErreurReseau, u"Une erreur réseau est survenue (\"%s\" sur le socket \"%s\").")
QV_RESOURCESTRING(SSousCategorieReseau, u"Réseau")

// The window's displays that other parts call: refresh everything shown, and show a page by its
// class name.
struct IAffichageTemporaire {
  virtual ~IAffichageTemporaire() = default;
  virtual void Actualiser() = 0;
};
struct IAffichageAvecPanel : IAffichageTemporaire {
  virtual void AfficherPanel(const String& ANomClasse) = 0;
};

// The logged-in connections on the server's profile, by kind. A web front end is counted as
// such; a relay is not counted (its clients have their own connections); among the others, a
// consultation login is a consultation; then a teacher or a teacher-mode login is a teacher, a
// school-life login is school life; the supervisor's own login is the supervisor; a staff
// member in administrative mode is administrative; any other user is a modification.
struct TypeNombreConnexionsParGenre {
  Integer Modification = 0, Administratif = 0, Superviseur = 0, Enseignant = 0, Consultation = 0, VieScolaire = 0,
          ServeurNet = 0;
  Integer Total() const { return Modification + Administratif + Superviseur + Enseignant + Consultation + VieScolaire + ServeurNet; }
  // The kinds that make closing the window ask first.
  Integer ConnexionsAvantFermeture() const { return Modification + Administratif + Superviseur + Consultation; }
};
TypeNombreConnexionsParGenre NombreConnexionsParGenre(IServeur& AServeur);
// "CLIENTS CONNECTES : <total> (dont <n> en mode enseignant - ...)".
String TexteConnexionsServeur(const TypeNombreConnexionsParGenre& ANombres);
// The text of a socket error's kind.
String TexteErreurSocket(TypeErreurSocket AErreur);

class TFormServeurPrincipal : public QWidget, public IAffichageAvecPanel {
 public:
  static constexpr int CLargeurClient = 794, CHauteurClient = 542;

  explicit TFormServeurPrincipal(QWidget* AOwner = nullptr);
  ~TFormServeurPrincipal() override;

  void Actualiser() override;
  // Only the backup and archive page: it replaces the page shown, the selected button stays
  // and no password is asked. Any other name does nothing.
  void AfficherPanel(const String& ANomClasse) override;

  // Subscribes the window to the server's events, or unsubscribes it.
  void AbonnerEvenements(bool AAbonner);
  // The idle pass: the menus recomputed, the server's application name given.
  void SurInactivite();
  // The close query: the administrator's password, the confirmation while users are connected,
  // then the server stopped; true when the window may close.
  bool FormCloseQuery();
  // Called once closing is granted (the application ends).
  std::function<void()> SurFermeture;

  // The side bar's handlers (ASender: the clicked button).
  void ChangerPage(TQVFlatBoutonImage* ASender);
  void BtnGestionUtilisateursClick();
  // Ends an input in progress, then the captions white and ASender's yellow.
  void BtnSpeedBoutonMouseDown(TQVFlatBoutonImage* ASender);
  // The selected button's caption yellow, the others white.
  void PeindreLegendesSelection();
  // The recent base of that entry number opened when its file exists.
  void RechargerBaseNumeroClick(Integer ANumero);
  void BtnActivationClick();

  TModuleMenusServeur* ModuleMenus() const { return FModule; }
  // The menu bar shown.
  TQVMainMenu* MenuCourant() const { return FMenuCourant; }
  // The page frame shown; none on the home page.
  TQVSkinFrame* PageCourante() const { return FPage; }
  TQVFlatBoutonImage* BoutonSelectionne() const { return FSelection; }
  // The server events' reactions.
  void SurRefusActivation(TPublisher*, const TStringDynArray&, void*);
  void SurChangementActivationTcp(TPublisher*, const TStringDynArray&, void* AArg);
  void SurChangementsBasesUtilisateurs(TPublisher*, const TStringDynArray&, void*);
  void SurChangementClientsConnectes(TPublisher*, const TStringDynArray&, void*);
  void SurChangementModeExclusif(TPublisher*, const TStringDynArray&, void*);
  void SurErreurSocketTCP(TPublisher*, const TStringDynArray&, void* AArg);
  void SurChargementBase(TPublisher*, const TStringDynArray&, void* AArg);
  // The served base's name changed (the data server's event, which the application follows).
  void AfficherNomBase(const String& ANomFichier);
  void ActualiserConnexions();

  TQVSkinPanel* PanelServeur;
  TQVSkinPanel* KrTPanelOmbre1;
  QLabel* LabelTitreConnexion;
  TQVFlatBoutonImage *BtnAccueil, *BtnAccesClient, *BtnParametresConnexion, *BtnParametresSecurite, *BtnParametresSauvegarde,
      *BtnGestionUtilisateurs;
  TQVSkinPanel* PanelInfoBase;
  QLabel *LabelTitreBase, *LabelNomBase;
  TQVSkinPanel* PanelGeneral;
  TQVSkinPanel* KrTPanelImage;
  QLabel* ImageFond;
  QLabel *LabelTitreCreation, *LabelTitreOuvertureBase;
  TKrtSpeedButton *ButtonCreerUneBase, *ButtonOuvrir, *ButtonRecherche;
  TQVSkinPanel* KrTPanelEtatOmbre;
  TQVSkinPanelArrondi *BordureSuperrieure, *BordureInferieure;
  QLabel* LabelServeursEnService;
  TQVSkinPanel* PanelStatus;
  QLabel* LabelEtatServeur;
  TQVbsSkinButton* BtnActivation;
  // The six side-bar buttons, from left to right (not owned).
  std::vector<TQVFlatBoutonImage*> Boutons;

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  template <class I>
  TRef<I> Interface() const;
  bool Authentifier();
  bool BaseChargee() const;
  bool ServeurActif() const;
  void DisposerBoutons();
  void DisposerAccueil();
  void ChoisirMenu(bool ABaseChargee);
  void ActualiserTitre();
  void ActualiserEtat();
  void ForcerPageUtilisateurs();
  void RemplacerPage(const QString& ANomClasse);
  // The page class of a button (empty: the home page).
  static QString ClassePage(const TQVFlatBoutonImage* ABouton, const TFormServeurPrincipal& AFenetre);
  bool BoutonProtege(const TQVFlatBoutonImage* ABouton) const;

  TModuleMenusServeur* FModule;
  TQVMainMenu* FMenuCourant = nullptr;
  TQVSkinFrame* FPage = nullptr;
  TQVFlatBoutonImage* FSelection = nullptr;
  bool FAbonne = false;
  bool FEnFermeture = false;
};

}  // namespace qv
