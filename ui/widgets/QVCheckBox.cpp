/*
 * Draws a check box and a radio button over one base that holds the state, the input handling and
 * the measuring of the caption. A click runs Basculer, which picks the next state; SetChecked or
 * SetState stores it, and Changer then raises OnClick and the change signal. In a radio button,
 * Changer first unchecks the rest of the group. Changes of caption, font, wrapping or size pass
 * through RetaillerSiPossible, and painting measures the caption with the same MesurerTexte, so
 * the drawing agrees with the automatic size.
 */
#include "ui/widgets/QVCheckBox.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QBitmap>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

#include "ui/controls/QVUtilitairesAffichage.h"
#include "ui/widgets/ConversionsQt.h"

namespace qv {

namespace {
// A height too large to be reached, so that wrapped text is measured in full.
constexpr int HautMax = 100000;
}

// FConstruction stays true through this constructor: setFont can lead to RetaillerSiPossible, and
// Retailler is still pure virtual here. The derived constructors clear it.
TQVCustomCBRB::TQVCustomCBRB(QWidget* AParent) : QWidget(AParent), TControleSkinnableQt(this) {
  const TJeuxCouleurs& S = JeuCouleursSouris();
  Color = S.CouleurLight;
  CouleurCoche = S.CouleurFoncee;
  CouleurCadre = CouleurInactive = CouleurClick = S.CouleurMoyen1;
  CouleurFondcadre = clBlanc;
  setFocusPolicy(Qt::StrongFocus);
  setFont(VersQFont(Police));
  resize(93, 17);
}

void TQVCustomCBRB::SetChecked(bool AValeur) {
  // A grayed box also has FChecked false, so the state is tested too; otherwise SetChecked(false)
  // could not take it out of gray.
  if (AValeur == FChecked && FState != cbGrayed) return;
  CocherSansNotification(AValeur);
  Changer();
}

void TQVCustomCBRB::CocherSansNotification(bool AValeur) {
  FChecked = AValeur;
  FState = AValeur ? cbChecked : cbUnchecked;
  update();
}

// Unlike SetChecked, this notifies even when the state is the one already held. Gray counts as not
// checked.
void TQVCustomCBRB::SetState(TCheckBoxState AEtat) {
  if (FEnDestruction) return;
  FState = AEtat;
  FChecked = AEtat == cbChecked;
  update();
  Changer();
}

void TQVCustomCBRB::Changer() {
  // FEnLecture silences OnClick only; the change signal is still emitted.
  if (!FEnLecture && OnClick) OnClick(this);
  emit change();
}

void TQVCustomCBRB::SetAutoSize(bool AValeur) {
  FAutoSize = AValeur;
  RetaillerSiPossible();
}

void TQVCustomCBRB::SetWordWrap(bool AValeur) {
  if (AValeur == FWordWrap) return;
  FWordWrap = AValeur;
  RetaillerSiPossible();
}

void TQVCustomCBRB::SetTransparent(bool AValeur) {
  FTransparent = AValeur;
  update();
}

void TQVCustomCBRB::SetCaption(const String& ACaption) {
  FCaption = ACaption;
  RetaillerSiPossible();
  update();
}

void TQVCustomCBRB::SetPolice(const TPolice& APolice) {
  Police = APolice;
  setFont(VersQFont(Police));
  RetaillerSiPossible();
  update();
}

void TQVCustomCBRB::RetaillerSiPossible() {
  // Retailler calls resize, whose resizeEvent comes back here; FEnRetaillage stops that second
  // pass.
  if (FAutoSize && !FConstruction && !FEnLecture && !FEnRetaillage) {
    FEnRetaillage = true;
    Retailler();
    FEnRetaillage = false;
    update();
  }
}

void TQVCustomCBRB::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  RetaillerSiPossible();
}

Integer TQVCustomCBRB::HauteurW() const { return QFontMetrics(font()).height(); }

void TQVCustomCBRB::MesurerTexte(Integer ALargeurDisponible, Integer& AHauteur, Integer& ALargeur) const {
  const QFontMetrics M(font());
  const Integer TH = M.height();
  if (FWordWrap) {
    // With wrapping the width is given back as received and only the height follows the text, at
    // least one line even for an empty caption. The lower limit of 1 keeps the rectangle valid
    // when the control is narrower than its mark.
    ALargeur = ALargeurDisponible;
    const QRect R = M.boundingRect(QRect(0, 0, std::max(1, ALargeurDisponible), HautMax), Qt::TextWordWrap, VersQString(FCaption));
    AHauteur = std::max<Integer>(R.height(), TH);
  } else {
    AHauteur = TH;
    ALargeur = M.horizontalAdvance(VersQString(FCaption));
  }
}

