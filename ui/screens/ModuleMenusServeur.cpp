/*
 * Builds the server window's two menu bars, one without a base and one with a base loaded, and
 * runs their commands. Items are registered by name in FItems, and both the wiring and the
 * visibility rules find them again by that name. A click generally reaches a handler that looks up
 * a service in the extension dictionary, calls it, then calls Refresh, which passes control to the
 * owner's Actualiser hook. MettreAJourMenus takes a snapshot of the server's state and applies the
 * rules to the bar in use. The std::function members are hooks filled from outside, tested before
 * use because they may be empty.
 */
#include "ui/screens/ModuleMenusServeur.h"

#include <QFileDialog>
#include <QInputDialog>

#include <chrono>

#include "app/MenuQuorvale.h"
#include "core/base/Chaines.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/config/Registre.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "admin/hosting/AdminGestionBase.h"
#include "admin/served/AdminPublication.h"
#include "imports/bases/administration/AdminImportExportDonnees.h"
#include "print/DefinitionImpression.h"
#include "program/AdministrationServeur.h"
#include "server/I_GestionBaseDemarrageServeur.h"
#include "services/DefinitionProtocole.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/ChoixAdministrationFenetre.h"
#include "ui/screens/EcnAdmin.h"
#include "ui/screens/EcnAssistantConstructionBase.h"
#include "ui/screens/EcnImportAutoKrT.h"
#include "ui/screens/EcnRech.h"
#include "ui/screens/FenetreNombreBases.h"
#include "ui/screens/OutilsDeveloppeur.h"
#include "ui/screens/RestaurationBase.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVMenus.h"

