/*
 * Builds controls with sample content, drives them into their states and saves a PNG of each
 * result. EcrireGalerie checks the colour set and the folder, loads the skin, publishes it when
 * none is published yet, then runs the pages one after another. The first pages write through one
 * TEcrivain, the later ones through a function wrapping it, so all of them fill the same
 * TResultatGalerie.
 */
#include "program/ihm/Galerie.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include <memory>

#include "core/objets/DictionnaireExtensions.h"
#include "program/ihm/GalerieControles.h"
#include "program/ihm/GalerieEcrans.h"
#include "program/ihm/GalerieEcransMenus.h"
#include "program/ihm/GalerieListes.h"
#include "program/ihm/GalerieMessages.h"
#include "program/ihm/GalerieOutils.h"
#include "program/ihm/GaleriePagesServeur.h"
#include "program/ihm/GaleriePeripherie.h"
#include "program/ihm/GalerieSecurite.h"
#include "program/ihm/GalerieServeurPrincipal.h"
#include "ui/controls/GestionSkin.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVFlatBoutonImage.h"
#include "ui/widgets/QVFormArrondie.h"
#include "ui/widgets/QVFrame.h"
#include "ui/widgets/QVHint.h"
#include "ui/widgets/QVPanelArrondi.h"
#include "ui/widgets/QVSkinPanel.h"

namespace qv {

namespace {

// Saves pictures into one folder and records the outcome in the caller's result, which it holds by
// reference and must not outlive. A failed save does not stop the gallery: its message replaces
// any earlier one, the name is left out of Fichiers, and the next picture is still tried.
class TEcrivain {
 public:
  TEcrivain(QDir ADossier, TResultatGalerie& AResultat) : FDossier(std::move(ADossier)), FResultat(AResultat) {}
  void Ecrire(const QString& ANom, const QImage& AImage) {
    const QString Chemin = FDossier.filePath(ANom + QStringLiteral(".png"));
    if (!AImage.save(Chemin, "PNG")) {
      FResultat.Erreur = u"Écriture impossible : " + DepuisQString(Chemin);
      return;
    }
    FResultat.Fichiers.push_back((ANom + QStringLiteral(".png")).toStdString());
  }
  void Ecrire(const QString& ANom, QWidget& AWidget) { Ecrire(ANom, AWidget.grab().toImage()); }

