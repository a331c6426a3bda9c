/*
 * Draws a button from a strip of six equal pictures, one per state. SetImage keeps the strip and
 * sizes the widget to one cell; state changes call Dessiner, which copies the current cell and the
 * caption into FImageEtat, and paintEvent shows that cached picture. A non-zero GroupIndex links
 * buttons under the same parent, where pushing one in releases the others.
 */
#include "ui/widgets/QVFlatBoutonImage.h"

#include <QMouseEvent>
#include <QBitmap>
#include <QPainter>
#include <QPixmap>

#include "ui/controls/GestionSkin.h"
#include "ui/widgets/AffichageQt.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/ImagesProgramme.h"

namespace qv {

TQVFlatBoutonImage::TQVFlatBoutonImage(QWidget* AParent) : QWidget(AParent), TControleQt(this) {
  resize(20, 20);
  setAttribute(Qt::WA_Hover);
}

// The order of the tests is the priority. A disabled button gives 1 whatever else is set, a
// pushed-in one 3 or 5 with the mouse over it, a held one 2, and hovering, 4, counts only when
// none of these applies.
Integer TQVFlatBoutonImage::IndexEtat(bool AActif, bool AEnfonce, bool APresse, bool ASourisDedans) {
  if (!AActif) return 1;
  if (AEnfonce) return ASourisDedans ? 5 : 3;
  if (APresse) return 2;
  return ASourisDedans ? 4 : 0;
}

Integer TQVFlatBoutonImage::IndexEtatCourant() const { return IndexEtat(isEnabled(), FEnfonce, FPresse, FSourisDedans); }

void TQVFlatBoutonImage::SetImage(const QImage& AImage) {
  // A null image empties the button, which then paints nothing but keeps its size.
  if (AImage.isNull()) {
    FBande = QImage();
    FImageEtat = QImage();
    update();
    return;
  }
  // The strip is converted only here, so FTransparent and FTransparentColor need their values
  // before the image is set.
  FBande = FTransparent && AImage.hasAlphaChannel() ? InitTransparentBitmap(AImage, FTransparentColor)
                                                     : AImage.convertToFormat(QImage::Format_RGB32);
  // A strip of 120 by 20 gives a button of 20 by 20.
  resize(FBande.width() / 6, FBande.height());
  FImageEtat = QImage();
  Dessiner();
}

void TQVFlatBoutonImage::ChargerImagePng(const String& ANom) { SetImage(ChargerGraphiqueRessource(ANom)); }

// Repeats a single picture six times, so that every state index finds the same one. The skin's
// picture comes first, the program's own is the fallback.
void TQVFlatBoutonImage::ChargerImageSkinSixEtats(const String& ANom) {
  QImage Image;
  if (const TRef<IGestionSkin> Gestion = GetGestionSkin())
    if (TBitmap32* Skin = Gestion->GetImage(ANom, 1)) Image = VersQImage(*Skin);
  if (Image.isNull()) Image = ChargerGraphiqueRessource(ANom);
  QImage Bande(Image.width() * 6, Image.height(), QImage::Format_ARGB32);
  Bande.fill(Qt::transparent);
  {
    QPainter P(&Bande);
    for (int I = 0; I < 6; ++I) P.drawImage(I * Image.width(), 0, Image);
  }
  SetImage(Bande);
}

// The cell is found from the widget's width, which must therefore remain the one SetImage gave: at
// width 20, index 4 reads from x = 80.
void TQVFlatBoutonImage::Dessiner() {
  if (FBande.isNull()) return;
  const Integer Index = IndexEtatCourant();
  const int L = width(), H = height();
  if (FImageEtat.size() != QSize(L, H)) FImageEtat = QImage(L, H, QImage::Format_RGB32);
  // Pixels that the cell does not cover take the transparent colour, so paintEvent masks them out.
  FImageEtat.fill(VersQColor(FTransparentColor));
  {
    QPainter P(&FImageEtat);
    P.drawImage(QPoint(0, 0), FBande, QRect(int(Index) * L, 0, L, FBande.height()));
    if (!FCaption.empty()) {
      P.setFont(VersQFont(Police));
      P.setPen(VersQColor(Police.Couleur));
      const QRect R = RectangleCaption.isEmpty() ? QRect(0, 0, L, H) : RectangleCaption;
      AfficherChaineDansCanvas(P, R, VersQString(FCaption), Qt::AlignCenter);
    }
  }
  // Hint is left as it was set unless one of the two state hints has a text.
  if (!HintEnfonce.empty() || !HintRelache.empty()) Hint = FEnfonce ? HintEnfonce : HintRelache;
  update();
}

const QImage& TQVFlatBoutonImage::ImageEtat() {
  // Setters that merely drop the cached picture rely on this redraw at the next paint.
  if (FImageEtat.isNull()) Dessiner();
  return FImageEtat;
}

void TQVFlatBoutonImage::paintEvent(QPaintEvent*) {
  if (FBande.isNull()) return;
  const QImage& Image = ImageEtat();
  QPainter P(this);
  if (!FTransparent) {
    P.drawImage(0, 0, Image);
    return;
  }
  QPixmap Carte = QPixmap::fromImage(Image);
  // The mask has one bit per pixel and needs an exact match, so a shade close to the transparent
  // colour stays opaque.
  Carte.setMask(QBitmap::fromImage(Image.createMaskFromColor(VersQColor(FTransparentColor).rgb(), Qt::MaskInColor)));
  P.drawPixmap(0, 0, Carte);
}

// Staying in requires a group: with GroupIndex at 0, a request to push in releases the button like
// a request to let go.
void TQVFlatBoutonImage::SetEnfonce(bool AEnfonce) {
  if (AEnfonce && GroupIndex != 0) {
    if (FEnfonce) return;
    FEnfonce = true;
    Dessiner();
    NotifierGroupe();
  } else if (FEnfonce) {
    FEnfonce = false;
    Dessiner();
  }
}

void TQVFlatBoutonImage::SetAllowAllUp(bool AValeur) {
  if (AValeur == FAllowAllUp) return;
  FAllowAllUp = AValeur;
  // Passes the new value on to the group through SurGroupe.
  NotifierGroupe();
}

void TQVFlatBoutonImage::SetTransparentColor(TColor ACouleur) {
  FTransparentColor = ACouleur;
  FImageEtat = QImage();
  update();
}

void TQVFlatBoutonImage::SetTransparent(bool AValeur) {
  if (AValeur == FTransparent) return;
  FTransparent = AValeur;
  FImageEtat = QImage();
  update();
}

void TQVFlatBoutonImage::SetCaption(const String& ACaption) {
  if (ACaption == FCaption) return;
  FCaption = ACaption;
  Dessiner();
}

void TQVFlatBoutonImage::enterEvent(QEnterEvent*) {
  FSourisDedans = true;
  Dessiner();
  if (OnMouseEnter) OnMouseEnter(this);
}

void TQVFlatBoutonImage::leaveEvent(QEvent*) {
  FSourisDedans = false;
  Dessiner();
  if (OnMouseLeave) OnMouseLeave(this);
}

void TQVFlatBoutonImage::mousePressEvent(QMouseEvent* AEvent) {
  if (AEvent->button() == Qt::LeftButton && isEnabled() && !FEnfonce) {
    FPresse = true;
    // With the hover flag cleared, the button falls back to picture 0 or 3 after the release, not
    // to the hovered one, until the mouse enters again.
    FSourisDedans = false;
    Dessiner();
    FCapture = true;
  }
  if (OnMouseDown) OnMouseDown(this, AEvent->button(), AEvent->position().toPoint());
}

void TQVFlatBoutonImage::mouseReleaseEvent(QMouseEvent* AEvent) {
  const bool Dedans = rect().contains(AEvent->position().toPoint());
  if (FCapture) {
    FCapture = false;
    FPresse = false;
    Dessiner();
  }
  // Independent of FCapture, so a button already pushed in, which mousePressEvent does not
  // capture, can still be clicked out. Releasing outside cancels the click.
  if (AEvent->button() == Qt::LeftButton && isEnabled() && Dedans) Click();
}

void TQVFlatBoutonImage::changeEvent(QEvent* AEvent) {
  if (AEvent->type() == QEvent::EnabledChange) Dessiner();
  QWidget::changeEvent(AEvent);
}

// Outside a group the button never stays in. In a group a first click pushes it in, and a second
// lets it out only if FAllowAllUp is set.
void TQVFlatBoutonImage::Click() {
  if (GroupIndex == 0)
    FEnfonce = false;
  else if (!FEnfonce)
    FEnfonce = true;
  else if (FAllowAllUp)
    FEnfonce = false;
  Dessiner();
  // The siblings are updated before OnClick and the signal, so handlers see the group in its final
  // state.
  NotifierGroupe();
  if (OnClick) OnClick(this);
  emit clique();
}

// Only direct children of the same parent are reached; a button without a parent has no group.
void TQVFlatBoutonImage::NotifierGroupe() {
  if (GroupIndex == 0 || !parentWidget()) return;
  for (QObject* O : parentWidget()->children())
    if (auto* B = dynamic_cast<TQVFlatBoutonImage*>(O); B && B != this) B->SurGroupe(*this);
}

void TQVFlatBoutonImage::SurGroupe(TQVFlatBoutonImage& AEmetteur) {
  if (AEmetteur.GroupIndex != GroupIndex) return;
  if (FEnfonce && AEmetteur.FEnfonce) {
    FEnfonce = false;
    Dessiner();
  }
  // Assigned directly, not through SetAllowAllUp, which would notify the group again from every
  // receiver.
  FAllowAllUp = AEmetteur.FAllowAllUp;
}

}  // namespace qv
