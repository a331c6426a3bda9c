/*
 * Lays out and runs a title band with an icon, a wrapped caption and tool buttons. Setters that
 * affect geometry store their value and end in Disposer, which places the children and may change
 * the panel's own height. Clicks on the standard buttons go through SurClic to the panel's event
 * handlers, while enter and leave events feed FSuivi, the child under the pointer, and two timers
 * that show and hide the balloon. The skinned classes replace the picture source and set colours
 * and font through AppliquerSkin, whose font change leads to the same layout.
 */
#include "ui/widgets/QVPanelTitre.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QEvent>
#include <QBitmap>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

#include "ui/controls/I_MonsieurFiche.h"
#include "ui/widgets/AffichageQt.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/ImagesProgramme.h"

namespace qv {

namespace {
// Entries are read by indexing with TBoutonTitre, so the table must keep the order of that
// enumeration; a null Image makes ChargerIcone leave the button without a picture.
struct TDefinitionBouton {
  const char16_t* Image;
  Integer Groupe;
};
// By TBoutonTitre: the picture and the latching group (0: none).
constexpr TDefinitionBouton Definitions[NOMBRE_BOUTONS_TITRE] = {
    {u"CroixPourFermetureFenetre", 0}, {u"PleinEcranPourBandeauTitre", 5}, {u"FenetreTailleMaximiser", 0},
    {u"OutilsPourBandeauTitre", 0},    {u"MonsieurFiche", 0},              {u"PunaisePourBandeauTitre", 1},
    {u"ContactPourBandeauTitre", 3},   {u"PhotoPourBandeauTitre", 2},      {u"AssistantSaisieAppreciation", 4},
    {nullptr, 1}};
constexpr const char16_t* ImageTaillePersonnalisee = u"FenetreTaillePersonnalisee";
constexpr int TailleBouton = 18;
}  // namespace

TQVCustomPanelTitre::TQVCustomPanelTitre(QWidget* AParent) : TQVCustomPanelArrondi(AParent), FTransmetteur(this) {
  // Overrides the border width of 1 set by the base constructor.
  FArrondi.SetLargeurBordure(0);
  FLabel = new QLabel(this);
  FLabel->setWordWrap(true);
  FLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Lets mouse events over the caption reach the panel instead of stopping at the label.
  FLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  FPolice.Gras = true;
  FPolice.Couleur = clBlanc;
  // Needs FLabel to exist already, since it sets the label's font and palette and then lays out.
  SetPolice(FPolice);
  FColor = JeuCouleursSouris().CouleurFoncee;
  // Both timers fire once: the balloon appears 700 ms after a child is entered and goes 2500 ms
  // after it was shown.
  FMinuterieAffichage.setSingleShot(true);
  FMinuterieAffichage.setInterval(700);
  FMinuterieMasquage.setSingleShot(true);
  FMinuterieMasquage.setInterval(2500);
  QObject::connect(&FMinuterieAffichage, &QTimer::timeout, this, [this] { AfficherBulle(); });
  QObject::connect(&FMinuterieMasquage, &QTimer::timeout, this, [this] { MasquerBulle(); });
  Disposer();
}

TQVCustomPanelTitre::~TQVCustomPanelTitre() {
  FEnDestruction = true;
  FSuivi = nullptr;
  // The balloon was given pointers to FHintProprietes and to a button. FHintProprietes is declared
  // after FBulle and would be destroyed before it, and the child buttons go later with QWidget, so
  // ending the balloon here keeps both alive for its whole life.
  FBulle.reset();
}

// Ends in a layout because the font decides where the caption wraps and so how high the band
// becomes.
void TQVCustomPanelTitre::SetPolice(const TPolice& APolice) {
  FPolice = APolice;
  FLabel->setFont(VersQFont(FPolice));
  QPalette P = FLabel->palette();
  P.setColor(QPalette::WindowText, FPolice.CouleurParDefaut ? QColor(0, 0, 0) : VersQColor(FPolice.Couleur));
  FLabel->setPalette(P);
  Disposer();
}

bool TQVCustomPanelTitre::Bouton(TBoutonTitre ABouton) const { return FBoutons[ABouton] != nullptr; }

QImage TQVCustomPanelTitre::ImageBouton(const String& ANom) { return ChargerGraphiqueRessource(ANom); }

void TQVCustomPanelTitre::ChargerIcone(TBoutonTitre ABouton) {
  TQVFlatBoutonImage* B = FBoutons[ABouton];
  if (!B || !Definitions[ABouton].Image) return;
  // The maximise pair are PNG pictures of the program, whatever the skin.
  if (ABouton == btMaximiser) {
    // The qualified call bypasses the virtual ImageBouton, so a skinned panel does not look these
    // two up in its skin.
    B->SetImage(TQVCustomPanelTitre::ImageBouton(Definitions[ABouton].Image));
    if (FBoutonPersonnalise) FBoutonPersonnalise->SetImage(TQVCustomPanelTitre::ImageBouton(ImageTaillePersonnalisee));
  } else if (const QImage I = ImageBouton(Definitions[ABouton].Image); !I.isNull()) {
    // A null picture is not applied, so the button keeps the one it had.
    B->SetImage(I);
  }
  B->resize(TailleBouton, TailleBouton);
  if (ABouton == btMaximiser && FBoutonPersonnalise) FBoutonPersonnalise->resize(TailleBouton, TailleBouton);
}

// Does nothing when the button is already in the requested state. The maximise button is made and
// freed together with its custom-size twin.
void TQVCustomPanelTitre::SetBouton(TBoutonTitre ABouton, bool AValeur) {
  if (AValeur == Bouton(ABouton)) return;
  if (AValeur) {
    auto Creer = [this, ABouton] {
      auto* B = new TQVFlatBoutonImage(this);
      B->GroupIndex = Definitions[ABouton].Groupe;
      // Buttons of a latching group may all be released; group 0 does not latch.
      B->SetAllowAllUp(B->GroupIndex != 0);
      B->resize(TailleBouton, TailleBouton);
      // The lambda captures the enumeration value, so both buttons of the maximise pair lead to
      // OnMaximiserClick.
      B->OnClick = [this, ABouton](QWidget*) { SurClic(ABouton); };
      B->installEventFilter(this);
      // A button made while the panel is disabled starts disabled too.
      B->setEnabled(GetEnabledControle());
      B->show();
      return B;
    };
    FBoutons[ABouton] = Creer();
    if (ABouton == btMaximiser) FBoutonPersonnalise = Creer();
    // The button is pressed while the selection is hidden, hence the negation.
    if (ABouton == btBasculeCours) FBoutons[ABouton]->SetEnfonce(!FAfficherCoursSelection);
    ChargerIcone(ABouton);
    // Both twins were just shown at creation; this hides the custom-size one.
    if (ABouton == btMaximiser) AfficherBoutonMaximiser(true);
  } else {
    // Cleared before the delete, since FSuivi would otherwise point to a freed button at the next
    // mouse move or timer.
    if (FSuivi == FBoutons[ABouton] || (ABouton == btMaximiser && FSuivi == FBoutonPersonnalise)) FSuivi = nullptr;
    delete FBoutons[ABouton];
    FBoutons[ABouton] = nullptr;
    if (ABouton == btMaximiser) {
      delete FBoutonPersonnalise;
      FBoutonPersonnalise = nullptr;
    }
  }
  Disposer();
}

void TQVCustomPanelTitre::AfficherBoutonMaximiser(bool AMaximise) {
  if (FBoutons[btMaximiser]) FBoutons[btMaximiser]->setVisible(AMaximise);
  if (FBoutonPersonnalise) FBoutonPersonnalise->setVisible(!AMaximise);
}

void TQVCustomPanelTitre::SetAfficherCoursSelection(bool AValeur) {
  if (AValeur == FAfficherCoursSelection) return;
  FAfficherCoursSelection = AValeur;
  if (TQVFlatBoutonImage* B = FBoutons[btBasculeCours]) B->SetEnfonce(!AValeur);
  Disposer();
}

// Index 0 is the place nearest the standard buttons. A negative or too large position appends:
// with two buttons present, 1 inserts between them, while -1, 2 or 9 add at the left end. The
// panel owns the button; the caller gives it its picture and click handler.
TQVFlatBoutonImage* TQVCustomPanelTitre::AjouterBoutonPersonnalise(Integer APosition, const String& ANom) {
  auto* B = new TQVFlatBoutonImage(this);
  B->installEventFilter(this);
  B->show();
  if (APosition < 0 || size_t(APosition) >= FBoutonsPersonnalises.size())
    FBoutonsPersonnalises.emplace_back(ANom, B);
  else
    FBoutonsPersonnalises.insert(FBoutonsPersonnalises.begin() + APosition, {ANom, B});
  Disposer();
  return B;
}

// Removes the first button of that name, and does nothing if there is none. The button is freed,
// so a pointer kept from AjouterBoutonPersonnalise is no longer valid.
void TQVCustomPanelTitre::SupprimerBoutonPersonnalise(const String& ANom) {
  const auto I = std::find_if(FBoutonsPersonnalises.begin(), FBoutonsPersonnalises.end(),
                              [&](const auto& E) { return E.first == ANom; });
  if (I == FBoutonsPersonnalises.end()) return;
  if (FSuivi == I->second) FSuivi = nullptr;
  delete I->second;
  FBoutonsPersonnalises.erase(I);
  Disposer();
}

String TQVCustomPanelTitre::Caption() const { return DepuisQString(FLabel->text()); }

void TQVCustomPanelTitre::SetCaption(const String& ACaption) {
  FLabel->setText(VersQString(ACaption));
  Disposer();
}

void TQVCustomPanelTitre::SetImage(const QImage& AImage) {
  FImage = AImage;
  ReconstruireIcone();
}

void TQVCustomPanelTitre::SetImageTransparentColor(TColor ACouleur) {
  FImageTransparentColor = ACouleur;
  ReconstruireIcone();
}

// Called when either the picture or the transparent colour changes, as the mask depends on both.
// Removing the icon also gives its space back to the caption.
void TQVCustomPanelTitre::ReconstruireIcone() {
  if (FImage.isNull()) {
    delete FIcone;
    FIcone = nullptr;
  } else {
    const QImage Plate = FImage.hasAlphaChannel() ? InitTransparentBitmap(FImage, FImageTransparentColor)
                                                  : FImage.convertToFormat(QImage::Format_RGB32);
    QPixmap Carte = QPixmap::fromImage(Plate);
    // The comparison is exact. QColor::rgb() has an alpha of 255, and so do the pixels of an image
    // converted to Format_RGB32, so they can match.
    Carte.setMask(QBitmap::fromImage(Plate.createMaskFromColor(VersQColor(FImageTransparentColor).rgb(), Qt::MaskInColor)));
    if (!FIcone) {
      FIcone = new QLabel(this);
      FIcone->setAttribute(Qt::WA_TransparentForMouseEvents);
      FIcone->show();
    }
    FIcone->setPixmap(Carte);
    FIcone->resize(TailleBouton, TailleBouton);
  }
  Disposer();
}

void TQVCustomPanelTitre::SetIdentifiantAide(const String& AIdentifiant) {
  FIdentifiantAide = AIdentifiant;
  String Titre;
  // With an empty identifier, in design mode or without the help service, Titre stays empty and
  // the help button's hint is turned off.
  if (!AIdentifiant.empty() && !ControleEnConception())
    if (const TRef<IMonsieurFiche> Service = GetMonsieurFiche()) Titre = Service->GetTitreAide(AIdentifiant);
  SetHintBoutonAide(Titre);
}

void TQVCustomPanelTitre::SetHintBoutonAide(const String& AHint) {
  FHintBoutonAide = AHint;
  if (TQVFlatBoutonImage* B = FBoutons[btAide]) {
    B->Hint = AHint;
    B->ShowHint = !AHint.empty();
  }
}

// False when the button does not exist, and also while the panel or one of its parents is
// disabled, as Qt's isEnabled includes them.
bool TQVCustomPanelTitre::GetBoutonConfigurationEnabled() const {
  return FBoutons[btConfiguration] && FBoutons[btConfiguration]->isEnabled();
}

void TQVCustomPanelTitre::SetBoutonConfigurationEnabled(bool AValeur) {
  if (FBoutons[btConfiguration]) FBoutons[btConfiguration]->setEnabled(AValeur);
}

// Turning it off keeps the present height; turning it on fits the panel to its caption at once.
void TQVCustomPanelTitre::SetVertAutoSize(bool AValeur) {
  FVertAutoSize = AValeur;
  Disposer();
}

void TQVCustomPanelTitre::SetVerticalAlignment(TAlignementVertical AValeur) {
  FVerticalAlignment = AValeur;
  Disposer();
}

void TQVCustomPanelTitre::SetDegrade(bool AValeur) {
  FDegrade = AValeur;
  update();
}

void TQVCustomPanelTitre::resizeEvent(QResizeEvent* AEvent) {
  TQVCustomPanelArrondi::resizeEvent(AEvent);
  // A new width can change the wrapping of the caption, and with it the height.
  Disposer();
}

// Works in two passes, horizontal then vertical, because the caption's height depends on the width
// left by the buttons. Example at width 300 with an icon and two buttons: the buttons go to x 274
// and 248, the icon to 8, and the caption to 34 with width 248 - 26 - 8 = 214.
void TQVCustomPanelTitre::Disposer() {
  if (FEnDisposition || !FLabel) return;
  // The resize below can come back here through resizeEvent, and so can setters called by
  // SurHauteurChange; the flag makes those inner calls return at once.
  FEnDisposition = true;
  // The buttons from the right, 26 pixels apart.
  int X = width();
  std::vector<QWidget*> Places;
  for (int I = 0; I < NOMBRE_BOUTONS_TITRE; ++I) {
    TQVFlatBoutonImage* B = FBoutons[I];
    // A hidden standard button keeps its place, except btBasculeCours. isVisibleTo gives the right
    // answer even before the panel itself is shown.
    if (!B || (I == btBasculeCours && !B->isVisibleTo(this))) continue;
    X -= 26;
    B->setGeometry(X, B->y(), TailleBouton, TailleBouton);
    Places.push_back(B);
    if (I == btMaximiser && FBoutonPersonnalise) {
      // The twins share one place, so swapping them moves nothing.
      FBoutonPersonnalise->setGeometry(X, B->y(), TailleBouton, TailleBouton);
      Places.push_back(FBoutonPersonnalise);
    }
  }
  for (auto& [Nom, B] : FBoutonsPersonnalises)
    if (B->isVisibleTo(this)) {
      X -= 26;
      B->setGeometry(X, B->y(), TailleBouton, TailleBouton);
      Places.push_back(B);
    }
  int C = 0;
  if (FIcone) {
    FIcone->setGeometry(8, FIcone->y(), TailleBouton, TailleBouton);
    C = 8 + TailleBouton;
    Places.push_back(FIcone);
  }
  // Clamped so that a panel too narrow for its buttons gives a zero width, not a negative one.
  const int LargeurLabel = std::max(0, X - C - 8);
  // An empty caption counts as one line of text, so the band does not collapse.
  const int HauteurLabel = FLabel->text().isEmpty() ? FLabel->fontMetrics().height() : FLabel->heightForWidth(LargeurLabel);
  FLabel->setGeometry(C + 8, FLabel->y(), LargeurLabel, std::max(0, HauteurLabel));
  if (FVertAutoSize) {
    // Four pixels above and below the caption, with a minimum of 22: a caption 30 high gives 38,
    // one 12 high gives 22.
    const int Ancienne = height(), Nouvelle = std::max(22, FLabel->height() + 8);
    if (Nouvelle != Ancienne) {
      resize(width(), Nouvelle);
      if (SurHauteurChange) SurHauteurChange(this, Ancienne, Nouvelle);
    }
  }
  // Read after the callback, so a height set by the handler is the one used for the vertical
  // placement.
  const int H = height();
  int HautLabel, HautBoutons;
  switch (FVerticalAlignment) {
    // At height 38 with a caption 30 high, the caption goes to y 4 and the buttons to y 10. A
    // caption higher than the panel gets a negative y and overflows equally on both sides.
    case avCentre: HautLabel = (H - FLabel->height()) / 2, HautBoutons = (H - TailleBouton) / 2; break;
    case avBas: HautLabel = std::max(0, H - FLabel->height() - 4), HautBoutons = std::max(0, H - 20); break;
    default: HautLabel = std::min(H, 4), HautBoutons = std::min(H, 2); break;
  }
  FLabel->move(FLabel->x(), HautLabel);
  for (QWidget* W : Places) W->move(W->x(), HautBoutons);
  FEnDisposition = false;
  update();
}

// The base paintEvent calls this inside the rounded clip. With the gradient on, FColor is not
// used.
void TQVCustomPanelTitre::DessinerFond(QPainter& ACanvas) {
  if (FDegrade)
    DrawGradient(ACanvas, rect(), {CouleurDebutDegrade, CouleurFinDegrade}, true);
  else
    ACanvas.fillRect(rect(), VersQColor(FColor));
}

void TQVCustomPanelTitre::SurClic(TBoutonTitre ABouton) {
  if (!FBoutons[ABouton]) return;
  // Handlers receive the panel as sender, not the button; an unset handler is skipped.
  auto Appeler = [this](const TNotifyEventQt& E) {
    if (E) E(this);
  };
  switch (ABouton) {
    case btFermer: Appeler(OnFermerClick); break;
    case btPleinEcran: Appeler(OnPleinEcranClick); break;
    case btMaximiser: Appeler(OnMaximiserClick); break;
    case btConfiguration: Appeler(OnConfigurationClick); break;
    case btAide: {
      const TRef<IMonsieurFiche> Service = GetMonsieurFiche();
      // The help service takes precedence; OnAideClick is the fallback in design mode, without an
      // identifier or without the service.
      if (!ControleEnConception() && !FIdentifiantAide.empty() && Service)
        Service->AfficherAide(FIdentifiantAide);
      else
        Appeler(OnAideClick);
      break;
    }
    case btPunaise: Appeler(OnPunaiseClick); break;
    case btContact: Appeler(OnContactClick); break;
    case btPhoto: Appeler(OnPhotoClick); break;
    case btAssistant: Appeler(OnAssistantClick); break;
    case btBasculeCours:
      // Flipped before the call, so the handler reads the new state.
      FAfficherCoursSelection = !FAfficherCoursSelection;
      Appeler(OnBasculeCoursClick);
      break;
    default: break;
  }
}

// Searches from the last child to the first because Qt keeps the topmost sibling last.
QWidget* TQVCustomPanelTitre::ControleEnPosition(int X, int Y) const {
  const QList<QWidget*> Enfants = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (auto I = Enfants.rbegin(); I != Enfants.rend(); ++I)
    if ((*I)->geometry().contains(X, Y)) return *I;
  return nullptr;
}

// Simulates the leave and enter events the children would have received. Movement within the same
// child changes nothing, so it does not restart the hint delay.
bool TQVCustomPanelTitre::SuivreSouris(int X, int Y) {
  QWidget* Nouveau = ControleEnPosition(X, Y);
  if (Nouveau == FSuivi) return false;
  QWidget* Ancien = FSuivi;
  if (Ancien) {
    QEvent Sortie(QEvent::Leave);
    // For a button, this passes through eventFilter, which clears FSuivi; hence the copy in
    // Ancien.
    QCoreApplication::sendEvent(Ancien, &Sortie);
  }
  FMinuterieAffichage.stop();
  FMinuterieMasquage.stop();
  FBulle.reset();
  // Set before the enter event is sent, so eventFilter sees the button as already followed and
  // leaves the timer to this method.
  FSuivi = Nouveau;
  if (Nouveau) {
    QEnterEvent Entree(QPointF(X - Nouveau->x(), Y - Nouveau->y()), mapToGlobal(QPointF(X, Y)), mapToGlobal(QPointF(X, Y)));
    QCoreApplication::sendEvent(Nouveau, &Entree);
    FMinuterieAffichage.start();
  }
  return dynamic_cast<TQVFlatBoutonImage*>(Ancien) || dynamic_cast<TQVFlatBoutonImage*>(Nouveau);
}

// Follows the real mouse over the buttons with the same state as SuivreSouris. The events are only
// observed: the base class decides whether they go on to the button.
bool TQVCustomPanelTitre::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (auto* B = dynamic_cast<TQVFlatBoutonImage*>(AObjet)) {
    if (AEvent->type() == QEvent::Enter && FSuivi != B) {
      FSuivi = B;
      FMinuterieMasquage.stop();
      FBulle.reset();
      FMinuterieAffichage.start();
    } else if (AEvent->type() == QEvent::Leave && FSuivi == B) {
      FSuivi = nullptr;
      FMinuterieAffichage.stop();
      FMinuterieMasquage.stop();
      FBulle.reset();
    }
  }
  return TQVCustomPanelArrondi::eventFilter(AObjet, AEvent);
}