 private:
  QDir FDossier;
  TResultatGalerie& FResultat;
};

// The screen of the gallery: a rounded form with its title buttons.
void PageFiche(TEcrivain& AEcrivain) {
  std::unique_ptr<TQVSkinFormArrondie> Fiche(CreerFiche<TQVSkinFormArrondie>(nullptr, 1));
  Fiche->SetCaption(u"Paramètres de connexion");
  Fiche->SetAide(true);
  Fiche->SetConfiguration(true);
  Fiche->SetMaximiser(true);
  Fiche->SetImage(ChargerGraphiqueRessource(u"SystemeParametres"));
  Fiche->resize(424, 211);
  auto* Case = new TQVSkinCheckBox(Fiche->Client());
  Case->SetCaption(u"Démarrer avec le système");
  Case->move(16, 16);
  Case->SetChecked(true);
  AEcrivain.Ecrire(QStringLiteral("fiche"), *Fiche);
  TQVCustomPanelTitre* Titre = Fiche->BarreDeTitre();
  AEcrivain.Ecrire(QStringLiteral("fiche-titre"), *Titre);
  const std::pair<TBoutonTitre, const char*> Boutons[] = {
      {btFermer, "fermer"}, {btMaximiser, "maximiser"}, {btConfiguration, "configuration"}, {btAide, "aide"}};
  for (const auto& [Bouton, Nom] : Boutons)
    AEcrivain.Ecrire(QStringLiteral("fiche-bouton-") + QLatin1String(Nom), Titre->BoutonTitre(Bouton)->ImageEtat());
  // Done last: the title bar stays inactive from here on, so the pictures of the active one must
  // come before.
  Fiche->BarreDeTitreDlg()->SetActive(false);
  AEcrivain.Ecrire(QStringLiteral("fiche-titre-inactif"), *Titre);
}

// The six states of a flat picture button, driven as the mouse and the groups drive them.
void PageBoutons(TEcrivain& AEcrivain, TQVbsSkinData* ASkin) {
  QWidget Parent;
  auto* B = new TQVFlatBoutonImage(&Parent);
  // Without a skin, or with a skin that lacks this picture, the program's resource of the same
  // name is used.
  const TBitmap32* Image = ASkin ? ASkin->GetImage(u"PunaisePourBandeauTitre") : nullptr;
  B->SetImage(Image ? VersQImage(*Image) : ChargerGraphiqueRessource(u"PunaisePourBandeauTitre"));
  // The group makes a press latch the button, and AllowAllUp lets this lone member come up again,
  // as SetEnfonce(false) asks further down.
  B->GroupIndex = 1;
  B->SetAllowAllUp(true);
  auto Ecrire = [&](int AEtat) {
    AEcrivain.Ecrire(QStringLiteral("bouton-etat-%1").arg(AEtat), B->ImageEtat());
  };
  Ecrire(0);
  B->setEnabled(false);
  Ecrire(1);
  B->setEnabled(true);
  auto Souris = [&](QEvent::Type AType) {
    // The event goes straight to the button, without a real pointer. As in Qt's own events, the
    // press lists the left button among those held and the release lists none.
    QMouseEvent E(AType, QPointF(4, 4), B->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                  AType == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(B, &E);
  };
  Souris(QEvent::MouseButtonPress);
  Ecrire(2);
  Souris(QEvent::MouseButtonRelease);  // latched down, the mouse out
  Ecrire(3);
  // The order matters: the button is still latched when the pointer enters, which gives state 5;
  // letting it up with the pointer inside then gives state 4. Raising it first would lose state 5.
  QEnterEvent Entree(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
  QCoreApplication::sendEvent(B, &Entree);
  Ecrire(5);
  B->SetEnfonce(false);
  Ecrire(4);
}

// One picture for each box and radio state. The controls are children of a parent that is never
// shown and that deletes them when the page ends; each is written as soon as it is set up.
void PageCases(TEcrivain& AEcrivain, TQVbsSkinData* ASkin) {
  QWidget Parent;
  auto Case = [&](const char* ANom, TCheckBoxState AEtat, bool AActif) {
    auto* C = new TQVSkinCheckBox(&Parent);
    C->QVSkinInformations().SetQVSkinData(ASkin);
    C->AllowGrayed = true;
    C->SetCaption(u"Conserver les archives");
    C->SetState(AEtat);
    C->setEnabled(AActif);
    AEcrivain.Ecrire(QStringLiteral("case-") + QLatin1String(ANom), *C);
  };
  Case("decochee", cbUnchecked, true);
  Case("cochee", cbChecked, true);
  Case("grisee", cbGrayed, true);
  Case("inactive", cbChecked, false);
  auto Radio = [&](const char* ANom, bool ACoche, bool AActif) {
    auto* R = new TQVSkinRadioButton(&Parent);
    R->QVSkinInformations().SetQVSkinData(ASkin);
    // The checked radios share group 1, the unchecked one is alone in group 2. Each is written
    // before the next is made, so a later check in the group can't alter a picture already saved.
    R->GroupeIndex = ACoche ? 1 : 2;
    R->SetCaption(u"Port automatique");
    R->SetChecked(ACoche);
    R->setEnabled(AActif);
    AEcrivain.Ecrire(QStringLiteral("radio-") + QLatin1String(ANom), *R);
  };
  Radio("decoche", false, true);
  Radio("coche", true, true);
  Radio("inactif", true, false);
}

// The balloon's four tails, about a control in the middle of the screen: asked below and right
// of it, below and across it, above, above and across, it takes each tail in turn.
void PageBulles(TEcrivain& AEcrivain) {
  QWidget Controle;
  Controle.setGeometry(300, 200, 60, 20);
  // Indexed by the value Queue() returns, so the order must follow those values. The file is named
  // after the tail the balloon really took, not after the starting point it was given.
  const char* Noms[] = {"haut-gauche", "haut-droite", "bas-gauche", "bas-droite"};
  // The control covers x 300 to 359 and y 200 to 219: y 230 starts 10 pixels under its bottom
  // edge, y 150 is 50 above its top, and x 290 starts to its left.
  const QPoint Depart[] = {{300, 230}, {290, 230}, {300, 150}, {290, 150}};
  for (const QPoint& P : Depart) {
    TQVHintBulle Bulle;
    const QString Texte = QStringLiteral("Fermer la fenêtre");
    QRect R = Bulle.CalcHintRect(250, Texte);
    R.moveTopLeft(P);
    Bulle.ActivateHintData(R, Texte, TQVHintData{nullptr, &Controle});
    // Outside its region the window shows nothing: white there.
    QImage Image = Bulle.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRegion Region = TQVHintBulle::RegionBulle(Image.width(), Image.height(), Bulle.Queue(), Bulle.Rayon());
    for (int Y = 0; Y < Image.height(); ++Y)
      for (int X = 0; X < Image.width(); ++X)
        if (!Region.contains(QPoint(X, Y))) Image.setPixel(X, Y, qRgb(255, 255, 255));
    AEcrivain.Ecrire(QStringLiteral("bulle-") + QLatin1String(Noms[Bulle.Queue()]), Image);
  }
}

void PageConteneurs(TEcrivain& AEcrivain, TQVbsSkinData* ASkin) {
  TQVSkinFrame Cadre(nullptr, ASkin);
  Cadre.resize(320, 120);
  // In the order top, left, bottom, right, which the four setters and the text follow. The second
  // row differs on all four sides, so two swapped margins would show in the picture.
  const Integer Marges[][4] = {{0, 0, 0, 0}, {2, 3, 4, 5}, {6, 12, 6, 12}};
  for (int I = 0; I < 3; ++I) {
    auto* L = new TQVLabel(&Cadre);
    L->setGeometry(10, 10 + 34 * I, 300, 28);
    L->setAutoFillBackground(true);
    QPalette P = L->palette();
    P.setColor(QPalette::Window, VersQColor(ASkin ? ASkin->GetSkinJeuxCouleurs().CouleurClaire : 0xCCCCCC));
    L->setPalette(P);
    L->Marges().SetTop(Marges[I][0]);
    L->Marges().SetLeft(Marges[I][1]);
    L->Marges().SetBottom(Marges[I][2]);
    L->Marges().SetRight(Marges[I][3]);
    L->setText(QStringLiteral("Marges %1, %2, %3, %4 : un texte qui déborde de sa place")
                   .arg(Marges[I][0]).arg(Marges[I][1]).arg(Marges[I][2]).arg(Marges[I][3]));
  }
  AEcrivain.Ecrire(QStringLiteral("cadre-marges"), Cadre);

  TQVSkinPanel Panel;
  Panel.resize(320, 140);
  Panel.QVSkinInformations().SetQVSkinData(ASkin);
  auto* Arrondi = new TQVSkinPanelArrondi(&Panel);
  Arrondi->setGeometry(10, 10, 300, 120);
  Arrondi->Arrondi().SetBordure(true);
  Arrondi->Arrondi().SetLargeurBordure(2);
  Arrondi->QVSkinInformations().SetQVSkinData(ASkin);
  auto* Case = new TQVSkinCheckBox(Arrondi);
  Case->QVSkinInformations().SetQVSkinData(ASkin);
  Case->SetCaption(u"Sauvegarde quotidienne");
  Case->move(16, 16);
  AEcrivain.Ecrire(QStringLiteral("panel-skin"), Panel);
  Panel.GestionActivation = true;
  Panel.SetEnabled(false);
  AEcrivain.Ecrire(QStringLiteral("panel-skin-inactif"), Panel);
}

}  // namespace

TResultatGalerie EcrireGalerie(const std::string& ADossier, const String& AJeu) {
  TResultatGalerie R;
  // An empty name keeps this default. An unknown one ends the run before the folder is created.
  TJeuxCouleurs Jeu = JeuCouleursSouris();
  if (!AJeu.empty() && !ChercherJeuCouleurs(AJeu, Jeu)) {
    R.Erreur = u"Jeu de couleurs inconnu : " + AJeu;
    return R;
  }
  QDir Dossier(QString::fromStdString(ADossier));
  // mkpath(".") makes the folder with its parents and succeeds when it already exists. The empty
  // name is refused apart, because QDir would take it for the current directory.
  if (ADossier.empty() || !Dossier.mkpath(QStringLiteral("."))) {
    R.Erreur = u"Dossier impossible : " + DepuisQString(QString::fromStdString(ADossier));
    return R;
  }
  // The program's skin, as the windowed program publishes it.
  const auto Gestion = Creer<TGestionSkinServeurGraphique>(String(u"VeltracSkin2011.skn"));
  Gestion->ChargerSkins();
  Gestion->SetJeuCouleursSkin(0, Jeu);
  Gestion->SetJeuCouleursSkin(1, Jeu);
  // A manager already published is left in place, and only one added here is withdrawn at the end.
  // Publishing comes before the pages, some of which, such as PageFiche, are handed no skin.
  const bool DejaPublie = bool(GetGestionSkin());
  if (!DejaPublie)
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID,
                                                       TRef<IInterface>(static_cast<IGestionSkin*>(Gestion.get())));
  TEcrivain Ecrivain(Dossier, R);
  PageFiche(Ecrivain);
  PageBoutons(Ecrivain, Gestion->GetSkinData(1));
  PageCases(Ecrivain, Gestion->GetSkinData(1));
  PageBulles(Ecrivain);
  PageConteneurs(Ecrivain, Gestion->GetSkinData(1));
  // Captures by reference, so the pages may call it only while this function runs.
  const TEcrireImage Ecrire = [&](const QString& ANom, const QImage& AImage) { Ecrivain.Ecrire(ANom, AImage); };
  PageListe(Ecrire, Gestion->GetSkinData(1));
  PageMenus(Ecrire, Gestion->GetSkinData(1));
  PageControlesSkin(Ecrire, Gestion->GetSkinData(1));
  PageBoites(Ecrire);
  PagePatience(Ecrire);
  PageMemos(Ecrire, Gestion->GetSkinData(1));
  PageListesSkin(Ecrire, Gestion->GetSkinData(1));
  PageEcrans(Ecrire);
  PageEcransMenus(Ecrire, Gestion->GetSkinData(1));
  PageSecurite(Ecrire);
  PageOutils(Ecrire, Gestion->GetSkinData(1));
  PagePeripherie(Ecrire);
  PageServeurPrincipal(Ecrire);
  PagePagesServeur(Ecrire);
  if (!DejaPublie) TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  // One failed picture makes the whole run a failure, though Fichiers still lists those written.
  R.Reussi = R.Erreur.empty();
  return R;
}

}  // namespace qv
