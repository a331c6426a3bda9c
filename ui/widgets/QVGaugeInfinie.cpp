/*
 * Animates the row through a chain of pictures. SetImage keeps one element in FImage, Recolorer
 * changes its colour in place, and ReconstruireBande lays the copies side by side in FBande. While
 * the timer runs, Pas draws that strip, or plain squares when there is no picture, into FTrace at
 * FPosition, and paintEvent copies FTrace inside the frame. Demarrer sizes the squares from the
 * widget's height before the first timed step.
 */
#include "ui/widgets/QVGaugeInfinie.h"

#include <QPainter>

#include "ui/controls/UtilitairesCouleur.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/ImagesProgramme.h"

namespace qv {

TQVGaugeInfinie::TQVGaugeInfinie(QWidget* AParent)
    : QWidget(AParent), TControleSkinnableQt(this), FArrondi(this), FArrondiQt(this, FArrondi) {
  FArrondi.SetRayonCourbure(2);
  FArrondi.SetCoinsArrondis(CoinsArrondisTous);
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(false);
  resize(100, 17);
  FMinuterie.setInterval(10);
  QObject::connect(&FMinuterie, &QTimer::timeout, this, [this] { Pas(); });
  // The resource is optional: without it FImage stays null and Pas draws squares. With it,
  // SetImage replaces the height set above.
  if (ExisteGraphiqueRessource(u"ImageJaugeInfinie"))
    SetImage(InitTransparentBitmap(ChargerGraphiqueRessource(u"ImageJaugeInfinie"), CouleurTransparente));
}

void TQVGaugeInfinie::SetStartAuto(bool AValeur) {
  // FStartAuto begins as true, so passing true to a new gauge changes nothing here; showEvent is
  // what starts it.
  if (AValeur == FStartAuto) return;
  FStartAuto = AValeur;
  if (AValeur)
    Demarrer();
  else
    Arreter();
}

void TQVGaugeInfinie::SetCouleur(TColor AValeur) {
  if (AValeur == FCouleur) return;
  FCouleur = AValeur;
  if (FChangeCouleurPicture && !FImage.isNull()) Recolorer();
}

void TQVGaugeInfinie::SetNbImage(Integer AValeur) {
  if (AValeur == FNbImage) return;
  FNbImage = AValeur;
  if (!FBande.isNull()) ReconstruireBande();
}

void TQVGaugeInfinie::SetChangeCouleurPicture(bool AValeur) {
  if (AValeur == FChangeCouleurPicture) return;
  FChangeCouleurPicture = AValeur;
  if (!FImage.isNull()) Recolorer();
}

void TQVGaugeInfinie::SetImage(const QImage& AImage) {
  // 32 bits per pixel let Recolorer read each line as an array of QRgb.
  FImage = AImage.convertToFormat(QImage::Format_RGB32);
  if (FImage.isNull()) {
    FBande = QImage();
    return;
  }
  resize(width(), FImage.height() + 4);
  ReconstruireBande();
}

void TQVGaugeInfinie::ReconstruireBande() {
  if (FImage.isNull()) return;
  // Two pixels separate the elements and none follow the last: three pictures 10 wide give 3 × 12
  // - 2 = 34, with copies at 0, 12 and 24.
  FBande = QImage(int(FNbImage * (FImage.width() + 2) - 2), FImage.height(), QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so the gaps have to be cleared before drawing.
  FBande.fill(Qt::transparent);
  const QImage Transparente = ImageTransparente(FImage, CouleurTransparente);
  QPainter P(&FBande);
  for (Integer I = 0; I < FNbImage; ++I) P.drawImage(int(I * (FImage.width() + 2)), 0, Transparente);
}

void TQVGaugeInfinie::Recolorer() {
  const TColor Dominante = TUtilitairesCouleur::CouleurDominante(DepuisQImage(FImage));
  if (Dominante == FCouleur) return;
  const QRgb Source = VersQColor(Dominante).rgb(), Cible = VersQColor(FCouleur).rgb();
  for (int Y = 0; Y < FImage.height(); ++Y) {
    auto* Ligne = reinterpret_cast<QRgb*>(FImage.scanLine(Y));
    // Only exact matches of the dominant colour change; other shades stay. Both sides get a full
    // alpha byte so that the comparison rests on red, green and blue alone.
    for (int X = 0; X < FImage.width(); ++X)
      if ((Ligne[X] | 0xFF000000u) == (Source | 0xFF000000u)) Ligne[X] = Cible;
  }
  ReconstruireBande();
}

void TQVGaugeInfinie::Demarrer() {
  // Has to come before Depart(), which uses FLargeurCarre: a height of 17 gives squares of 13, so
  // three of them start at 2 - 3 × 15 = -43.
  FLargeurCarre = FHauteurCarre = height() - 4;
  // The first start puts the row just outside the left end; a later one goes on from where the
  // stop left it.
  if (FPremierDepart) FPosition = Depart();
  FPremierDepart = false;
  FMinuterie.start();
}

void TQVGaugeInfinie::Arreter() {
  FMinuterie.stop();
  FPosition = 2;
  FTrace = QImage();
  update();
}

void TQVGaugeInfinie::Pas() {
  FThreadDernierPas = std::this_thread::get_id();
  ++FPosition;
  // At least one pixel each way, because a painter cannot open on a null image.
  const int L = std::max(width() - 4, 1), H = int(std::max<Integer>(FHauteurCarre, 1));
  FTrace = QImage(L, H, QImage::Format_RGB32);
  FTrace.fill(VersQColor(CouleurFond));
  {
    // The inner block closes this painter before repaint() runs paintEvent, which reads FTrace at
    // once.
    QPainter P(&FTrace);
    P.setPen(Qt::NoPen);
    if (FImage.isNull()) {
      P.setRenderHint(QPainter::Antialiasing, false);
      P.setBrush(VersQColor(FCouleur));
      for (Integer I = 0; I < FNbImage; ++I) {
        const int X = int(I * FLargeurCarre + 2 * I + FPosition);
        // The square spans [X, X + FLargeurCarre + 1) by [0, FHauteurCarre + 1), corners of 5 × 5.
        P.drawRoundedRect(QRect(X, 0, int(FLargeurCarre) + 1, int(FHauteurCarre) + 1), 2.5, 2.5);
      }
    } else if (!FBande.isNull()) {
      P.drawImage(int(FPosition), 0, FBande);
    }
  }
  // Kept before the wrap below, which may already have moved FPosition back to the left. At a
  // width of 100 the row is still drawn at 98, and only the next step starts again.
  FPositionDessinee = FPosition;
  if (FPosition >= width() - 2) FPosition = Depart();
  repaint();
}

void TQVGaugeInfinie::paintEvent(QPaintEvent*) {
  QPainter P(this);
  FArrondiQt.Decouper(P);
  const QColor Trait = VersQColor(JeuCouleursSouris().CouleurMoyen2);
  P.setPen(Trait);
  P.setBrush(VersQColor(CouleurFond));
  P.drawRect(rect().adjusted(0, 0, -1, -1));
  const int W = width(), H = height();
  for (QPoint Coin : {QPoint(1, 1), QPoint(1, H - 2), QPoint(W - 2, 1), QPoint(W - 2, H - 2)}) P.drawPoint(Coin);
  if (!FTrace.isNull() && EnMarche()) P.drawImage(2, 2, FTrace);
  FArrondiQt.AppliquerArrondis(true, P, true);
}

void TQVGaugeInfinie::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  FArrondi.SetMAJRegion(true);
}

void TQVGaugeInfinie::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  // Hiding does not stop the timer, so a gauge shown again may still be running and is then left
  // alone.
  if (FStartAuto && !EnMarche()) Demarrer();
}

}  // namespace qv