void TQVCustomPanelTitre::leaveEvent(QEvent* AEvent) {
  TQVCustomPanelArrondi::leaveEvent(AEvent);
}

void TQVCustomPanelTitre::AfficherBulle() {
  FMinuterieAffichage.stop();
  auto* B = dynamic_cast<TQVFlatBoutonImage*>(FSuivi);
  // Checked again here because the button may have been hidden or its hint cleared during the
  // delay; FSuivi may also be a label, for which the cast gives null.
  if (!B || !B->isVisible() || B->Hint.empty() || !B->ShowHint) return;
  FMinuterieMasquage.start();
  FBulle = std::make_unique<TQVHintBulle>();
  const QString Texte = VersQString(B->Hint);
  QRect R = FBulle->CalcHintRect(250, Texte);
  // The rectangle is moved to the pointer, in screen coordinates.
  R.translate(QCursor::pos());
  FBulle->ActivateHintData(R, Texte, TQVHintData{&FHintProprietes, B});
}

// FSuivi is kept, so the balloon does not return until the pointer has left the button and entered
// it again.
void TQVCustomPanelTitre::MasquerBulle() {
  FMinuterieMasquage.stop();
  FBulle.reset();
}

// --- Skinned

QImage TQVSkinCustomPanelTitre::ImageBouton(const String& ANom) {
  // In design mode the program's own pictures are used instead of the skin's.
  if (ControleEnConception()) return TQVCustomPanelTitre::ImageBouton(ANom);
  TQVbsSkinData* S = FSkin.IsInitialized() ? FSkin.GetQVSkinData() : nullptr;
  TBitmap32* Image = S ? S->GetImage(ANom) : nullptr;
  // Without a ready skin or a picture of that name the result is null, which ChargerIcone takes as
  // a reason to keep the current picture.
  return Image ? VersQImage(*Image) : QImage();
}

