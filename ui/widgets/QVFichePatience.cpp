/*
 * Lays out and paints a frameless wait window whose size follows its texts. A new text resizes its
 * label, then Dimensionner computes the window, DisposerControles places the controls and a
 * repaint shows the result without waiting for the event loop. Options and bar values leave the
 * window's size alone. Escape and a close request hide the window and report through OnMasquage,
 * whereas the button calls OnInterrompre and hides nothing itself.
 */
#include "ui/widgets/QVFichePatience.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>

#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/ImagesProgramme.h"

namespace qv {

namespace {
// Matches the smallest client area, 400 by 80: the square logo takes 80 and the gap 4, leaving 316
// for the text.
constexpr int LARGEUR_TEXTE = 316;
}

// The window has no parent, so no Qt parent will delete it. FArrondi is declared before FArrondiQt
// because the latter is built on it.
TQVCustomPatienceSkinnable::TQVCustomPatienceSkinnable(const String& AMessage, const TAffichagePatience& AAffichage,
                                                       TQVbsSkinData* ASkinData)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      TControleSkinnableQt(this),
      FArrondi(this),
      FArrondiQt(this, FArrondi) {
  // The corners: radius 8, all but the top-left one rounded, a border line of 2.
  const TJeuxCouleurs& Jeu = JeuCouleursSouris();
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(2);
  FArrondi.GetCouleurBordure().SetCouleurActive(Jeu.CouleurFoncee);
  FArrondi.GetCouleurBordure().SetCouleurInactive(Jeu.CouleurFoncee);
  FColor = Jeu.CouleurClaire;
  // The 400 by 80 client minimum of Dimensionner plus BORDURE, 8, on each side.
  setMinimumSize(416, 96);
  TPolice Police;
  Police.Taille = 9;
  setFont(VersQFont(Police));

  FMessage = new QLabel(VersQString(AMessage), this);
  FInfo = new QLabel(this);
  // With the width fixed and wrapping on, a longer text can only make the label taller, which
  // AjusterLabel then measures.
  for (QLabel* L : {FMessage, FInfo}) {
    L->setWordWrap(true);
    L->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    L->setFixedWidth(LARGEUR_TEXTE);
  }
  FPatienter = new QLabel(QStringLiteral("Veuillez patienter."), this);
  FPatienter->resize(FPatienter->sizeHint());
  FBarre = new TQVbsSkinGauge(this);
  FBarre->resize(FBarre->width(), 16);
  FBarre->setTextVisible(false);
  FJauge = new TQVGaugeInfinie(this);
  FJauge->SetStartAuto(false);
  FJauge->resize(FJauge->width(), 16);
  FJauge->CouleurFond = 0xFFFFFF;
  FJauge->SetNbImage(3);
  FJauge->SetChangeCouleurPicture(true);
  FJauge->SetCouleur(255);
  FLogo = new QLabel(this);
  FLogo->setScaledContents(true);
  // Stretched to a square; none while the program holds no such picture.
  if (ExisteGraphiqueRessource(u"LogoQuorvaleFairePatienter"))
    FLogo->setPixmap(QPixmap::fromImage(ChargerGraphiqueRessource(u"LogoQuorvaleFairePatienter")));
  FBouton = new TQVbsSkinButton(this);
  FBouton->resize(FBouton->width(), 25);
  FBouton->SetCharteGraphique(true);
  FBouton->SetCaption(u"&Interrompre");
  FBouton->resize(int(FBouton->LargeurIdeale()), 25);
  FBouton->OnClick = [this](TQVbsSkinButton*) {
    if (OnInterrompre) OnInterrompre();
  };
  if (ASkinData) FSkin.SetQVSkinData(ASkinData);
  // Visibility has to be settled before Dimensionner runs, since it counts only the controls that
  // are not hidden; the labels need their real heights before it too.
  AppliquerOptions(AAffichage);
  AjusterLabel(FMessage);
  AjusterLabel(FInfo);
  Dimensionner();
}

// Releases the focus while members such as FArrondi still exist; the child widgets go later, in
// the QWidget destructor.
TQVCustomPatienceSkinnable::~TQVCustomPatienceSkinnable() {
  FEnDestruction = true;
  if (QWidget* F = QApplication::focusWidget(); F && isAncestorOf(F)) F->clearFocus();
}

// ASkinData must not be null, as its colours are read here. They take effect at the next paint,
// which update requests.
void TQVCustomPatienceSkinnable::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  TControleSkinnableQt::SurInitialiseSkinData(ASkinData);
  const TJeuxCouleurs& Jeu = ASkinData->GetSkinJeuxCouleurs();
  FColor = Jeu.CouleurLight;
  FArrondi.GetCouleurBordure().SetCouleurActive(Jeu.CouleurFoncee);
  update();
}