void TQVCustomCBRB::mousePressEvent(QMouseEvent* AEvent) {
  if (AEvent->button() == Qt::LeftButton) {
    FBoutonGauche = true;
    if (isEnabled() && isVisible()) setFocus(Qt::MouseFocusReason);
    update();
  }
  QWidget::mousePressEvent(AEvent);
}

void TQVCustomCBRB::mouseReleaseEvent(QMouseEvent* AEvent) {
  // The click counts only if the press began on this control and the release falls inside it. The
  // flag is cleared before Click, so handlers and repaints no longer see the button as held.
  const bool Etait = FBoutonGauche;
  FBoutonGauche = false;
  update();
  if (AEvent->button() == Qt::LeftButton && Etait && isEnabled() && rect().contains(AEvent->position().toPoint())) Click();
  QWidget::mouseReleaseEvent(AEvent);
}

void TQVCustomCBRB::keyReleaseEvent(QKeyEvent* AEvent) {
  const int K = AEvent->key();
  // Keys act on release. A radio button answers false to ReagitAuClavier, so its keys go on to
  // QWidget.
  if ((K == Qt::Key_Space || K == Qt::Key_Return || K == Qt::Key_Enter) && ReagitAuClavier() && hasFocus() && isEnabled()) {
    update();
    Click();
    return;
  }
  QWidget::keyReleaseEvent(AEvent);
}

void TQVCustomCBRB::changeEvent(QEvent* AEvent) {
  if (AEvent->type() == QEvent::EnabledChange) update();
  if (AEvent->type() == QEvent::FontChange) RetaillerSiPossible();
  QWidget::changeEvent(AEvent);
}

void TQVCustomCBRB::focusInEvent(QFocusEvent* AEvent) {
  update();
  QWidget::focusInEvent(AEvent);
}

void TQVCustomCBRB::focusOutEvent(QFocusEvent* AEvent) {
  if (!FEnDestruction) update();
  QWidget::focusOutEvent(AEvent);
}

void TQVCustomCBRB::DessinerFond(QPainter& ACanvas) {
  if (!FTransparent) ACanvas.fillRect(rect(), VersQColor(Color));
}

void TQVCustomCBRB::DessinerTexte(QPainter& ACanvas, Integer AHauteurTexte, TColor ACouleurInactive) {
  // The text is centred in height, or starts at 1 when it is too tall: a height of 19 and a text
  // of 13 give 3. With a mark of 11 the caption begins at x 17.
  const Integer V = AHauteurTexte < height() ? (height() - AHauteurTexte) / 2 : 1;
  const QRect R(QPoint(int(TailleMarque() + 6), int(V)), QPoint(width() - 6 - 1, height() - 1 - 1));
  ACanvas.setPen(isEnabled() ? VersQColor(Police.Couleur) : VersQColor(ACouleurInactive));
  ACanvas.setFont(font());
  ACanvas.drawText(R, Qt::AlignLeft | Qt::AlignTop | (FWordWrap ? Qt::TextWordWrap : Qt::TextSingleLine) | Qt::TextShowMnemonic,
                   VersQString(FCaption));
}

void TQVCustomCBRB::DessinerFocus(QPainter& ACanvas, Integer AHauteurTexte, Integer ADroite) {
  if (!AfficheFocus()) return;
  // The frame encloses the taller of mark and text. Mark 11 and text 13 give R = 19; in a height
  // of 19 the frame runs from 2 to 17, and in a lower control from 1 to the height less 1.
  const Integer R = std::max(TailleMarque(), AHauteurTexte + 2) + 4;
  Integer Haut, Bas;
  if (height() < R)
    Haut = 1, Bas = height() - 1;
  else
    Haut = (height() - R) / 2 + 2, Bas = (height() + R) / 2 - 2;
  QPen Trait(QColor(0, 0, 0));
  Trait.setStyle(Qt::DotLine);
  ACanvas.setPen(Trait);
  ACanvas.setBrush(Qt::NoBrush);
  // The pen of drawRect adds a pixel on the right and at the bottom, hence the corners taken one
  // short.
  ACanvas.drawRect(QRect(QPoint(0, int(Haut)), QPoint(int(ADroite) - 1, int(Bas) - 1)));
}

// --- Check box