namespace qv {

namespace {

// The owner-drawn menus draw an item without this mark as a title.
const char* const cMarqueCommande = "qvClic";

// Index of a bar in FItems: 0 without a base, 1 with one. The two construction methods also write
// FItems[0] and FItems[1] directly, so the numbers must stay the same in both places.
constexpr int Rang(TypeBarreMenus ABarre) { return ABarre == TypeBarreMenus::SansBase ? 0 : 1; }

// Called before the menus are built, because SousMenu copies its parent's Proprietes as they stand
// at that moment and later changes would not follow. The colours are greys with three equal bytes
// (15527148 is hex ECECEC, 8487297 is 818181, 13355979 is CBCBCB), so they read the same in RGB
// and BGR order.
void ReglerBarre(TQVMainMenu& ABarre, const char* ANom) {
  ABarre.setObjectName(QString::fromUtf8(ANom));
  TProprietesMenu& P = ABarre.Proprietes;
  P.FlatMenu = true;
  P.MenuItemHeight = 17;
  P.SeparatorHeight = 10;
  P.BarWidth = 18;
  P.BarColor = 15527148;
  P.Color = 15527148;
  P.SeparatorColor = 8487297;
  P.SelectedBorderColor = 8487297;
  P.SelectedColor = 8487297;
  P.SelectedFontColor = 0xFFFFFF;
  P.FontColor = 0;
  P.FontName = QStringLiteral("Arial");
  P.FontSize = 9;
  P.RayonCourbure = 8;
  P.EndGradientColor = 13355979;
  P.FontMenuTitre = QFont(QStringLiteral("Arial"));
  P.FontMenuTitre.setBold(true);
}

// True for Yes alone; closing the box is a No, so a command that asks through here does nothing by
// default.
bool Reponse(const String& AQuestion) {
  return AfficherMessage(true, AQuestion, u"", GBM_Confirmation, BM_Oui | BM_Non) == mrYes;
}

void Information(const String& AMessage, const String& ATitre = {}) {
  AfficherMessage(true, AMessage, ATitre, GBM_Information, BM_Valider);
}

// The question before the server stops while clients are connected, asked in a box.
class TConfirmationArretBoite : public TObjetInterfacable, public virtual IConfirmationArret {
  QV_INTERFACES(TObjetInterfacable, IConfirmationArret)
 public:
  TConfirmationArretBoite() : TObjetInterfacable(true) {}
  bool Confirmer(const String& AQuestion) override { return Reponse(AQuestion); }
};

// The internal menu's own rule: the shared option, then the machine's permission value.
bool MenuQuorvaleVisible() { return TMenuQuorvale::EstVisible(); }

}  // namespace

// Looks the service up in the dictionary at each call instead of keeping it, so a service
// registered after the menus were built is found at the next click. The reference is empty when
// the service is absent, and callers test it before use. The template's body is in this source
// file, so it serves the methods defined here.
template <class I>
TRef<I> TModuleMenusServeur::Interface() const {
  return Supports<I>(TSingletonDictionnaireExtensions::GetExtension(I::IID));
}

// The order of the calls matters. The bars are styled, then filled, and only then can
// BrancherImportExport find the items by name. The recent-base menus come after both constructions
// because they fill FBasesDebut and FBasesCharge, which those create. The hooks are normally still
// empty here, so the named rules wait for a later MettreAJourMenus.
TModuleMenusServeur::TModuleMenusServeur(QWidget* AOwner)
    : QObject(AOwner), FOwner(AOwner), FMenuDebut(new TQVMainMenu(AOwner)), FMenuCharge(new TQVMainMenu(AOwner)) {
  ReglerBarre(*FMenuDebut, "MenuDebut");
  ReglerBarre(*FMenuCharge, "MenuCharge");
  ConstruireMenuDebut();
  ConstruireMenuCharge();
  BrancherImportExport();
  BrancherOutilsDeveloppeur(*this);
  // The Windows service's state is asked once and kept in two fields; after that ServicesApres is
  // what changes them. A failure of the query counts as "not registered", so the menus can still
  // be built.
  if (const TRef<IAdministrationGestionServiceNT> S = Interface<IAdministrationGestionServiceNT>()) {
    try {
      FServiceEnregistre = S->EtatServiceNT() != 0;
    } catch (Exception&) {
      FServiceEnregistre = false;
    }
    FServiceProduitExiste = FServiceEnregistre;
  }
  // The base-file administration asks its files, options and questions in this window's dialogs.
  if (auto* G = dynamic_cast<TAdminServeurGestionBase*>(Interface<IAdministrationGestionBase>().get()))
    G->SetChoixAdministration(TRef<IChoixAdministrationBase>(Creer<TChoixAdministrationFenetre>(AOwner).get()));
  ReconstruireMenusBases();
  MettreAJourMiseAJourAuto();
  // Both commands that open the users administration have asked or waived the login before.
  AfficherAdministrationUtilisateurs = [AOwner] { OuvrirAdministrationUtilisateurs(AOwner, true); };
}

TModuleMenusServeur::~TModuleMenusServeur() = default;

// Null for a name the bar does not have. The name must be spelled exactly as it was given at
// creation; a misspelled one raises no error here.
QAction* TModuleMenusServeur::Item(TypeBarreMenus ABarre, std::string_view ANom) const {
  const auto& Items = FItems[Rang(ABarre)];
  const auto It = Items.find(ANom);
  return It == Items.end() ? nullptr : It->second;
}

// Creates an item, marks it as a command, and registers it under its name. AHandler may be null:
// the click is then connected elsewhere, by name, as for the import items and the hooks. The
// returned action lets the caller go on, for instance with setData or setCheckable.
QAction* TModuleMenusServeur::Ajouter(TypeBarreMenus ABarre, QMenu* AMenu, const char* ANom, const QString& ACaption,
                                      void (TModuleMenusServeur::*AHandler)(), const QKeySequence& ARaccourci) {
  auto* A = new TQVMenuItem(ACaption, AMenu);
  A->setObjectName(QString::fromUtf8(ANom));
  A->setProperty(cMarqueCommande, true);
  if (!ARaccourci.isEmpty()) A->setShortcut(ARaccourci);
  // The module is the connection's context object, so Qt drops the connection when the module is
  // destroyed and the captured pointer is not used afterwards.
  if (AHandler) connect(A, &QAction::triggered, this, [this, AHandler] { (this->*AHandler)(); });
  AMenu->addAction(A);
  // A second item of the same name on the same bar would replace the first in the map, and the
  // rules would no longer reach it. Names have to be unique within a bar; the two bars have
  // separate maps.
  FItems[Rang(ABarre)][ANom] = A;
  return A;
}

// Registers the submenu's menuAction, not the menu itself, so a rule that hides that name removes
// the whole submenu from its parent. The look is copied from the parent when that is a
// TQVPopupMenu. With a null AMenu the submenu is created and registered but attached to nothing.
TQVPopupMenu* TModuleMenusServeur::SousMenu(TypeBarreMenus ABarre, QMenu* AMenu, const char* ANom, const QString& ACaption) {
  auto* M = new TQVPopupMenu(AMenu);
  M->setTitle(ACaption);
  M->setObjectName(QString::fromUtf8(ANom));
  M->menuAction()->setObjectName(QString::fromUtf8(ANom));
  if (AMenu) {
    if (auto* P = dynamic_cast<TQVPopupMenu*>(AMenu)) M->Proprietes = P->Proprietes;
    AMenu->addMenu(M);
  }
  FItems[Rang(ABarre)][ANom] = M->menuAction();
  return M;
}

// Only a named separator enters FItems, so one added without a name is out of the rules' reach and
// keeps its visibility.
void TModuleMenusServeur::Separateur(TypeBarreMenus ABarre, QMenu* AMenu, const char* ANom) {
  QAction* S = AMenu->addSeparator();
  if (ANom) {
    S->setObjectName(QString::fromUtf8(ANom));
    FItems[Rang(ABarre)][ANom] = S;
  }
}

// Fills the bar shown without a base. Items created here without a handler include those connected
// later by name, in BrancherImportExport or at the end of ConstruireMenuCharge, so renaming one
// means changing its name in those tables too, and in the rules of EtatsCommandesMenus.
void TModuleMenusServeur::ConstruireMenuDebut() {
  constexpr auto B = TypeBarreMenus::SansBase;
  // A top-level menu is registered by its action like a submenu, so that a rule can hide a whole
  // column of the bar.
  const auto Barre = [&](const char* ANom, const char* ACaption) {
    TQVPopupMenu* M = FMenuDebut->AjouterMenu(QString::fromUtf8(ACaption));
    M->setObjectName(QString::fromUtf8(ANom));
    M->menuAction()->setObjectName(QString::fromUtf8(ANom));
    FItems[0][ANom] = M->menuAction();
    return M;
  };
  TQVPopupMenu* F = Barre("FichierDebut", "&Fichier");
  Ajouter(B, F, "ChargerBaseDebut", QStringLiteral("&Ouvrir une base ..."), &TModuleMenusServeur::ChargerUneBase,
          QKeySequence(QStringLiteral("Ctrl+O")));
  // Left empty here; RemplirMenuBases puts the recent bases in it and refills it at each update.
  FBasesDebut = SousMenu(B, F, "RechargerBaseDebut", QStringLiteral("Rouvrir une base"));
  Ajouter(B, F, "CmdRecupererBaseCompacteeDebut", QStringLiteral("Récupérer une base compactée"),
          &TModuleMenusServeur::CmdRecupererBaseCompacteeDebutClick);
  Ajouter(B, F, "NouvelleBaseDebut", QStringLiteral("&Nouvelle base"), &TModuleMenusServeur::NouvelleBaseClick);
  Ajouter(B, F, "AssistantDeConstructionDeBaseDebut", QStringLiteral("Assistant de construction de base"),
          &TModuleMenusServeur::ButtonCreerUneBaseClick);
  Ajouter(B, F, "Ouvrirunesauvegarde1", QStringLiteral("Ouvrir une sauvegarde..."),
          &TModuleMenusServeur::Ouvrirunesauvegarde1Click);
  Ajouter(B, F, "CmdArchiverEtCompacterDebut", QStringLiteral("Archiver et compacter une base"),
          &TModuleMenusServeur::CmdArchiverEtCompacterClick);
  Ajouter(B, F, "CmdDesenregistrerLesServicesVeltrac", QStringLiteral("Supprimer tous les services Windows VELTRAC"),
          &TModuleMenusServeur::CmdDesenregistrerLesServicesVeltracClick);
  Separateur(B, F, "N2Debut");
  // The constructions from other products need the import interface (hidden without it).
  Ajouter(B, SousMenu(B, F, "CmdStsWeb2", QStringLiteral("STSWEB")), "ConstruirelabasedepuisSTSWEB2",
          QStringLiteral("Construire la base depuis STSWEB"));
  Ajouter(B, SousMenu(B, F, "CmdServeurDebutKRT", QStringLiteral("KRT")), "CmdServeurDebutCreerBaseDepuisKRT",
          QStringLiteral("Construire une base à partir de KRT..."));
  Ajouter(B, SousMenu(B, F, "CmdServeurDebutZQ", QStringLiteral("ZELMORANTIQUE")), "CmdServeurDebutCreerBaseDepuisZQ",
          QStringLiteral("Construire une base à partir d'Zelmorantique..."));
  Ajouter(B, SousMenu(B, F, "CmdServeurDebutVELTRAC", QStringLiteral("VELTRAC")), "CmdConstruireDepuisAnneePrecedenteDebut",
          QStringLiteral("Construire une base à partir de celle de l'année précédente"));
  Ajouter(B, SousMenu(B, F, "CmdServeurDebutUtilitaires", QStringLiteral("Utilitaires")), "RechercherBase2",
          QStringLiteral("Re&chercher une base..."), &TModuleMenusServeur::RechercherBaseClick);
  Ajouter(B, F, "cmdAdminUtilisateursDebut", QStringLiteral("Administration des utilisateurs"),
          &TModuleMenusServeur::CmdAdminUtilisateursClick);
  Separateur(B, F);
  Ajouter(B, F, "QuitterDebut", QStringLiteral("&Quitter"), nullptr, QKeySequence(QStringLiteral("Ctrl+Q")));
  // Quitter is a std::function member, not a method, so it cannot be passed to Ajouter as a
  // handler. It is tested at the click, which lets the owner assign it after construction.
  connect(Item(B, "QuitterDebut"), &QAction::triggered, this, [this] {
    if (Quitter) Quitter();
  });

  TQVPopupMenu* As = Barre("MenuAssistanceBaseNonChargee", "Assistance");
  Ajouter(B, As, "TelechargerUneMiseAJour1", QStringLiteral("Mettre à jour le serveur VELTRAC"));
  Ajouter(B, As, "ActivationeMiseAJourAuto", QStringLiteral("Activer la mise à jour automatique"));
  Ajouter(B, As, "CmdEnvoyerUneBaseNonChargeeAssistance",
          QStringLiteral("Poser une question au service d'assistance de QUORVALE"),
          &TModuleMenusServeur::EnvoyerUneBaseAuSAVClick);
  Ajouter(B, As, "CmdJournalEvenementD", QStringLiteral("Ouvrir le journal d'évènements du serveur VELTRAC"));
  Ajouter(B, As, "ParametresConnexion1", QStringLiteral("Messagerie électronique"));
  Ajouter(B, As, "GererProfilsMessagerie1", QStringLiteral("Gérer les profils de messagerie"));
  TQVPopupMenu* Aide = Barre("AideDebut", "?");
  Ajouter(B, Aide, "AproposDebut", QStringLiteral("A propos ..."));
  TQVPopupMenu* Sav = Barre("MenuSAV", "Menu QUORVALE");
  // The options window comes with the maker's tools.
  Ajouter(B, Sav, "CmdOptionsDebugD", QStringLiteral("Options debug"));
  TQVPopupMenu* Debug = Barre("CmdDebugD", "Debug");
  Ajouter(B, Debug, "CmdActualiserDebut", QStringLiteral("Actualiser"), nullptr, QKeySequence(QStringLiteral("F5")));
}

// Fills the bar shown with a base, then connects the hooks' items of both bars. It must therefore
// run after ConstruireMenuDebut: before it, Item would return null for the names of the first bar
// and those items would stay unconnected.
void TModuleMenusServeur::ConstruireMenuCharge() {
  constexpr auto B = TypeBarreMenus::AvecBase;
  const auto Barre = [&](const char* ANom, const char* ACaption) {
    TQVPopupMenu* M = FMenuCharge->AjouterMenu(QString::fromUtf8(ACaption));
    M->setObjectName(QString::fromUtf8(ANom));
    M->menuAction()->setObjectName(QString::fromUtf8(ANom));
    FItems[1][ANom] = M->menuAction();
    return M;
  };
  TQVPopupMenu* F = Barre("FileMenu", "&Fichier");
  Ajouter(B, F, "CmdNouvelleBase", QStringLiteral("&Nouvelle base"), &TModuleMenusServeur::NouvelleBaseClick);
  Ajouter(B, F, "CmdAssistantDeConstructionDeBase", QStringLiteral("Assistant de construction de base"),
          &TModuleMenusServeur::ButtonCreerUneBaseClick);
  Ajouter(B, F, "CmdChargerBase", QStringLiteral("&Ouvrir une base ..."), &TModuleMenusServeur::ChargerUneBase,
          QKeySequence(QStringLiteral("Ctrl+O")));
  // Filled from FEmplacementsCharge, a list separate from the one behind the first bar's submenu.
  FBasesCharge = SousMenu(B, F, "RechargerBase", QStringLiteral("Réouvrir une base"));
  Ajouter(B, F, "CmdRecupererBaseCompactee", QStringLiteral("Récupérer une base compactée"),
          &TModuleMenusServeur::CmdRecupererBaseCompacteeDebutClick);
  Ajouter(B, F, "CmdRestaurerUneBase", QStringLiteral("Ouvrir une sauvegarde"), &TModuleMenusServeur::CmdRestaurerUneBaseClick);
  Ajouter(B, F, "CmdActiverServeur", QStringLiteral("Mettre en service"), &TModuleMenusServeur::CmdActiverServeurClick);
  Separateur(B, F, "Trait4Fichier");
  Ajouter(B, F, "CmdEnregistrer", QStringLiteral("&Enregistrer"), &TModuleMenusServeur::CmdEnregistrerClick,
          QKeySequence(QStringLiteral("Ctrl+E")));
  Ajouter(B, F, "CmdEnregistrerSous", QStringLiteral("Enregistrer &sous ..."), &TModuleMenusServeur::CmdEnregistrerSousClick);
  Ajouter(B, F, "CmdArchiverEtCompacter", QStringLiteral("Archiver et compacter la base"),
          &TModuleMenusServeur::CmdArchiverEtCompacterClick);
  Ajouter(B, F, "CmdCreerCopieBase", QStringLiteral("Créer une copie de la base"), &TModuleMenusServeur::CmdCreerCopieBaseClick);
  Separateur(B, F);
  Ajouter(B, F, "CmdEnregistrerLeService", QStringLiteral("Créer le service Windows associé"),
          &TModuleMenusServeur::CmdEnregistrerLeServiceClick);
  Ajouter(B, F, "CmdDesEnregistrerLeService", QStringLiteral("Supprimer le service Windows associé"),
          &TModuleMenusServeur::CmdDesEnregistrerLeServiceClick);
  Ajouter(B, F, "CmdDesenregistrerLesServicesVeltrac1", QStringLiteral("Supprimer tous les services Windows VELTRAC"),
          &TModuleMenusServeur::CmdDesenregistrerLesServicesVeltracClick);
  Separateur(B, F);
  // The imports and constructions from other products need the import interface.
  TQVPopupMenu* Sts = SousMenu(B, F, "CmdStsWeb1", QStringLiteral("STSWEB"));
  Ajouter(B, Sts, "ConstruirelabasedepuisSTSWEB1", QStringLiteral("Construire la base depuis STSWEB"));
  Ajouter(B, Sts, "CmdRecupererLesDonnees", QStringLiteral("Récupérer les données"));
  Ajouter(B, SousMenu(B, F, "CmdSconet", QStringLiteral("SCONET")), "CmdImporterElevesDepuisSconet",
          QStringLiteral("Récupérer les données des élèves"));
  TQVPopupMenu* Krt = SousMenu(B, F, "CmdServeurChargeKRT", QStringLiteral("KRT"));
  Ajouter(B, Krt, "CmdServeurChargeCreerDepuisKRT", QStringLiteral("Construire une base à partir de KRT..."));
  Ajouter(B, Krt, "CmdServeurImporterDonneesKrT", QStringLiteral("Récupérer des données depuis KRT"));
  Ajouter(B, Krt, "CmdImportAutoKrT", QStringLiteral("Récupération automatique de données"),
          &TModuleMenusServeur::CmdImportAutoKrTClick);
  TQVPopupMenu* Zq = SousMenu(B, F, "CmdServeurChargeZQ", QStringLiteral("ZELMORANTIQUE"));
  Ajouter(B, Zq, "CmdServeurChargeCreerDepuisZQ", QStringLiteral("Construire une base à partir d'Zelmorantique..."));
  Ajouter(B, Zq, "CmdServeurImporterDonneesZQ", QStringLiteral("Récupérer des données depuis Zelmorantique"));
  Ajouter(B, Zq, "CmdImportAutoZQ", QStringLiteral("Récupération automatique de données"),
          &TModuleMenusServeur::CmdImportAutoZQClick);
  Ajouter(B, SousMenu(B, F, "CmdServeurChargeVELTRAC", QStringLiteral("VELTRAC")), "CmdConstruireDepuisAnneePrecedenteCharge",
          QStringLiteral("Construire une base à partir de celle de l'année précédente"));
  TQVPopupMenu* Coba = SousMenu(B, F, "CmdServeurChargeCOBA", QStringLiteral("COBA"));
  Ajouter(B, Coba, "CmdExportDonneesBaseARD", QStringLiteral("Exporter les données de la base COBA"));
  Ajouter(B, Coba, "CmdImporterAbsenceARD", QStringLiteral("Récupérer les absences et les retards depuis COBA"));
  TQVPopupMenu* Heb = SousMenu(B, F, "CmdServeurChargeHebergement", QStringLiteral("HEBERGEMENT DE VELTRAC"));
  // The hosting files' generation and recovery come with the hosting tool's screens.
  Ajouter(B, Heb, "FGenererFichiersH", QStringLiteral("Générer les fichiers pour l'hébergement"));
  Ajouter(B, Heb, "FItemRecupFichiersH", QStringLiteral("Récupérer les données complémentaires liées à la base hébergée"));
  TQVPopupMenu* Ascii = SousMenu(B, F, "CmdImportExportAscii", QStringLiteral("Autres imports/exports"));
  Ajouter(B, Ascii, "CmdServeurImporterASCII", QStringLiteral("Importer un fichier texte ..."));
  TQVPopupMenu* Attribuer =
      SousMenu(B, Ascii, "CmdServeurAttribuerAutomatiquementPhoto", QStringLiteral("Attribuer automatiquement les photos..."));
  // The data value is the argument of the photo operation: BrancherImportExport reads it back with
  // toInt at the click. Without it toInt gives 0, so forgetting the 1 on a teachers' item would
  // make it act on the students.
  Ajouter(B, Attribuer, "CmdServeurAttribuerAutomatiquementPhotoEleve", QStringLiteral("des élèves"))->setData(0);
  Ajouter(B, Attribuer, "CmdServeurAttribuerAutomatiquementPhotoProf", QStringLiteral("des professeurs"))->setData(1);
  Separateur(B, Ascii, "TraitExportPhotos");
  TQVPopupMenu* Export = SousMenu(B, Ascii, "CmdServeurExportDesPhotos", QStringLiteral("Exporter les photos"));
  Ajouter(B, Export, "CmdServeurExportPhotosEleve", QStringLiteral("des élèves"))->setData(0);
  Ajouter(B, Export, "CmdServeurExportPhotosProfesseur", QStringLiteral("des professeurs"))->setData(1);
  Ajouter(B, SousMenu(B, F, "CmdServeurChargeUtilitaires", QStringLiteral("Utilitaires")), "RechercherBase",
          QStringLiteral("Re&chercher une base..."), &TModuleMenusServeur::RechercherBaseClick);
  Ajouter(B, F, "cmdAdminUtilisateurs", QStringLiteral("Administration des utilisateurs"),
          &TModuleMenusServeur::CmdAdminUtilisateursClick);
  Ajouter(B, F, "CmdRecupererPhotosCompactees", QStringLiteral("Récupérer des photos compactées"));
  Ajouter(B, F, "CmdArchiverEtCompacterPhotosEleves", QStringLiteral("Archiver et compacter les photos des élèves"));
  Separateur(B, F);
  Ajouter(B, F, "CmdQuitter", QStringLiteral("&Quitter"), nullptr, QKeySequence(QStringLiteral("Ctrl+Q")));
  connect(Item(B, "CmdQuitter"), &QAction::triggered, this, [this] {
    if (Quitter) Quitter();
  });

  TQVPopupMenu* As = Barre("MenuAssistance", "Assistance");
  Ajouter(B, As, "CmdTelechargerUneMiseAjour", QStringLiteral("Mettre à jour le serveur VELTRAC"));
  Ajouter(B, As, "CmdActivationMiseAJourAuto", QStringLiteral("Activer la mise à jour automatique"));
  Ajouter(B, As, "EnvoyerUneBaseAuSAV", QStringLiteral("Poser une question au service d'assistance de QUORVALE"),
          &TModuleMenusServeur::EnvoyerUneBaseAuSAVClick);
  Ajouter(B, As, "CmdJournalEvenement", QStringLiteral("Ouvrir le journal d'évènements du serveur VELTRAC"));
  Ajouter(B, As, "CmdParametresConnexion", QStringLiteral("Messagerie électronique"));
  Ajouter(B, As, "CmdGererProfilsMessagerie", QStringLiteral("Gérer les profils de messagerie"));
  TQVPopupMenu* Aide = Barre("Aide1", "?");
  Ajouter(B, Aide, "Apropos1", QStringLiteral("A propos ..."));
  // The base information and counters screens are not part of this program yet.
  Ajouter(B, Aide, "CmdAfficherInformationBase", QStringLiteral("A propos de la base"));
  Ajouter(B, Aide, "CmdDebugCompteur", QStringLiteral("Afficher les compteurs"));
  TQVPopupMenu* Sav = Barre("MenuSAVch", "Menu QUORVALE");
  // The comparison copies, the synchronisation check, the options window, the users base's test
  // window, the orders' trace and the base verifier come with the maker's tools.
  Ajouter(B, Sav, "SauvegarderbasesPourComparaison", QStringLiteral("Sauvegarder bases pour comparaison"));
  Ajouter(B, Sav, "Activerdsactiverlavrificationdesynchronisationfichier",
          QStringLiteral("Activer / désactiver la vérification de synchronisation fichier "));
  Ajouter(B, Sav, "CmdOptionsDebugCh", QStringLiteral("Options debug"));
  Ajouter(B, Sav, "CmdTestSupportException", QStringLiteral("Déclencher une exception"),
          &TModuleMenusServeur::CmdTestSupportExceptionClick);
  Ajouter(B, Sav, "CmdTesterBaseUtilisateurs", QStringLiteral("Tester les services de la base utilisateurs ..."));
  Ajouter(B, Sav, "CmdAfficherTracesTestOrdresReseau", QStringLiteral("Afficher la trace de test des ordres réseau"));
  Ajouter(B, SousMenu(B, Sav, "CmdTesthebergement", QStringLiteral("Tests hébergements")), "CmdBoucleInfinie",
          QStringLiteral("Boucle infinie"), &TModuleMenusServeur::CmdBoucleInfinieClick);
  Ajouter(B, Sav, "CmdVerificateurBaseActif", QStringLiteral("Vérificateur de base actif"))->setCheckable(true);
  Ajouter(B, Sav, "CmdVerifierBase", QStringLiteral("Vérifier la base"));
  Ajouter(B, Sav, "CmdDebugCorrigerBase", QStringLiteral("Corriger la base"));
  TQVPopupMenu* Debug = Barre("CmdDebug", "Debug");
  Ajouter(B, Debug, "CmdActualiserCharge", QStringLiteral("Actualiser"), nullptr, QKeySequence(QStringLiteral("F5")));

  // The hooks' items.
  const auto Crochet = [this](TypeBarreMenus ABarre, const char* ANom, std::function<void()> TModuleMenusServeur::*AHook,
                              bool AAuthentifier) {
    // The hook is given as a pointer to the member, not as a copy of its function, so its value at
    // the click counts and it may be assigned after the menus are built. It is tested before
    // Authentifier, so no login is asked for a command that could not run. A refused login ends
    // the click without a Refresh.
    connect(Item(ABarre, ANom), &QAction::triggered, this, [this, AHook, AAuthentifier] {
      if (!(this->*AHook) || (AAuthentifier && !Authentifier())) return;
      (this->*AHook)();
      Refresh();
    });
  };
  // The same command has a different name on each bar, so each call picks the name by the bar: the
  // about box is "AproposDebut" on the first and "Apropos1" on the second. The update is the one
  // hook that asks for the administrator's login.
  for (const TypeBarreMenus Bar : {TypeBarreMenus::SansBase, TypeBarreMenus::AvecBase}) {
    const bool Sans = Bar == TypeBarreMenus::SansBase;
    Crochet(Bar, Sans ? "TelechargerUneMiseAJour1" : "CmdTelechargerUneMiseAjour", &TModuleMenusServeur::TelechargerMiseAJour, true);
    Crochet(Bar, Sans ? "ActivationeMiseAJourAuto" : "CmdActivationMiseAJourAuto",
            &TModuleMenusServeur::BasculerMiseAJourAutomatique, false);
    Crochet(Bar, Sans ? "ParametresConnexion1" : "CmdParametresConnexion", &TModuleMenusServeur::AfficherParametresMessagerie,
            false);
    Crochet(Bar, Sans ? "GererProfilsMessagerie1" : "CmdGererProfilsMessagerie", &TModuleMenusServeur::AfficherProfilsMessagerie,
            false);
    Crochet(Bar, Sans ? "CmdJournalEvenementD" : "CmdJournalEvenement", &TModuleMenusServeur::OuvrirJournal, false);
    Crochet(Bar, Sans ? "AproposDebut" : "Apropos1", &TModuleMenusServeur::AfficherAPropos, false);
  }
}

// Connects the import and export items from a table of names and method pointers, so that a
// command present on both bars calls one operation. A new command needs its item created in a
// construction method and a row here with the same name and the right bar.
void TModuleMenusServeur::BrancherImportExport() {
  using S = IAdminImportExportDonnees;
  // The item, the operation it calls, and whether the window is refreshed after it (the
  // constructions and recoveries).
  const struct {
    TypeBarreMenus Barre;
    const char* Nom;
    void (S::*Operation)();
    bool Actualiser;
  } Commandes[] = {
      {TypeBarreMenus::AvecBase, "CmdServeurImporterDonneesZQ", &S::RecupererDonneesDepuisZQ, true},
      {TypeBarreMenus::AvecBase, "CmdServeurImporterDonneesKrT", &S::RecupererDonneesDepuisKRT, true},
      {TypeBarreMenus::AvecBase, "CmdExportDonneesBaseARD", &S::ExporterDonneesBaseCOBA, false},
      {TypeBarreMenus::AvecBase, "CmdImporterAbsenceARD", &S::RecupererAbsencesCOBA, true},
      {TypeBarreMenus::SansBase, "CmdServeurDebutCreerBaseDepuisKRT", &S::ConstruireBaseDepuisKRT, true},
      {TypeBarreMenus::AvecBase, "CmdServeurChargeCreerDepuisKRT", &S::ConstruireBaseDepuisKRT, true},
      {TypeBarreMenus::SansBase, "CmdServeurDebutCreerBaseDepuisZQ", &S::ConstruireBaseDepuisZQ, true},
      {TypeBarreMenus::AvecBase, "CmdServeurChargeCreerDepuisZQ", &S::ConstruireBaseDepuisZQ, true},
      {TypeBarreMenus::SansBase, "CmdConstruireDepuisAnneePrecedenteDebut", &S::ConstruireBaseDepuisAnneePrecedente, true},
      {TypeBarreMenus::AvecBase, "CmdConstruireDepuisAnneePrecedenteCharge", &S::ConstruireBaseDepuisAnneePrecedente, true},
      {TypeBarreMenus::SansBase, "ConstruirelabasedepuisSTSWEB2", &S::ConstruireBaseDepuisSTSWEB, true},
      {TypeBarreMenus::AvecBase, "ConstruirelabasedepuisSTSWEB1", &S::ConstruireBaseDepuisSTSWEB, true},
      {TypeBarreMenus::AvecBase, "CmdRecupererLesDonnees", &S::RecupererDonneesSTSWEB, true},
      {TypeBarreMenus::AvecBase, "CmdImporterElevesDepuisSconet", &S::RecupererElevesSconet, true},
      {TypeBarreMenus::AvecBase, "CmdServeurImporterASCII", &S::ImporterFichierTexte, false},
  };
  for (const auto& C : Commandes) {
    QAction* A = Item(C.Barre, C.Nom);
    // A row whose name is not on its bar is skipped and the others are still connected.
    if (!A) continue;
    // Operation and Actualiser are copied into the lambda because the table is a local that is
    // gone when the click comes. The service is looked up at the click, and the command does
    // nothing if it is absent.
    connect(A, &QAction::triggered, this, [this, Operation = C.Operation, Actualiser = C.Actualiser] {
      const TRef<IAdminImportExportDonnees> Service = Interface<IAdminImportExportDonnees>();
      if (!Service) return;
      ((*Service).*Operation)();
      // False for the COBA export and the text import, which leave the window as it is; the other
      // rows have it refreshed once the operation returns. An operation that throws skips this
      // step.
      if (Actualiser) Refresh();
    });
  }
  // The photo items pass their tag (0 the students, 1 the teachers).
  const struct {
    const char* Nom;
    void (S::*Operation)(Integer);
  } Photos[] = {{"CmdServeurAttribuerAutomatiquementPhotoEleve", &S::AttribuerPhotosAutomatiquement},
                {"CmdServeurAttribuerAutomatiquementPhotoProf", &S::AttribuerPhotosAutomatiquement},
                {"CmdServeurExportPhotosEleve", &S::ExporterPhotos},
                {"CmdServeurExportPhotosProfesseur", &S::ExporterPhotos}};
  for (const auto& P : Photos) {
    QAction* A = Item(TypeBarreMenus::AvecBase, P.Nom);
    if (!A) continue;
    // One operation serves two items and the item's data tells them apart: the click on the
    // teachers' export reads 1 and calls ExporterPhotos(1). No Refresh follows.
    connect(A, &QAction::triggered, this, [this, A, Operation = P.Operation] {
      if (const TRef<IAdminImportExportDonnees> Service = Interface<IAdminImportExportDonnees>())
        ((*Service).*Operation)(A->data().toInt());
    });
  }
}

// Takes a snapshot of what the rules need, so that EtatsCommandesMenus works on plain values.
// Without the IServeur service, ModeExclusif and Actif keep the default values of the structure.
// The two Windows service fields come from the cache, so building the state does not query that
// service again.
TypeEtatMenusServeur TModuleMenusServeur::EtatCourant() const {
  TypeEtatMenusServeur E;
  if (const TRef<IServeur> S = Interface<IServeur>()) {
    E.ModeExclusif = S->ModeExclusif();
    E.Actif = S->EstActif();
  }
  E.ImportExport = static_cast<bool>(Interface<IAdminImportExportDonnees>());
  E.GestionServiceNT = static_cast<bool>(Interface<IAdministrationGestionServiceNT>());
  E.ServiceEnregistre = FServiceEnregistre;
  E.ServiceProduitExiste = FServiceProduitExiste;
  // The two empty hooks have opposite meanings. Without ProgrammeSurDisqueLocal the program is
  // taken to be on a local disk, so the update item remains visible; without LireAlerteMAJ, on the
  // next line, the alert is taken to be off.
  E.ProgrammeSurDisqueLocal = !ProgrammeSurDisqueLocal || ProgrammeSurDisqueLocal();
  E.AlerteMiseAJour = LireAlerteMAJ && LireAlerteMAJ();
  E.Developpeur = CConstructionDeveloppeur;
  E.Hebergement = true;
  E.MenuQuorvaleVisible = MenuQuorvaleVisible();
  E.RechercheBase = true;
  // The presence of a hook is handed to the rules as a flag. The two mail hooks below go the same
  // way, which is why AppliquerRegles does not test them again in its own list.
  E.AdministrationUtilisateurs = static_cast<bool>(AfficherAdministrationUtilisateurs);
  E.ParametresMessagerie = static_cast<bool>(AfficherParametresMessagerie);
  E.ProfilsMessagerie = static_cast<bool>(AfficherProfilsMessagerie);
  return E;
}

// Sets visibility and enabling from the rules, name by name; a rule without an item on this bar is
// ignored, and an item without a rule keeps its present state.
void TModuleMenusServeur::AppliquerRegles(TypeBarreMenus ABarre, const TypeEtatMenusServeur& AEtat) {
  for (const auto& [Nom, Etat] : EtatsCommandesMenus(ABarre, AEtat))
    if (QAction* A = Item(ABarre, Nom)) {
      A->setVisible(Etat.Visible);
      A->setEnabled(Etat.Enabled);
    }
  // An item whose hook is empty cannot be used whatever the rules say.
  const bool Sans = ABarre == TypeBarreMenus::SansBase;
  // Comes after the rules, which would otherwise enable the item again. This loop can only
  // disable, so an item whose hook has since been assigned comes back at the next call, through
  // its rule. Visibility is not touched.
  for (const auto& [Nom, Hook] : {std::pair{Sans ? "TelechargerUneMiseAJour1" : "CmdTelechargerUneMiseAjour", &TelechargerMiseAJour},
                                  std::pair{Sans ? "ActivationeMiseAJourAuto" : "CmdActivationMiseAJourAuto",
                                            &BasculerMiseAJourAutomatique},
                                  std::pair{Sans ? "CmdJournalEvenementD" : "CmdJournalEvenement", &OuvrirJournal},
                                  std::pair{Sans ? "AproposDebut" : "Apropos1", &AfficherAPropos}})
    if (QAction* A = Item(ABarre, Nom); A && !*Hook) A->setEnabled(false);
}

void TModuleMenusServeur::RechercherBaseClick() { AfficherRechercheFichiers(true); }

void TModuleMenusServeur::EnvoyerUneBaseAuSAVClick() {
  // The printing service may be absent from the dictionary; the command then does nothing.
  if (auto D = Supports<IDefinitionImpression>(TSingletonDictionnaireExtensions::GetExtension(IDefinitionImpression::IID)))
    D->LancerImpression(u"MailAssistance", 0);
}

namespace {

// Opens the automatic import's window for one product. If the stored settings show the other
// product's import as active, the operator must first agree to replace it. With ZQ stored and KRT
// clicked, the question names ZELMORANTIQUE as the active one and KRT as its replacement; any
// answer but Yes leaves without opening the window.
void OuvrirImportAutomatique(TypeImportAutomatique AProduit) {
  const auto Nom = [](TypeImportAutomatique A) { return String(A == TI_ZQ ? u"ZELMORANTIQUE" : u"KRT"); };
  const TypeParametresLectureAutoKrT Stockes = ParametresImportAutoKrTCourants();
  // The question is the second operand, so it is not shown when no other product's import is
  // active.
  if (ImportAutoAutreProduitActif(Stockes, AProduit) &&
      !Reponse(Texte(SImportAutoDejaActive, {Nom(Stockes.ImportAutomatiqueDe)}) + u"\n" +
               Texte(SRemplacerImportAuto, {Nom(AProduit)})))
    return;
  OuvrirFicheImportAutoKrT(AProduit == TI_KRT);
}

}  // namespace

void TModuleMenusServeur::CmdImportAutoKrTClick() { OuvrirImportAutomatique(TI_KRT); }
void TModuleMenusServeur::CmdImportAutoZQClick() { OuvrirImportAutomatique(TI_ZQ); }

// Applies the rules to a single bar, chosen by whether base number 0 exists and is loaded. The
// other bar keeps its last state, so this has to be called again when a base is loaded or closed.
void TModuleMenusServeur::MettreAJourMenus() {
  TNetBase* Servie = GetNetBaseParNumero(0);
  AppliquerRegles(Servie && Servie->EstChargee() ? TypeBarreMenus::AvecBase : TypeBarreMenus::SansBase, EtatCourant());
  // The base's information item names the start-up base.
  if (QAction* A = Item(TypeBarreMenus::AvecBase, "CmdAfficherInformationBase"))
    if (const TRef<IGestionBaseDemarrageServeur> Demarrage = Interface<IGestionBaseDemarrageServeur>())
      A->setText(QStringLiteral("A propos de ") + VersQString(Demarrage->GetNomBase()));
}

// Sets the label and visibility of the automatic-update item on both bars at once, whichever is in
// use. The constructor calls it while the hooks may still be empty, so it has to run again once
// LireAlerteMAJ is assigned, or after the alert is switched, for the label to follow.
void TModuleMenusServeur::MettreAJourMiseAJourAuto() {
  const TypeEtatMenusServeur E = EtatCourant();
  const QString Libelle = VersQString(LibelleActivationMiseAJour(E.AlerteMiseAJour));
  for (QAction* A : {Item(TypeBarreMenus::SansBase, "ActivationeMiseAJourAuto"), Item(TypeBarreMenus::AvecBase, "CmdActivationMiseAJourAuto")})
    if (A) {
      A->setText(Libelle);
      A->setVisible(E.ProgrammeSurDisqueLocal);
    }
}

// Rebuilds a recent-base menu from its list of slots. clear() removes the old actions, and Qt
// deletes those that belong to the menu alone, so no pointer to one of these entries should be
// kept. They are not put in FItems and the named rules do not concern them.
void TModuleMenusServeur::RemplirMenuBases(QMenu* AMenu, TEmplacementsMenuBases& AEmplacements) {
  AMenu->clear();
  for (const TElementMenuBase& E : AEmplacements) {
    // Both conditions are needed for a separator: an entry with the caption "-" and a tag other
    // than 0 is added as an ordinary item.
    if (E.Caption == u"-" && E.Tag == 0) {
      AMenu->addSeparator();
      continue;
    }
    QAction* A = AMenu->addAction(VersQString(E.Caption));
    A->setProperty(cMarqueCommande, true);
    A->setVisible(E.Visible);
    // The tag and the callback are copied into the lambda, so the click does not depend on the
    // slot, which a later reconstruction may replace.
    const Integer Tag = E.Tag;
    const auto Clic = E.OnClick;
    if (Clic) connect(A, &QAction::triggered, this, [Clic, Tag] { Clic(Tag); });
  }
}

// Rebuilds the slots of both bars from the same two callbacks, then shows them. It also serves as
// the callback of the window that sets the number of bases, so the menus can follow a change made
// there.
void TModuleMenusServeur::ReconstruireMenusBases() {
  const auto Ouvrir = [this](Integer ATag) {
    // The tag is the number in the session value's name: tag 2 reads "Base 2". The value is read
    // at the click, and a slot that is empty or whose file no longer exists does nothing.
    const String Fichier = LireValeurSession(u"Base " + IntToStr(ATag));
    if (!Fichier.empty() && TFile::Exists(Fichier)) OuvrirBase(Fichier);
  };
  const auto Parametrage = [this](Integer) {
    // The window is a local object, and ShowModal holds this call until it is closed, so it exists
    // for as long as it is used.
    TFenetreNombreBases Fenetre(FOwner, [this] { ReconstruireMenusBases(); });
    Fenetre.ShowModal();
  };
  ConstruireMenuBases(FEmplacementsDebut, Ouvrir, Parametrage);
  ConstruireMenuBases(FEmplacementsCharge, Ouvrir, Parametrage);
  ActualiserMenusBases();
}

// The slots are brought up to date first and copied into the Qt menus afterwards; in the other
// order the menus would show the previous list.
void TModuleMenusServeur::ActualiserMenusBases() {
  ActualiserMenuBases(FEmplacementsDebut, true);
  ActualiserMenuBases(FEmplacementsCharge, true);
  RemplirMenuBases(FBasesDebut, FEmplacementsDebut);
  RemplirMenuBases(FBasesCharge, FEmplacementsCharge);
}

void TModuleMenusServeur::Refresh() {
  // The owner decides what a refresh covers; with no hook assigned the commands still run, and
  // nothing is updated through here.
  if (Actualiser) Actualiser();
}

// Common end of the recent-base entries and of the two file choosers. Refresh runs even without
// the administration service, but an exception from the service leaves before it.
bool TModuleMenusServeur::OuvrirBase(const String& ANomFichier) {
  if (const TRef<IAdministrationGestionBase> G = Interface<IAdministrationGestionBase>()) G->OuvrirBase(ANomFichier, {});
  Refresh();
  return true;
}

// Without an authentication service the answer is false, so the protected commands are refused
// rather than let through.
bool TModuleMenusServeur::Authentifier() {
  const TRef<IAdministrationAuthentification> A = Interface<IAdministrationAuthentification>();
  return A && A->AuthentifierAdministrateur();
}

// Shows the messages of the sub-results one per line, under the main result's message as title:
// "A" and "B" give "A", a line break, then "B". A null result shows nothing. The local variable
// Texte hides the function of the same name inside this method.
void TModuleMenusServeur::AfficherResultats(const TRef<IResultat>& AResultat) {
  if (!AResultat) return;
  String Texte;
  for (const TRef<IResultat>& R : AResultat->GetResultats()) {
    if (!Texte.empty()) Texte += u"\r\n";
    Texte += R->GetMessage();
  }
  Information(Texte, AResultat->GetMessage());
}

void TModuleMenusServeur::ChargerUneBase() {
  String Fichier = LireValeurSession(u"Base 1");
  // A stored value of one space is treated like a missing file: nothing is proposed and the
  // chooser starts without a file.
  if (Fichier == u" " || !TFile::Exists(Fichier)) Fichier.clear();
  bool Choisi = false;
  // The ChoisirFichier hook, when assigned, takes the place of the Qt dialog. Fichier goes in as
  // the proposal and comes out as the choice, so the hook's Boolean has to be tested: after a
  // refusal the variable may still hold the proposal.
  if (ChoisirFichier) {
    Choisi = ChoisirFichier(u"Fichiers vlt (*.vlt)|*.vlt|", Fichier);
  } else {
    const QString Q = QFileDialog::getOpenFileName(FOwner, {}, VersQString(Fichier), QStringLiteral("Fichiers vlt (*.vlt)"));
    Choisi = !Q.isEmpty();
    Fichier = DepuisQString(Q);
  }
  if (Choisi && !Fichier.empty()) OuvrirBase(Fichier);
}

// Works like ChargerUneBase but proposes no file. The Qt filter spells each extension in capitals
// and in small letters, for file systems that tell them apart. The chosen backup goes through
// OuvrirBase, like an ordinary base.
void TModuleMenusServeur::Ouvrirunesauvegarde1Click() {
  String Fichier;
  bool Choisi = false;
  if (ChoisirFichier) {
    Choisi = ChoisirFichier(u"Fichiers SAUV (*.SAUV)|*.SAUV|Fichiers ARCH (*.ARCH)|*.ARCH|", Fichier);
  } else {
    const QString Q = QFileDialog::getOpenFileName(FOwner, {}, {},
                                                   QStringLiteral("Fichiers SAUV (*.SAUV *.sauv);;Fichiers ARCH (*.ARCH *.arch)"));
    Choisi = !Q.isEmpty();
    Fichier = DepuisQString(Q);
  }
  if (Choisi && !Fichier.empty()) OuvrirBase(Fichier);
}

void TModuleMenusServeur::ButtonCreerUneBaseClick() {
  // Without the import administration only an empty base can be made.
  const TRef<IAdminImportExportDonnees> Service = Interface<IAdminImportExportDonnees>();
  if (!Service) {
    NouvelleBaseClick();
    return;
  }
  // Constructions made by the import service end in the Refresh after the switch. The empty base
  // returns at once because NouvelleBaseClick does its own Refresh, and any other answer leaves
  // without changing anything.
  switch (ChoisirModeConstruction()) {
    case CConstructionKRT:
      Service->ConstruireBaseDepuisKRT();
      break;
    case CConstructionAnneePrec:
      Service->ConstruireBaseDepuisAnneePrecedente();
      break;
    case CConstructionBaseVide:
      NouvelleBaseClick();
      return;
    case CConstructionZQ:
      Service->ConstruireBaseDepuisZQ();
      break;
    case CConstructionStsWeb:
      Service->ConstruireBaseDepuisSTSWEB();
      break;
    default:
      return;
  }
  Refresh();
}

// Asks the administration service for the operation and refreshes only if the service exists. The
// archive, save and copy commands below follow the same pattern; an exception from the service
// goes past Refresh to the caller.
void TModuleMenusServeur::NouvelleBaseClick() {
  if (const TRef<IAdministrationGestionBase> G = Interface<IAdministrationGestionBase>()) {
    G->CreerBase();
    Refresh();
  }
}

void TModuleMenusServeur::CmdRestaurerUneBaseClick() {
  // The restoration window works by itself and its outcome is not read here, so the menus are
  // refreshed in every case once it returns.
  TFicheRestaurationBase::Afficher(FOwner);
  Refresh();
}

// Serves both bars, despite its name.
void TModuleMenusServeur::CmdRecupererBaseCompacteeDebutClick() {
  if (const TRef<IAdministrationGestionBase> G = Interface<IAdministrationGestionBase>()) {
    G->RecupererArchive();
    Refresh();
  }
}

void TModuleMenusServeur::CmdArchiverEtCompacterClick() {
  if (const TRef<IAdministrationGestionBase> G = Interface<IAdministrationGestionBase>()) {
    G->ArchiverBase();
    Refresh();
  }
}

void TModuleMenusServeur::CmdEnregistrerClick() {
  if (const TRef<IAdministrationGestionBase> G = Interface<IAdministrationGestionBase>()) {
    G->EnregistrerBase();
    Refresh();
  }
}

void TModuleMenusServeur::CmdEnregistrerSousClick() {
  if (const TRef<IAdministrationGestionBase> G = Interface<IAdministrationGestionBase>()) {
    G->EnregistrerBaseSous();
    Refresh();
  }
}

void TModuleMenusServeur::CmdCreerCopieBaseClick() {
  if (const TRef<IAdministrationGestionBase> G = Interface<IAdministrationGestionBase>()) {
    G->CopierBase();
    Refresh();
  }
}

// A single command that puts the base in service or stops it, according to the server's state
// after the login. The two early returns, without an authentication service or with an
// insufficient supervisor password, skip the final Refresh; a refused login does reach it.
void TModuleMenusServeur::CmdActiverServeurClick() {
  const TRef<IAdministrationAuthentification> Auth = Interface<IAdministrationAuthentification>();
  if (!Auth) return;
  // Checked before the login is asked: with an insufficient password the operator is told why and
  // sent to the users administration, where it can be changed. The check also precedes a stop,
  // since the direction is not known yet.
  if (!Auth->MotDePasseSuperviseurSuffisant()) {
    Information(Texte(SMiseEnServiceImpossibleMdpSPRNonValide), Texte(SMotDePasseObligatoire));
    if (AfficherAdministrationUtilisateurs) AfficherAdministrationUtilisateurs();
    return;
  }
  if (Auth->AuthentifierAdministrateur()) {
    const TRef<IServeur> Serveur = Interface<IServeur>();
    const TRef<IAdministrationGestionPublication> P = Interface<IAdministrationGestionPublication>();
    // A missing server service is taken as "not active", so the other branch tries to put the base
    // in service. Without the publication service neither branch runs.
    if (P && Serveur && Serveur->EstActif()) {
      try {
        // The service receives the box that asks for confirmation and calls it itself if it has a
        // question, so the stop can still be refused at that point.
        P->ArreterMiseEnService(TRef<IConfirmationArret>(Creer<TConfirmationArretBoite>().get()));
      } catch (Exception& E) {
        Information(E.Message());
      }
    } else if (P) {
      try {
        P->MettreEnService();
      } catch (EResultat& E) {
        AfficherResultats(E.GetResultat());
        if (AfficherPanel) AfficherPanel(u"TFicheArchivageEtSauvegarde");
      } catch (REMiseEnServiceImpossibleMdpSPRNonValide& E) {
        Information(E.Message(), Texte(SMotDePasseObligatoire));
        if (AfficherAdministrationUtilisateurs) AfficherAdministrationUtilisateurs();
      } catch (Exception& E) {
        Information(E.Message());
      }
    }
  }
  Refresh();
}

// Records the state after a change to the Windows services. Both fields take the same value, as in
// the constructor, and the rules are applied at once so that the create and remove commands follow
// without waiting for the owner's refresh.
void TModuleMenusServeur::ServicesApres(bool AEncoreEnregistre) {
  FServiceEnregistre = AEncoreEnregistre;
  FServiceProduitExiste = AEncoreEnregistre;
  MettreAJourMenus();
}

void TModuleMenusServeur::CmdEnregistrerLeServiceClick() {
  const TRef<IAdministrationGestionServiceNT> S = Interface<IAdministrationGestionServiceNT>();
  // The service is tested first, so the operator is not asked to log in for a command that cannot
  // run. The two removal commands below keep the same order.
  if (!S || !Authentifier()) return;
  try {
    S->EnregistrerServiceNT();
    Information(Format(Texte(SServiceAuProchainDemarrage), {Texte(SNomProduitServeur)}));
    // Reached only if the registration did not throw. After a failure the cached state stays as it
    // was and the menus still offer the same commands.
    ServicesApres(true);
  } catch (Exception& E) {
    Information(E.Message(), Texte(SServiceImpossible));
  }
}

void TModuleMenusServeur::CmdDesEnregistrerLeServiceClick() {
  const TRef<IAdministrationGestionServiceNT> S = Interface<IAdministrationGestionServiceNT>();
  if (!S || !Authentifier()) return;
  try {
    String Message;
    bool Encore = false;
    // Both arguments are outputs: the text to show, and whether a registration remains. The second
    // goes to ServicesApres, so the menu follows what the service reports rather than assuming the
    // removal succeeded.
    S->DesenregistrerServiceNT(Message, Encore);
    Information(Message);
    ServicesApres(Encore);
  } catch (Exception& E) {
    Information(E.Message(), Texte(SServiceImpossible));
  }
}

void TModuleMenusServeur::CmdDesenregistrerLesServicesVeltracClick() {
  const TRef<IAdministrationGestionServiceNT> S = Interface<IAdministrationGestionServiceNT>();
  if (!S || !Authentifier()) return;
  try {
    bool Encore = false;
    // Gives no message of its own, unlike the removal of a single service, so a success shows only
    // in the menus.
    S->DesenregistrerServicesProduit(Encore);
    ServicesApres(Encore);
  } catch (Exception& E) {
    Information(E.Message(), Texte(SServiceImpossible));
  }
}

void TModuleMenusServeur::CmdAdminUtilisateursClick() {
  // The login is asked here, before the window opens. CmdActiverServeurClick calls the same hook
  // without one, when the supervisor's password is not sufficient.
  if (!AfficherAdministrationUtilisateurs || !Authentifier()) return;
  AfficherAdministrationUtilisateurs();
  Refresh();
}

// Nothing in this module catches the exception: it leaves the click's handler, which is how the
// command exercises the handling of errors outside.
void TModuleMenusServeur::CmdTestSupportExceptionClick() { throw Exception(u"Exception de test du support"); }

// Keeps the interface thread busy for a typed number of seconds, 60 being proposed. Cancelling or
// clearing the text does nothing; text that is not a whole number, or is below 0, gets a message.
// 0 is accepted and ends at once.
void TModuleMenusServeur::CmdBoucleInfinieClick() {
  bool Ok = false;
  const QString Saisi = QInputDialog::getText(FOwner, QStringLiteral("Temps boucle infinie"),
                                              QStringLiteral("Saisir un nombre de secondes"), QLineEdit::Normal,
                                              QStringLiteral("60"), &Ok);
  if (!Ok || Saisi.isEmpty()) return;
  bool Nombre = false;
  const int Secondes = Saisi.toInt(&Nombre);
  if (!Nombre || Secondes < 0) {
    AfficherMessage(true, u"Un petit effort (en SECONDES) !!!", u"", GBM_Information, BM_Valider);
    return;
  }
  // The steady clock does not move when the system time is changed, so the wait keeps its length.
  const auto Fin = std::chrono::steady_clock::now() + std::chrono::seconds(Secondes);
  // The empty loop is the purpose of the command: it processes no events, so the window does not
  // respond until the time is over.
  while (std::chrono::steady_clock::now() < Fin) {
  }
}

}  // namespace qv