void TQVCustomPatienceSkinnable::AjusterLabel(QLabel* ALabel) {
  const int Ligne = ALabel->fontMetrics().height();
  // An empty text still keeps the height of one line.
  ALabel->resize(LARGEUR_TEXTE, std::max(Ligne, ALabel->heightForWidth(LARGEUR_TEXTE)));
}

void TQVCustomPatienceSkinnable::SetMessage(const String& ATexte) {
  FMessage->setText(VersQString(ATexte));
  AjusterLabel(FMessage);
  Dimensionner();
  // An immediate repaint, because a caller busy on the main thread may not return to the event
  // loop for a while.
  repaint();
}

void TQVCustomPatienceSkinnable::SetTexteInfoProgression(const String& ATexte) {
  FInfo->setText(VersQString(ATexte));
  AjusterLabel(FInfo);
  Dimensionner();
  repaint();
}

void TQVCustomPatienceSkinnable::AppliquerOptions(const TAffichagePatience& AAffichage) {
  FJauge->setVisible(AAffichage.JaugeInfinie);
  // The animation runs only in a visible window; if the options come first, Afficher starts it.
  FJauge->SetStartAuto(AAffichage.JaugeInfinie && isVisible());
  FBarre->setVisible(!AAffichage.JaugeInfinie);
  FInfo->setVisible(AAffichage.TexteInfo);
  FBouton->setVisible(AAffichage.BoutonInterrompre);
  FBarre->setTextVisible(AAffichage.AfficheTexte || AAffichage.AffichePourcentage);
  // The percentage wins over the text. The plain value is a provisional format that
  // RafraichirBarre replaces with its own text.
  FBarre->setFormat(AAffichage.AffichePourcentage ? QStringLiteral("%p%") : QStringLiteral("%v"));
  DisposerControles();
  if (isVisible()) repaint();
}

// The bar works with int, so larger values are capped: 3000000000 becomes 2147483647. A maximum
// below the minimum is raised to it, and the range is set before the value so that the value meets
// its new bounds. A format holding %p is kept and ATexte is then ignored.
void TQVCustomPatienceSkinnable::RafraichirBarre(Cardinal AMin, Cardinal AMax, Cardinal AValeur, const String& ATexte) {
  auto Borne = [](Cardinal V) { return int(std::min<Cardinal>(V, 0x7FFFFFFF)); };
  if (FBarre->minimum() != Borne(AMin) || FBarre->maximum() != Borne(AMax))
    FBarre->setRange(Borne(AMin), std::max(Borne(AMin), Borne(AMax)));
  if (FBarre->value() != Borne(AValeur)) FBarre->setValue(Borne(AValeur));
  if (!FBarre->format().contains(QStringLiteral("%p"))) FBarre->setFormat(VersQString(ATexte));
}