TQVCustomCheckBox::TQVCustomCheckBox(QWidget* AParent) : TQVCustomCBRB(AParent) { FConstruction = false; }

// With AllowGrayed the cycle is unchecked, grayed, checked, unchecked. A box grayed by the program
// still goes to checked when AllowGrayed is off. The enabled test also covers Click called from
// code.
void TQVCustomCheckBox::Basculer() {
  if (!isEnabled()) return;
  switch (FState) {
    case cbUnchecked: SetState(AllowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
  update();
}

// A caption 50 wide gives 50 + 11 + 14 = 75. An empty caption drops 12 of the spacing, leaving a
// width of 13. When wrapping, the sums cancel out, so the width stays and only the height changes.
void TQVCustomCheckBox::Retailler() {
  const Integer SansTexte = FCaption.empty() ? 12 : 0;
  Integer T, A;
  MesurerTexte(width() + SansTexte - LargeurCase - 14, T, A);
  resize(int(A + LargeurCase - SansTexte + 14), int(std::max(HauteurCase, T + 2) + 4));
}

void TQVCustomCheckBox::paintEvent(QPaintEvent*) {
  // A nested paint is dropped, since a widget cannot take a second painter while one is active on
  // it.
  if (FEnPeinture) return;
  FEnPeinture = true;
  QPainter P(this);
  DessinerFond(P);
  const Integer TH = HauteurW();
  // Placed from the height of one line, not of the whole caption, so the box stays beside the
  // first line of wrapped text: a line of 13 gives (13 + 6 - 11) / 2 = 4.
  const Integer Y0 = (TH + 6 - HauteurCase) / 2;
  const Integer SansTexte = FCaption.empty() ? 12 : 0;
  Integer T, A;
  MesurerTexte(width() + SansTexte - LargeurCase - 14, T, A);
  const bool Actif = isEnabled();
  // The box: its frame, then its inside.
  P.setPen(VersQColor(Actif ? CouleurCadre : CouleurInactive));
  P.setBrush(Qt::NoBrush);
  // The one-pixel pen widens the rectangle by one, so a side of 10 draws a box of 11, and the
  // inside is the 9 × 9 left within it.
  P.drawRect(QRect(1, int(Y0), int(LargeurCase) - 1, int(HauteurCase) - 1));
  const QRect Interieur(2, int(Y0) + 1, int(LargeurCase) - 2, int(HauteurCase) - 2);
  if (FBoutonGauche)
    P.fillRect(Interieur, VersQColor(CouleurClick));
  else if (Actif)
    P.fillRect(Interieur, VersQColor(CouleurFondcadre));
  // The mark: filled when checked, hatched when grayed.
  if (FState != cbUnchecked) {
    // With the default sizes the mark starts at x 3 and covers 7 pixels, one clear of the frame on
    // each side.
    const Integer G = (LargeurCase - LargeurCoche) / 2 + 1, H = Y0 + (HauteurCase - HauteurCoche) / 2;
    const TColor Coche = Actif ? CouleurCoche : CouleurInactive;
    if (FState == cbChecked) {
      P.fillRect(QRect(int(G), int(H), int(LargeurCoche), int(HauteurCoche)), VersQColor(Coche));
    } else {
      // The stripes only: the rest of the mark, magenta, is left out.
      TBitmap32 Hachures(LargeurCoche, HauteurCoche, 0xFF00FFu);
      TQVDessinerObjet::DessinerHachures(Hachures, 0, 0, LargeurCoche, HauteurCoche, 3, 1, VersQColor(Coche).rgb() & 0xFFFFFFu);
      const QImage Image = VersQImage(Hachures);
      QPixmap Carte = QPixmap::fromImage(Image);
      Carte.setMask(QBitmap::fromImage(Image.createMaskFromColor(QColor(255, 0, 255).rgb(), Qt::MaskInColor)));
      P.drawPixmap(int(G), int(H), Carte);
    }
  }
  DessinerTexte(P, T, CouleurInactive);
  // The right edge follows the caption, not the control: 50 + 11 + 14 - 5 = 70 even in a much
  // wider box, and it is held back by the width in a narrower one.
  DessinerFocus(P, T, std::min<Integer>(A + LargeurCase + 14 - SansTexte, width()) - 5 + (SansTexte ? 6 : 0));
  FEnPeinture = false;
}

// --- Radio button

TQVCustomRadioButton::TQVCustomRadioButton(QWidget* AParent) : TQVCustomCBRB(AParent) { FConstruction = false; }

void TQVCustomRadioButton::Changer() {
  // A button losing its mark stops here, so it raises neither OnClick nor the signal, and the
  // SetChecked(false) given to the others below cannot loop back.
  if (!FChecked) return;
  setFocusPolicy(Qt::StrongFocus);
  if (QWidget* Parent = parentWidget())
    for (QObject* O : Parent->children())
      if (auto* R = dynamic_cast<TQVCustomRadioButton*>(O); R && R != this && R->GroupeIndex == GroupeIndex) {
        // The others are unchecked before the notification, so a handler finds the group already
        // settled. They also lose their focus policy, which leaves the checked button as the one
        // Tab can reach.
        R->SetChecked(false);
        R->setFocusPolicy(Qt::NoFocus);
      }
  TQVCustomCBRB::Changer();
}

// Clicking a checked button changes nothing and notifies nobody.
void TQVCustomRadioButton::Basculer() {
  if (!FChecked) SetChecked(true);
  update();
}

void TQVCustomRadioButton::Retailler() {
  Integer T, A;
  MesurerTexte(width() - TailleCercle - 12, T, A);
  resize(int(A + TailleCercle + 12), int(std::max(TailleCercle, T + 2) + 4));
}

void TQVCustomRadioButton::paintEvent(QPaintEvent*) {
  QPainter P(this);
  DessinerFond(P);
  const Integer TH = HauteurW();
  const Integer Y0 = (TH + 6 - TailleCercle) / 2;
  Integer T, A;
  MesurerTexte(width() - TailleCercle - 12, T, A);
  const bool Actif = isEnabled();
  P.setRenderHint(QPainter::Antialiasing, false);
  P.setPen(VersQColor(Actif ? CouleurCadre : CouleurInactive));
  if (FBoutonGauche)
    P.setBrush(VersQColor(CouleurClick));
  else if (Actif)
    P.setBrush(VersQColor(CouleurFondcadre));
  else
    P.setBrush(Qt::NoBrush);
  P.drawEllipse(QRect(1, int(Y0), int(TailleCercle) - 1, int(TailleCercle) - 1));
  if (FState == cbChecked) {
    // A point of 5 in a circle of 11 gives D = 3: it covers x 4 to 8 within a circle covering 1 to
    // 11.
    const Integer D = (TailleCercle - TaillePoint) / 2;
    const QColor Coche = VersQColor(Actif ? CouleurCoche : CouleurInactive);
    P.setPen(Coche);
    P.setBrush(Coche);
    P.drawEllipse(QRect(int(D) + 1, int(Y0 + D), int(TaillePoint) - 1, int(TaillePoint) - 1));
  }
  DessinerTexte(P, T, CouleurCadre);
  DessinerFocus(P, T, std::min<Integer>(A + TailleCercle + 12, width()) - 5);
}

// --- Skinned

namespace {
void PrendrePolice(TQVCustomCBRB& AControle, TQVbsSkinData& ASkin, Integer AIndex) {
  // SetPolice measures again, so an automatically sized control may change size when it takes the
  // skin's font.
  AControle.SetPolice(ASkin.GetPolice(AIndex));
}
}  // namespace

void TQVSkinCheckBox::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  const TJeuxCouleurs& J = ASkinData->GetSkinJeuxCouleurs();
  if (!ParentColor) Color = J.CouleurLight;
  CouleurCoche = J.CouleurFoncee;
  CouleurClick = J.CouleurMoyen1;
  if (FSkin.GetUseSkinFont()) PrendrePolice(*this, *ASkinData, 1);
  update();
}

void TQVSkinCheckBox::paintEvent(QPaintEvent* AEvent) {
  // Must come before the base paint, which reads the colours and font at once.
  InitSkinSiNecessaire();
  TQVCustomCheckBox::paintEvent(AEvent);
}

// CouleurClick is not touched here: it keeps the shade given by the base constructor.
void TQVSkinRadioButton::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  const TJeuxCouleurs& J = ASkinData->GetSkinJeuxCouleurs();
  if (!ParentColor) Color = J.CouleurLight;
  CouleurCoche = J.CouleurFoncee;
  if (FSkin.GetUseSkinFont()) PrendrePolice(*this, *ASkinData, 0);
  update();
}

void TQVSkinRadioButton::paintEvent(QPaintEvent* AEvent) {
  InitSkinSiNecessaire();
  TQVCustomRadioButton::paintEvent(AEvent);
}

}  // namespace qv
