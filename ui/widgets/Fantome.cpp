/*
 * Shows a small floating caption, either as a plain label or as a balloon with an optional tail.
 * PlacerFantome gathers the screen, font and style, lets CalculerPlacement compute the rectangle
 * without touching the widget, then applies it and asks for a repaint. Painting has the last word
 * on size: with the tail option it measures the caption, resizes the window, and only then draws.
 * RegionAFaire links these steps, since placing or resizing raises it and the next balloon
 * painting rebuilds the window's mask.
 */
#include "ui/widgets/Fantome.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

#include "ui/widgets/TexteQt.h"

namespace qv {

namespace {
constexpr int cFormatMesure = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

QPainterPath RectangleArrondi(int X1, int Y1, int X2, int Y2, int ADiametre) {
  QPainterPath P;
  P.addRoundedRect(QRectF(X1, Y1, X2 - X1, Y2 - Y1), ADiametre / 2.0, ADiametre / 2.0);
  return P;
}

QPainterPath Triangle(QPoint A, QPoint B, QPoint C) {
  QPainterPath P;
  P.addPolygon(QPolygonF(QPolygon({A, B, C})));
  P.closeSubpath();
  return P;
}

// The balloon's outline: the rounded body with its tail.
QPainterPath CheminBulle(int W, int H, bool AAvecPointe, bool APointeADroite) {
  // With W = 132, H = 23 and the tail on the right, the body covers 128 by 19 and the tail joins
  // (127, 10), (132, 23) and (119, 18). The triangle overlaps the body, so the union leaves no
  // line between them when the outline is drawn.
  const int D = TFantome::DiametreCoins(W, H);
  if (!AAvecPointe) return RectangleArrondi(0, 0, W + 1, H + 1, D);
  if (APointeADroite)
    return RectangleArrondi(0, 0, W - 4, H - 4, D).united(Triangle({W - 5, H - 13}, {W, H}, {W - 13, H - 5}));
  return RectangleArrondi(5, 0, W + 1, H - 4, D).united(Triangle({5, H - 13}, {0, H}, {13, H - 5}));
}
}  // namespace

TFantome::TFantome(QWidget* AParent)
    : QWidget(AParent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  // With the focus policy below, keeps the window from taking activation or the keyboard from the
  // one in use when it appears.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  resize(132, 23);
  QFont F = font();
  F.setPixelSize(13);
  setFont(F);
}

void TFantome::SetCaption(const QString& ACaption) {
  FCaption = ACaption;
  setWindowTitle(ACaption);
  update();
}

void TFantome::SetCouleur(const QColor& ACouleur) {
  FCouleur = ACouleur;
  update();
}

void TFantome::SetCouleurTexte(const QColor& ACouleur) {
  FCouleurTexte = ACouleur;
  update();
}

int TFantome::DiametreCoins(int ALargeur, int AHauteur) {
  // The diameter never exceeds the shorter side: 132 by 12 gives 12.
  return (ALargeur < 16 || AHauteur < 16) ? std::min(ALargeur, AHauteur) : 16;
}

QRegion TFantome::RegionBulle(int W, int H, bool AAvecPointe, bool APointeADroite) {
  return QRegion(CheminBulle(W, H, AAvecPointe, APointeADroite).toFillPolygon().toPolygon());
}

// The caption wraps at the window's present width, at least 1 pixel, so the result depends on the
// size set before. The rectangle is brought back to the origin for paintEvent to shift.
QRect TFantome::MesurerTexte() const {
  // Measured from the top: the vertical centring applies to the drawing only.
  const QRect M = QFontMetrics(font()).boundingRect(QRect(0, 0, std::max(1, width()), 1 << 20),
                                                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, FCaption);
  return QRect(0, 0, M.width(), M.height());
}

void TFantome::Redimensionner(int ALargeur, int AHauteur) {
  // Called while painting, where a geometry change brings another paint: stopping at an equal size
  // ends that cycle.
  if (ALargeur == width() && AHauteur == height()) return;
  QRect G = geometry();
  const int Droite = G.left() + G.width(), Bas = G.top() + G.height();
  G.setSize({ALargeur, AHauteur});
  // The edge on the tail's side stays put: a window at 100, 132 wide, ends at 232; narrowed to 80
  // it moves to 152 and still ends at 232.
  if (PointeADroite) G.moveLeft(Droite - ALargeur);
  if (AuDessus) G.moveTop(Bas - AHauteur);
  setGeometry(G);
}

void TFantome::paintEvent(QPaintEvent*) {
  QPainter P(this);
  P.setFont(font());
  P.fillRect(rect(), FCouleur);
  P.setPen(FCouleurTexte);
  P.setBrush(FCouleur);
  auto TexteCentre = [&] {
    int Format = DT_VCENTER | DT_SINGLELINE;
    // Centring needs 2 pixels to spare: a 131-pixel caption in a 132-pixel window is not centred.
    if (width() >= QFontMetrics(font()).horizontalAdvance(FCaption) + 2) Format |= DT_CENTER;
    EcrireTexteDansRectangle(P, rect(), FCaption, Format);
  };
  if (StyleBulle) {
    if (AvecPointe) {
      const QRect M = MesurerTexte();
      Redimensionner(M.width() + 6 + 21, M.height() + 9);
      // A left tail pushes the body 5 pixels to the right, hence 16 instead of 11.
      P.drawText(M.translated(PointeADroite ? 11 : 16, 1), cFormatMesure, FCaption);
    } else {
      TexteCentre();
    }
    // Must follow the resizing, whose resize event raises the flag again: the mask is then cut for
    // the final size.
    if (RegionAFaire) {
      RegionAFaire = false;
      setMask(RegionBulle(width(), height(), AvecPointe, PointeADroite));
    }
    P.setPen(Qt::black);
    P.setBrush(Qt::NoBrush);
    // One pixel less each way puts the tip of the tail on the window's last pixel, where it can
    // still be seen.
    P.drawPath(CheminBulle(width() - 1, height() - 1, AvecPointe, PointeADroite));
    return;
  }
  if (AvecPointe) {
    const QRect M = MesurerTexte();
    Redimensionner(M.width() + 6, M.height() + 4);
    const QRect Texte = M.translated(3, 1);
    P.drawText(Texte, cFormatMesure, FCaption);
    P.setBrush(Qt::NoBrush);
    P.drawRect(Texte.adjusted(0, 0, -1, -1));
  } else {
    TexteCentre();
  }
}

void TFantome::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  if (StyleBulle) RegionAFaire = true;
}