// A message 15 high, a gauge of 16 and a button of 25 give 25 + (15 + 20) + 4 = 64, below the
// minimum of 80, so the window is 416 by 96. A message 90 high gives H = 139; with a column of 316
// the client width is 459 and the window 475 by 155.
void TQVCustomPatienceSkinnable::Dimensionner() {
  auto Visible = [](const QWidget* W) { return !W->isHidden(); };
  int Colonne = FMessage->height();
  for (const QWidget* W : {static_cast<const QWidget*>(FInfo), static_cast<const QWidget*>(FJauge),
                           static_cast<const QWidget*>(FBarre)})
    if (Visible(W)) Colonne += W->height() + 4;
  const int DerniereLigne = std::max(FPatienter->height(), Visible(FBouton) ? FBouton->height() : 0);
  const int LargeurColonne = std::max({FInfo->width(), FMessage->width(),
                                       FPatienter->width() + (Visible(FBouton) ? FBouton->width() + 4 : 0)});
  const int H = DerniereLigne + Colonne + 4;
  resize(std::max(400, LargeurColonne + H + 4) + 2 * BORDURE, std::max(80, H) + 2 * BORDURE);
  DisposerControles();
}

// Works within the current size and must not resize the window, because resizeEvent calls it. The
// logo's side is the client height, so a taller window pushes the text column to the right. Hidden
// rows do not advance Y.
void TQVCustomPatienceSkinnable::DisposerControles() {
  FArrondi.SetMAJRegion(true);
  const int B = BORDURE, HC = ClientHeight(), LC = ClientWidth();
  FLogo->setGeometry(B, B, HC, HC);
  const int X = FLogo->width() + 4;
  FMessage->move(B + X, B);
  int Y = FMessage->height() + 4;
  if (!FInfo->isHidden()) {
    FInfo->move(B + X, B + Y);
    Y += FInfo->height() + 4;
  }
  if (!FJauge->isHidden()) {
    FJauge->setGeometry(B + X, B + Y, LC - X, FJauge->height());
    Y += FJauge->height() + 4;
  } else {
    // Parked above the client area, with its horizontal position kept.
    FJauge->move(FJauge->x(), -100);
  }
  if (!FBarre->isHidden()) {
    FBarre->setGeometry(B + X, B + Y, LC - X, FBarre->height());
    Y += FBarre->height() + 4;
  } else {
    FBarre->move(FBarre->x(), -100);
  }
  FPatienter->move(B + X, B + Y);
  if (!FBouton->isHidden()) FBouton->move(B + X + FPatienter->width() + 4, B + Y);
  update();
}

void TQVCustomPatienceSkinnable::Afficher() {
  // Set before show, because Qt does not apply a change of modality to a window already visible.
  setWindowModality(Qt::ApplicationModal);
  show();
  FJauge->SetStartAuto(!FJauge->isHidden());
  repaint();
}

// Does not call OnMasquage: only the Escape and close handlers report, so hiding from code stays
// silent.
void TQVCustomPatienceSkinnable::Masquer() {
  FJauge->SetStartAuto(false);
  hide();
}

void TQVCustomPatienceSkinnable::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Escape) {
    Masquer();
    if (OnMasquage) OnMasquage();
    return;
  }
  QWidget::keyPressEvent(AEvent);
}

void TQVCustomPatienceSkinnable::mousePressEvent(QMouseEvent* AEvent) {
  if (AEvent->button() == Qt::LeftButton)
    if (QWindow* Fenetre = windowHandle()) {
      Fenetre->startSystemMove();
      return;
    }
  QWidget::mousePressEvent(AEvent);
}

void TQVCustomPatienceSkinnable::paintEvent(QPaintEvent*) {
  // Comes before the fill because a pending skin may still change FColor; the border is drawn
  // last, on top of the background.
  InitSkinSiNecessaire();
  QPainter P(this);
  P.fillRect(rect(), VersQColor(FColor));
  FArrondiQt.AppliquerArrondis(true, P, true);
}

void TQVCustomPatienceSkinnable::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  DisposerControles();
}

void TQVCustomPatienceSkinnable::closeEvent(QCloseEvent* AEvent) {
  // Refused so that Qt does not carry out the close itself; the window is hidden instead and can
  // be shown again.
  AEvent->ignore();
  Masquer();
  if (OnMasquage) OnMasquage();
}

}  // namespace qv
