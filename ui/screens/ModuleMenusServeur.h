// The administration window's two menu bars and their commands: "MenuDebut" while no base is
// loaded, "MenuCharge" while one is, each item named after its command (QObject::objectName).
// Which items are shown and usable follows EtatsCommandesMenus (ReglesMenusServeur.h), applied by
// MettreAJourMenus at every idle pass of the window. The commands call the administration
// interfaces published in the dictionary of extensions; a missing one makes its command do
// nothing. Commands that change the server ask the administrator's password first: without the
// authentication interface, or without its dialog, the answer is no.
//
// The screens other parts of the window give are hooks the window fills; an item whose hook is
// empty stays shown and unusable. The recent bases fill both bars' reopen submenus, and their
// settings item opens the window choosing how many are kept (FenetreNombreBases.h).
#pragma once

#include <QKeySequence>
#include <QObject>

#include <functional>
#include <map>
#include <string>

#include "core/base/Interface.h"
#include "core/base/ResourceString.h"
#include "ui/controls/QVReouvertureBases.h"
#include "ui/screens/ReglesMenusServeur.h"

class QAction;
class QMenu;
class QWidget;

namespace qv {

class TQVMainMenu;
class TQVPopupMenu;
struct IResultat;
struct IServeur;
struct IAdministrationGestionBase;
struct IAdministrationAuthentification;
struct IAdministrationGestionServiceNT;
struct IAdministrationGestionPublication;

QV_RESOURCESTRING(SMotDePasseObligatoire, u"Mot de passe obligatoire")
QV_RESOURCESTRING(SServiceImpossible, u"Exécution en tant que service impossible !")
QV_RESOURCESTRING(SServiceAuProchainDemarrage,
                  u"Au prochain démarrage de l'ordinateur %s sera exécuté comme un service Windows.")
QV_RESOURCESTRING(SChargerBaseRecuperee, u"Voulez-vous charger cette base ?")

class TModuleMenusServeur : public QObject {
 public:
  explicit TModuleMenusServeur(QWidget* AOwner);
  ~TModuleMenusServeur() override;

  TQVMainMenu* MenuDebut() const { return FMenuDebut; }
  TQVMainMenu* MenuCharge() const { return FMenuCharge; }
  // The item of that name in the bar (a submenu's own action for a submenu); nil when none.
  QAction* Item(TypeBarreMenus ABarre, std::string_view ANom) const;

  // The main window's refresh and its page display (the page's class name).
  std::function<void()> Actualiser;
  std::function<void(const String& ANomPage)> AfficherPanel;
  // The screens of other parts, empty until given.
  std::function<void()> AfficherAdministrationUtilisateurs, AfficherParametresMessagerie, AfficherProfilsMessagerie,
      TelechargerMiseAJour, BasculerMiseAJourAutomatique, AfficherAPropos;
  // The automatic-update setting (empty: off) and whether the program runs from a local disk.
  std::function<bool()> LireAlerteMAJ;
  std::function<bool()> ProgrammeSurDisqueLocal;
  // The event journal's HTML page, opened in the system's viewer (empty: nothing).
  std::function<void()> OuvrirJournal;
  // The base-file dialog: a file chosen with that filter from that proposed file; false when
  // cancelled. Empty: the shared open dialog.
  std::function<bool(const String& AFiltre, String& AFichier)> ChoisirFichier;
  // Quits the application (its close query applies).
  std::function<void()> Quitter;

  // The state the rules read, from the interfaces and the hooks.
  TypeEtatMenusServeur EtatCourant() const;
  // The bar of the current state recomputed; the window calls it at every idle pass.
  void MettreAJourMenus();
  void AppliquerRegles(TypeBarreMenus ABarre, const TypeEtatMenusServeur& AEtat);
  void MettreAJourMiseAJourAuto();
  // Rebuilds both bars' recent-bases submenus from the stored list.
  void ReconstruireMenusBases();
  void ActualiserMenusBases();

  bool OuvrirBase(const String& ANomFichier);
  bool Authentifier();
  void AfficherResultats(const TRef<IResultat>& AResultat);

  // The commands.
  void ChargerUneBase();
  void NouvelleBaseClick();
  // The construction assistant's choice, each through the import administration (an empty base
  // as NouvelleBaseClick); without the administration an empty base at once.
  void ButtonCreerUneBaseClick();
  void Ouvrirunesauvegarde1Click();
  void CmdRestaurerUneBaseClick();
  void CmdRecupererBaseCompacteeDebutClick();
  void CmdArchiverEtCompacterClick();
  void CmdEnregistrerClick();
  void CmdEnregistrerSousClick();
  void CmdCreerCopieBaseClick();
  void CmdActiverServeurClick();
  void CmdEnregistrerLeServiceClick();
  void CmdDesEnregistrerLeServiceClick();
  void CmdDesenregistrerLesServicesVeltracClick();
  void CmdAdminUtilisateursClick();
  // The automatic import's settings screen of each product, after the question when the other
  // product's import is active.
  void CmdImportAutoKrTClick();
  void CmdImportAutoZQClick();
  // The base-search window, without options.
  void RechercherBaseClick();
  // The support mail, through the print definitions ("MailAssistance") when published.
  void EnvoyerUneBaseAuSAVClick();
  void CmdTestSupportExceptionClick();
  void CmdBoucleInfinieClick();

 private:
  template <class I>
  TRef<I> Interface() const;
  void Refresh();
  QAction* Ajouter(TypeBarreMenus ABarre, QMenu* AMenu, const char* ANom, const QString& ACaption,
                   void (TModuleMenusServeur::*AHandler)() = nullptr, const QKeySequence& ARaccourci = {});
  TQVPopupMenu* SousMenu(TypeBarreMenus ABarre, QMenu* AMenu, const char* ANom, const QString& ACaption);
  void Separateur(TypeBarreMenus ABarre, QMenu* AMenu, const char* ANom = nullptr);
  void ConstruireMenuDebut();
  void ConstruireMenuCharge();
  // The import, export and construction items call the published import administration.
  void BrancherImportExport();
  void ServicesApres(bool AEncoreEnregistre);
  void RemplirMenuBases(QMenu* AMenu, TEmplacementsMenuBases& AEmplacements);

  QWidget* FOwner;
  TQVMainMenu* FMenuDebut;
  TQVMainMenu* FMenuCharge;
  std::map<std::string, QAction*, std::less<>> FItems[2];
  QMenu* FBasesDebut = nullptr;
  QMenu* FBasesCharge = nullptr;
  TEmplacementsMenuBases FEmplacementsDebut, FEmplacementsCharge;
  // The service items' state after the commands.
  bool FServiceEnregistre = false;
  bool FServiceProduitExiste = false;
};

}  // namespace qv
