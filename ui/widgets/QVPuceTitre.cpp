#include "ui/widgets/QVPuceTitre.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/controls/QVbsSkinData.h"
#include "ui/widgets/ImagesProgramme.h"

namespace qv {

TQVCustomPuceTitre::TQVCustomPuceTitre(QWidget* AParent)
    : QWidget(AParent), FCouleurTrait(JeuCouleursSouris().CouleurMoyen1) {
  QFont F(QStringLiteral("Arial"));
  F.setPointSize(8);
  setFont(F);
  QPalette P = palette();
  P.setColor(QPalette::WindowText, Qt::black);
  setPalette(P);
}

void TQVCustomPuceTitre::SetVertAutoSize(bool AValeur) {
  FVertAutoSize = AValeur;
  update();
}
void TQVCustomPuceTitre::SetCouleurTrait(TColor AValeur) {
  FCouleurTrait = AValeur;
  update();
}
void TQVCustomPuceTitre::SetLargeurTrait(int AValeur) {
  FLargeurTrait = AValeur;
  update();
}
void TQVCustomPuceTitre::SetPicture(const QImage& AImage) {
  FPicture = AImage;
  update();
}
void TQVCustomPuceTitre::SetCaption(const QString& ACaption) {
  FCaption = ACaption;
  update();
}
void TQVCustomPuceTitre::SetColor(TColor AValeur) {
  FColor = AValeur;
  update();
}

QImage TQVCustomPuceTitre::Peindre() {
  if (width() <= 0 || height() <= 0) return {};
  const QFontMetrics M(font());
  const int H = M.height(), TW = M.horizontalAdvance(FCaption);
  const int BW = LargeurPuce(), BH = HauteurPuce();
  if (FVertAutoSize && height() != std::max(BH, H) + 3) resize(width(), std::max(BH, H) + 3);
  const int L = width(), Ht = height();
  const int Y0 = Ht - H / 2;
  QRect Puce, Texte, Trait;
  const bool DroiteAGauche = layoutDirection() == Qt::RightToLeft;
  // Rectangles as corners, the right and bottom edges excluded.
  auto Coins = [](int X1, int Y1, int X2, int Y2) { return QRect(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1)); };
  if (!DroiteAGauche) {
    Puce = Coins(0, Y0 - BH / 2, BW + 6, Y0 + BH / 2);
    const int XT = BW + 6;
    Texte = Coins(XT, Ht - H, XT + TW, Ht);
    Trait = Coins(XT + TW + 2, Ht - FLargeurTrait - 3, L, Ht - 3);
  } else {
    const int XP = L - BW - 6;
    Puce = Coins(XP, Y0 - BH / 2, L - 1, Y0 + BH / 2);
    const int XT = std::max(0, XP - TW);
    Texte = Coins(XT, Ht - H, XP, Ht);
    Trait = Coins(0, Ht - FLargeurTrait - 3, XT - 5, Ht);
  }
  QImage I(L, Ht, QImage::Format_ARGB32_Premultiplied);
  I.fill(Transparent ? QColor(Qt::transparent) : VersQColorSysteme(FColor));
  QPainter P(&I);
  const QImage G = GraphiquePuce();
  if (!G.isNull()) P.drawImage(Puce.topLeft(), G);
  if (Trait.width() > 0 && Trait.height() > 0) P.fillRect(Trait, VersQColorSysteme(FCouleurTrait));
  P.setFont(font());
  P.setBrush(Qt::NoBrush);
  P.setPen(palette().color(QPalette::WindowText));
  P.drawText(Texte, Qt::TextSingleLine | Qt::AlignBottom | (DroiteAGauche ? Qt::AlignRight : Qt::AlignLeft), FCaption);
  return I;
}

void TQVCustomPuceTitre::paintEvent(QPaintEvent*) {
  const QImage I = Peindre();
  if (I.isNull()) return;
  QPainter P(this);
  P.drawImage(0, 0, I);
}

// ---- the skinned bullet ----

TQVSkinPuceTitre::TQVSkinPuceTitre(QWidget* AParent) : TQVPuceTitre(AParent), TControleSkinnableQt(this) {}

void TQVSkinPuceTitre::RafraichirElement() {
  if (FElementCherche) return;
  TQVbsSkinData* S = SkinData();
  if (!S || (S->ImagesSkin.empty() && S->GetSkinJeuxCouleurs().EstVide())) return;
  FElementCherche = true;
  for (const TImageNommee& E : S->ImagesSkin)
    if (E.Nom == u"puce" && E.Image.Largeur > 0 && E.Image.Hauteur > 0) FElement = &E;
}

int TQVSkinPuceTitre::LargeurPuce() {
  RafraichirElement();
  return FElement ? FElement->Image.Largeur : 8;
}
int TQVSkinPuceTitre::HauteurPuce() {
  RafraichirElement();
  return FElement ? FElement->Image.Hauteur : 8;
}

QImage TQVSkinPuceTitre::GraphiquePuce() {
  RafraichirElement();
  if (FElement) {
    FPicture = ImageTransparente(VersQImage(FElement->Image), clMagenta);
    return FPicture;
  }
  // A disc in the default set's middle shade on transparency.
  QImage I(8, 8, QImage::Format_ARGB32);
  I.fill(Qt::transparent);
  QPainter P(&I);
  P.setPen(Qt::NoPen);
  P.setBrush(VersQColor(JeuCouleursSouris().CouleurMoyen1));
  P.drawEllipse(QRect(0, 0, 8, 8));
  P.end();
  FPicture = I;
  return FPicture;
}

void TQVSkinPuceTitre::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  FElementCherche = false;
  FElement = nullptr;
  RafraichirElement();
  const TJeuxCouleurs& J = ASkinData->GetSkinJeuxCouleurs();
  SetColor(J.CouleurLight);
  SetCouleurTrait(J.CouleurMoyen1);
  if (UseSkinFont) {
    const TPolice& Police = ASkinData->GetPolice(2);
    QFont F = font();
    const QFont S = VersQFont(Police);
    if (F.family() != S.family()) F.setFamily(S.family());
    if (F.pointSize() != S.pointSize()) F.setPointSize(S.pointSize());
    if (F.bold() != S.bold()) F.setBold(S.bold());
    setFont(F);
    if (!Police.CouleurParDefaut) {
      QPalette P = palette();
      P.setColor(QPalette::WindowText, VersQColor(Police.Couleur));
      setPalette(P);
    }
  }
  update();
}

void TQVSkinPuceTitre::paintEvent(QPaintEvent* AEvent) {
  InitSkinSiNecessaire();
  TQVPuceTitre::paintEvent(AEvent);
}

}  // namespace qv