void TQVSkinCustomPanelTitre::AppliquerSkin(TQVbsSkinData*) {
  // The maximise pair is left out because its pictures do not depend on the skin, and
  // btBasculeCours because it has none. ChargerIcone ignores buttons that do not exist.
  for (TBoutonTitre B : {btAide, btFermer, btConfiguration, btPleinEcran, btContact, btPhoto, btPunaise, btAssistant})
    ChargerIcone(B);
  update();
}

void TQVSkinCustomPanelTitre::PrendrePolice(const TPolice& APolice) {
  // Starts from the current font, so attributes not copied here keep their values.
  TPolice P = Police();
  P.Nom = APolice.Nom;
  P.Taille = APolice.Taille;
  P.Couleur = APolice.Couleur;
  P.CouleurParDefaut = APolice.CouleurParDefaut;
  P.Gras = APolice.Gras;
  SetPolice(P);
}

void TQVSkinCustomPanelTitre::paintEvent(QPaintEvent* AEvent) {
  InitSkinSiNecessaire();
  TQVCustomPanelTitre::paintEvent(AEvent);
}

void TQVSkinPanelTitre::SetTypeTitre(EnumTypeTitre AType) {
  FTypeTitre = AType;
  // Before the skin is ready the type is only stored; AppliquerSkin reads it when it runs later.
  if (FSkin.IsInitialized() && FSkin.GetQVSkinData()) AppliquerSkin(FSkin.GetQVSkinData());
}

