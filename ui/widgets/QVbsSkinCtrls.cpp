/*
 * Paints the gauge and the disabled skinned scroll bar by hand, and gives the edit panel and the
 * slider their font or colours. Both paints look up the skin before they read anything from it.
 * The gauge's two setters share one picture copy and one colour: they recolour the copy in place,
 * and the paint only stretches the result over the chunk.
 */
#include "ui/widgets/QVbsSkinCtrls.h"

#include <QPainter>

#include "ui/controls/UtilitairesCouleur.h"
#include "ui/widgets/ConversionsQt.h"

namespace qv {

void TQVbsSkinScrollBar::paintEvent(QPaintEvent* AEvent) {
  InitSkinSiNecessaire();
  TQVbsSkinData* S = SkinData();
  // Qt's paint is called directly, past the template's, since the skin lookup has just been done.
  if (isEnabled() || !S || S->GetSkinJeuxCouleurs().EstVide()) {
    QScrollBar::paintEvent(AEvent);
    return;
  }
  const TJeuxCouleurs& J = S->GetSkinJeuxCouleurs();
  QPainter P(this);
  const QRect R = rect();
  P.fillRect(R, VersQColor(J.CouleurLight));
  P.setPen(VersQColor(J.CouleurMoyen1));
  P.drawRect(R.adjusted(0, 0, -1, -1));
}

TQVbsSkinGauge::TQVbsSkinGauge(QWidget* AParent) : TQVbsSkinnable<QProgressBar>(AParent) { setTextVisible(false); }

bool TQVbsSkinGauge::SkinPresent() {
  TQVbsSkinData* S = SkinData();
  return S && !S->GetSkinJeuxCouleurs().EstVide();
}

namespace {
// Only exact matches on the low 24 bits change. Each pixel keeps its alpha, and neighbouring
// shades stay as they are.
void Recolorer(TBitmap32& AImage, TColor ADe, TColor AVers) {
  const Cardinal De = TUtilitairesCouleur::GetRGB(ADe).Pixel(), Vers = TUtilitairesCouleur::GetRGB(AVers).Pixel();
  for (Cardinal& P : AImage.Pixels)
    if ((P & 0xFFFFFF) == De) P = (P & 0xFF000000) | Vers;
}
}  // namespace

void TQVbsSkinGauge::SetImageProgression(const TBitmap32& AImage) {
  FCopie = AImage;
  if (FCopie.Pixels.empty()) return;
  const TColor Reference = TUtilitairesCouleur::CouleurDominante(FCopie);
  if (FQVCouleur != Reference && SkinPresent()) Recolorer(FCopie, Reference, FQVCouleur);
  update();
}

void TQVbsSkinGauge::SetQVCouleur(TColor AValeur) {
  if (AValeur == FQVCouleur) return;
  // The former colour is the one searched for, so the copy is recoloured before FQVCouleur is
  // overwritten.
  if (!FCopie.Pixels.empty() && SkinPresent()) Recolorer(FCopie, FQVCouleur, AValeur);
  FQVCouleur = AValeur;
  update();
}

void TQVbsSkinGauge::paintEvent(QPaintEvent*) {
  InitSkinSiNecessaire();
  QPainter P(this);
  const QRect R = rect();
  P.fillRect(R, palette().color(QPalette::Base));
  P.setPen(palette().color(QPalette::Mid));
  P.drawRect(R.adjusted(0, 0, -1, -1));
  const int Etendue = maximum() - minimum();
  // An empty range shows the framed background alone and spares the division below a zero divisor.
  if (Etendue <= 0) return;
  // The product is taken in 64 bits. A gauge 102 pixels wide at 50 in a range of 0 to 200 gives
  // 100 * 50 / 200 = 25 pixels inside the frame.
  const int L = int((long long)(R.width() - 2) * (value() - minimum()) / Etendue);
  const QRect Morceau(1, 1, L, R.height() - 2);
  if (!FCopie.Pixels.empty())
    P.drawImage(Morceau, VersQImage(FCopie));
  else
    P.fillRect(Morceau, VersQColor(FQVCouleur));
}

TQVbsSkinPanelEdit::TQVbsSkinPanelEdit(QWidget* AParent) : TQVbsSkinPanel(AParent) {
  QFont F(QStringLiteral("Arial"));
  F.setPointSize(8);
  F.setBold(true);
  setFont(F);
  QPalette Pal = palette();
  Pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(Pal);
}

void TQVbsSkinPanelEdit::GetRectangleEdition(Integer, QRect& ARect) { ARect = contentsRect().adjusted(2, 1, -2, -1); }

TQVbsSkinSlider::TQVbsSkinSlider(QWidget* AParent) : TQVbsSkinnable<QSlider>(AParent) { setOrientation(Qt::Horizontal); }

void TQVbsSkinSlider::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  TControleSkinnableQt::SurInitialiseSkinData(ASkinData);
  if (!ASkinData) return;
  QPalette P = palette();
  P.setColor(QPalette::Window, VersQColor(ASkinData->GetSkinJeuxCouleurs().CouleurLight));
  setPalette(P);
  // Qt fills the widget with its Window colour when this is on.
  setAutoFillBackground(true);
}

}  // namespace qv
