// The bevelled panel's frames, fill and caption, and its enabled state handed to its children.
#include "ui/widgets/KrTPanel.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

namespace qv {

// Qt does not erase a widget with WA_OpaquePaintEvent before painting, so the fill comes from
// Peindre. CadreChange runs here because the default raised bevel already needs margins of 1.
TKrTCustomPanel::TKrTCustomPanel(QWidget* AParent) : QWidget(AParent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(185, 41);
  CadreChange();
}

void TKrTCustomPanel::SetAlignment(TAlignment AValeur) {
  FAlignment = AValeur;
  update();
}
void TKrTCustomPanel::SetBevelInner(TBevelCut AValeur) {
  FBevelInner = AValeur;
  CadreChange();
}
void TKrTCustomPanel::SetBevelOuter(TBevelCut AValeur) {
  FBevelOuter = AValeur;
  CadreChange();
}
void TKrTCustomPanel::SetBevelWidth(int AValeur) {
  // A bevel is turned off with bvNone, not with a width of 0.
  FBevelWidth = std::max(1, AValeur);
  CadreChange();
}
void TKrTCustomPanel::SetBorderWidth(int AValeur) {
  FBorderWidth = std::max(0, AValeur);
  CadreChange();
}
void TKrTCustomPanel::SetBorderStyle(TBorderStylePanel AValeur) {
  FBorderStyle = AValeur;
  CadreChange();
}
void TKrTCustomPanel::SetCouleur(int AIndex, TColor ACouleur) {
  // AIndex is not checked: the header's setters pass 0 to 5. A colour leaves the frame's width
  // alone, so a repaint is enough.
  FCouleurs[AIndex] = ACouleur;
  update();
}
void TKrTCustomPanel::SetCaption(const QString& ACaption) {
  FCaption = ACaption;
  update();
}

void TKrTCustomPanel::CadreChange() {
  // bvSpace counts like a drawn bevel. With both bevels on, a bevel width of 2, a band of 3 and
  // the single border, the frame is 3 + 4 + 1 = 8.
  const int Biseaux = (FBevelOuter != bvNone ? FBevelWidth : 0) + (FBevelInner != bvNone ? FBevelWidth : 0);
  const int Bord = FBorderStyle == bsPanelSingle ? 1 : 0;
  FLargeurCadre = FBorderWidth + Biseaux + Bord;
  // The single border lies outside the client area the children are laid out in.
  const int M = FBorderWidth + Biseaux + Bord;
  setContentsMargins(M, M, M, M);
  update();
}

void TKrTCustomPanel::resizeEvent(QResizeEvent* AEvent) {
  // The widget already has its new size when OnPreResize runs; "pre" refers to the base class's
  // handling.
  if (OnPreResize) OnPreResize(this);
  QWidget::resizeEvent(AEvent);
  if (OnPostResize) OnPostResize(this);
}

void TKrTCustomPanel::changeEvent(QEvent* AEvent) {
  if (AEvent->type() == QEvent::EnabledChange) {
    // Every child takes the panel's state, one disabled on its own too.
    for (QObject* O : children())
      if (auto* W = qobject_cast<QWidget*>(O); W && !W->isWindow()) W->setEnabled(isEnabled());
    update();
  }
  QWidget::changeEvent(AEvent);
}

void Cadre3D(QPainter& P, QRect& R, const QColor& AHaut, const QColor& ABas, int AEpaisseur) {
  // Each turn draws a one-pixel ring and narrows R, so the caller gets back the inner rectangle
  // and can draw the next frame in it. A rectangle used up early ends the loop.
  for (int I = 0; I < AEpaisseur && R.width() > 0 && R.height() > 0; ++I) {
    const int G = R.left(), H = R.top(), D = R.right(), B = R.bottom();
    P.fillRect(QRect(G, H, D - G, 1), AHaut);      // top, the top-right corner apart
    P.fillRect(QRect(G, H, 1, B - H), AHaut);      // left, the bottom-left corner apart
    P.fillRect(QRect(D, H, 1, B - H + 1), ABas);   // right
    P.fillRect(QRect(G, B, D - G + 1, 1), ABas);   // bottom
    R.adjust(1, 1, -1, -1);
  }
}

void TKrTCustomPanel::paintEvent(QPaintEvent*) {
  QPainter P(this);
  Peindre(P);
}

void TKrTCustomPanel::Peindre(QPainter& P) {
  // R shrinks from step to step: border, outer bevel, band, inner bevel, fill. The widths taken
  // must add up to those of CadreChange, or the children's margins no longer match the drawn
  // frame.
  QRect R = rect();
  if (FBorderStyle == bsPanelSingle) Cadre3D(P, R, Qt::black, Qt::black, 1);
  auto Biseau = [&](TBevelCut ACoupe, TColor ALumiere, TColor AOmbre) {
    if (ACoupe == bvNone) return;
    const QColor L = VersQColorSysteme(ALumiere), O = VersQColorSysteme(AOmbre);
    if (ACoupe == bvLowered)
      Cadre3D(P, R, O, L, FBevelWidth);
    else if (ACoupe == bvRaised)
      Cadre3D(P, R, L, O, FBevelWidth);
    else
      R.adjust(FBevelWidth, FBevelWidth, -FBevelWidth, -FBevelWidth);
  };
  Biseau(FBevelOuter, FCouleurs[2], FCouleurs[3]);
  const QColor Fond = VersQColorSysteme(FCouleurs[5]);
  // The band keeps the normal colour while the panel is disabled; DisabledColor reaches the inner
  // fill alone.
  Cadre3D(P, R, Fond, Fond, FBorderWidth);
  Biseau(FBevelInner, FCouleurs[0], FCouleurs[1]);
  // clNone as the disabled colour means no change of fill.
  const bool Gris = !isEnabled() && FCouleurs[4] != clNone;
  P.fillRect(R, Gris ? VersQColorSysteme(FCouleurs[4]) : Fond);
  if (FCaption.isEmpty()) return;
  P.setFont(font());
  P.setBrush(Qt::NoBrush);
  P.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  const int H = QFontMetrics(font()).height();
  // The Windows rectangle's bottom is one past its last row.
  const int Haut = R.top(), Bas = R.bottom() + 1;
  QRect Boite = R;
  bool Centree = false;
  if (H < Haut + Bas) {
    Boite.setTop((Haut + Bas - H) / 2);
    Boite.setHeight(H);
    Centree = true;
  }
  // The cut comes before the doubling, so doubled ampersands do not use up the 255 characters.
  // TextShowMnemonic draws "&&" as one ampersand.
  QString Texte = FCaption.left(255);
  if (AfficherEsperluettes) Texte.replace(QStringLiteral("&"), QStringLiteral("&&"));
  int Drapeaux = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextExpandTabs;
  Drapeaux |= FAlignment == taLeftJustify ? Qt::AlignLeft : FAlignment == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
  // A line taller than the rectangle starts at its top.
  Drapeaux |= Centree || H <= Boite.height() ? Qt::AlignVCenter : Qt::AlignTop;
  P.drawText(Boite, Drapeaux, Texte);
}

}  // namespace qv