void TQVSkinPanelTitre::AppliquerSkin(TQVbsSkinData* ASkinData) {
  TQVSkinCustomPanelTitre::AppliquerSkin(ASkinData);
  // The base call accepts a null skin, but the colours and font below need a real one and are
  // otherwise left as they are.
  if (!ASkinData) return;
  const TJeuxCouleurs& J = ASkinData->GetSkinJeuxCouleurs();
  if (FTypeTitre == TT_Principal) {
    SetColor(J.CouleurFoncee);
    CouleurDebutDegrade = J.CouleurFoncee;
    CouleurFinDegrade = J.CouleurMoyen1;
    PrendrePolice(ASkinData->GetPolice(3));
  } else {
    SetColor(J.CouleurMoyen1);
    // Equal ends make the gradient a flat colour, so a secondary title looks plain even with the
    // gradient on.
    CouleurDebutDegrade = CouleurFinDegrade = J.CouleurMoyen1;
    PrendrePolice(ASkinData->GetPolice(5));
  }
  ChargerIcone(btAide);
  ChargerIcone(btFermer);
  update();
}

TQVSkinPanelTitreDlg::TQVSkinPanelTitreDlg(QWidget* AParent) : TQVSkinCustomPanelTitre(AParent) { SetDegrade(false); }