// Right and bottom are exclusive edges here, left plus width, unlike QRect::right(). The first
// choice of position uses the old width; the width is then recomputed from the caption, and
// AGarderDansEcran corrects the position with the new one.
TFantome::TPlacement TFantome::CalculerPlacement(const QRect& AEcran, QPoint APoint, QSize ATaille, bool AStyleBulle,
                                                 bool AAvecPointe, bool AGarderDansEcran, const QString& ACaption,
                                                 const std::function<int(const QString&)>& AMesure) {
  TPlacement R;
  const int Gauche = AEcran.left(), Haut = AEcran.top();
  const int Droite = AEcran.left() + AEcran.width(), Bas = AEcran.top() + AEcran.height();
  int X, Y, W = ATaille.width();
  const int H = ATaille.height();
  if (AStyleBulle) {
    if (AAvecPointe) APoint.ry() += 5;
    if (APoint.x() < Gauche)
      X = Gauche + 3;
    else if (APoint.x() <= Droite - W - 3 || AGarderDansEcran)
      X = APoint.x();
    else
      X = Droite - W - 3;
    if (APoint.y() < Haut)
      Y = Haut + 3;
    else if (APoint.y() + H > Bas)
      Y = Bas - H - 3;
    else
      Y = APoint.y();
    int Large = 0;
    for (const QString& Ligne : ACaption.split(QStringLiteral("\r\n"))) Large = std::max(Large, AMesure(Ligne));
    W = Large + 26;
    if (AGarderDansEcran) {
      // The balloon flips about the point: on a screen 1920 wide, a point at 1900 and a 100-pixel
      // caption give W = 126, past 1917, so X becomes 1774 and the right edge falls on 1900.
      R.PointeADroite = X + W > Droite - 3;
      if (R.PointeADroite) X -= W;
      X = std::max(X, Gauche + 3);
      if (Y + H > Bas - 3) Y = Bas - 3 - H;
      Y = std::max(Y, Haut + 3);
    }
  } else {
    if (APoint.x() < Gauche)
      X = Gauche + 3;
    else if (APoint.x() + 3 + W > Droite)
      X = AEcran.width() - W - 3;
    else
      X = APoint.x() + 3;
    if (APoint.y() < Haut)
      Y = Haut + 3;
    else if (APoint.y() + 3 + H > Bas)
      Y = AEcran.height() - H - 3;
    else
      Y = APoint.y() + 3;
    W = AMesure(ACaption) + 10;
    if (AGarderDansEcran) {
      // std::clamp requires an upper limit no lower than the lower one. For a label 900 wide on an
      // 800-wide screen at 0, the inner maximum raises -103 to 3, and the label starts at 3.
      X = std::clamp(X, Gauche + 3, std::max(Gauche + 3, Droite - 3 - W));
      Y = std::clamp(Y, Haut + 3, std::max(Haut + 3, Bas - 3 - H));
    }
  }
  R.Rect = QRect(X, Y, W, H);
  return R;
}