void TQVSkinPanelTitreDlg::SetActive(bool AValeur) {
  FActive = AValeur;
  // The new state takes effect at once only if the skin is ready; otherwise it waits for the next
  // AppliquerSkin.
  if (FSkin.IsInitialized() && FSkin.GetQVSkinData()) AppliquerSkin(FSkin.GetQVSkinData());
}

void TQVSkinPanelTitreDlg::AppliquerSkin(TQVbsSkinData* ASkinData) {
  TQVSkinCustomPanelTitre::AppliquerSkin(ASkinData);
  if (!ASkinData) return;
  const TJeuxCouleurs& J = ASkinData->GetSkinJeuxCouleurs();
  if (FActive) {
    SetColor(J.CouleurFoncee);
    PrendrePolice(ASkinData->GetPolice(3));
  } else {
    SetColor(J.CouleurMoyen1);
    TPolice P = ASkinData->GetPolice(6);
    // Police() is still the font in force before this call. The inactive font keeps its own colour
    // only if it matches that one; otherwise it takes the light shade, with CouleurParDefaut
    // cleared because SetPolice would draw in black instead.
    if (P.Couleur != Police().Couleur || P.CouleurParDefaut != Police().CouleurParDefaut) {
      P.Couleur = J.CouleurLight;
      P.CouleurParDefaut = false;
    }
    PrendrePolice(P);
  }
  // Must follow SetColor, as it copies the colour just set; turning the gradient on would then
  // still give a flat band.
  CouleurDebutDegrade = CouleurFinDegrade = Color();
  update();
}

}  // namespace qv