void TFantome::PlacerFantome(const QPoint& APoint, bool AGarderDansEcran) {
  QRect Ecran;
  // A balloon is kept to the screen under its point, a plain label to the whole virtual desktop.
  if (StyleBulle) {
    const QScreen* S = QGuiApplication::screenAt(APoint);
    if (!S) S = QGuiApplication::primaryScreen();
    Ecran = S ? S->geometry() : QRect(0, 0, 1024, 768);
  } else {
    const QScreen* S = QGuiApplication::primaryScreen();
    Ecran = S ? S->virtualGeometry() : QRect(0, 0, 1024, 768);
  }
  const QFontMetrics M(font());
  const TPlacement P = CalculerPlacement(Ecran, APoint, size(), StyleBulle, AvecPointe, AGarderDansEcran, FCaption,
                                         [&](const QString& T) { return M.horizontalAdvance(T); });
  if (StyleBulle) PointeADroite = P.PointeADroite;
  setGeometry(P.Rect);
  // Set even if the size is unchanged: no resize event comes then, yet the tail may have changed
  // sides.
  RegionAFaire = true;
  update();
}

void TFantome::PlacerFantomeLigne(const QPoint& APointEcran, const QPoint& APointClient, int ALargeurListe,
                                  int AHauteurListe) {
  PlacerFantome(APointEcran, false);
  // The colours tell whether the point is over the list: yellow inside, red outside. The test uses
  // client coordinates, the placing screen ones; a point at exactly the width or height is already
  // outside.
  if (QRect(0, 0, ALargeurListe, AHauteurListe).contains(APointClient)) {
    SetCouleur(Qt::yellow);
    SetCouleurTexte(Qt::black);
  } else {
    SetCouleur(Qt::red);
    SetCouleurTexte(Qt::white);
  }
}

// The caller's pointer is cleared, so a second call does nothing. The deletion is immediate, so
// this must not run from within the window's own event handlers.
void LibererFantome(TFantome*& AFantome) {
  if (!AFantome) return;
  AFantome->hide();
  delete AFantome;
  AFantome = nullptr;
}

}  // namespace qv
