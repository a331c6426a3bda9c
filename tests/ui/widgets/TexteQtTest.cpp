// The text routines of the cells: the fill of an empty text, the narrowing of a centred text
// that does not fit, the ampersand, and the flags' translation.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "ui/widgets/TexteQt.h"

namespace qv {
namespace {

QImage Toile() {
  QImage I(120, 30, QImage::Format_RGB32);
  I.fill(Qt::white);
  return I;
}

// The image of a routine drawing into a blank canvas, in black on a yellow brush.
template <class F>
QImage Dessin(F AFaire) {
  QImage I = Toile();
  QPainter P(&I);
  P.setPen(Qt::black);
  P.setBrush(Qt::yellow);
  AFaire(P);
  return I;
}

TEST(TexteQt, TexteVideRemplitSeulement) {
  const QRect R(10, 5, 60, 20);
  const QImage I = Dessin([&](QPainter& P) { EcrireTexteCentreEnRelief(P, R, QString(), true); });
  for (int Y = 0; Y < I.height(); ++Y)
    for (int X = 0; X < I.width(); ++X)
      ASSERT_EQ(QColor(I.pixel(X, Y)), R.contains(X, Y) ? QColor(Qt::yellow) : QColor(Qt::white)) << X << "," << Y;
  // A text is drawn over the same fill.
  const QImage T = Dessin([&](QPainter& P) { EcrireTexteCentreEnRelief(P, R, QStringLiteral("Texte"), true); });
  EXPECT_NE(T, I);
  EXPECT_EQ(QColor(T.pixel(R.left(), R.top())), QColor(Qt::yellow));
}

TEST(TexteQt, CentrageQuiNeTientPas) {
  const QString Long = QStringLiteral("un texte bien plus large que sa case");
  const QRect R(10, 5, 50, 20);
  // A single line: drawn from 3 pixels inside, as a left-aligned text there.
  const QImage Centre = Dessin([&](QPainter& P) { EcrireTexteDansRectangle(P, R, Long, DT_CENTER | DT_VCENTER); });
  const QImage Gauche = Dessin([&](QPainter& P) {
    P.drawText(R.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Long);
  });
  EXPECT_EQ(Centre, Gauche);
  // Word-wrapped: still centred in the narrowed rectangle.
  const QImage Coupe = Dessin([&](QPainter& P) { EcrireTexteDansRectangle(P, R, Long, DT_CENTER | DT_WORDBREAK); });
  const QImage Attendu = Dessin([&](QPainter& P) {
    P.drawText(R.adjusted(3, 0, -3, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, Long);
  });
  EXPECT_EQ(Coupe, Attendu);
  // A text that fits stays centred.
  const QImage Court = Dessin([&](QPainter& P) { EcrireTexteDansRectangle(P, R, QStringLiteral("ab"), DT_CENTER); });
  const QImage CourtAttendu = Dessin([&](QPainter& P) {
    P.drawText(R, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, QStringLiteral("ab"));
  });
  EXPECT_EQ(Court, CourtAttendu);
}

TEST(TexteQt, EperluetteDessineeTelleQuelle) {
  const QRect R(0, 0, 120, 30);
  const QImage Avec = Dessin([&](QPainter& P) { EcrireTexteDansRectangle(P, R, QStringLiteral("A&B"), DT_LEFT); });
  const QImage Sans = Dessin([&](QPainter& P) { EcrireTexteDansRectangle(P, R, QStringLiteral("AB"), DT_LEFT); });
  EXPECT_NE(Avec, Sans);
  // The three characters' ink reaches as far as the text's full advance, the "&" included.
  int Droite = 0;
  for (int Y = 0; Y < Avec.height(); ++Y)
    for (int X = 0; X < Avec.width(); ++X)
      if (QColor(Avec.pixel(X, Y)) != QColor(Qt::white)) Droite = std::max(Droite, X);
  const QFontMetrics M(QPainter(&const_cast<QImage&>(Avec)).font());
  EXPECT_GT(Droite, M.horizontalAdvance(QStringLiteral("AB")));
}

TEST(TexteQt, TraductionDesFormats) {
  struct TCas {
    int DT;
    int Qt;
  };
  for (const TCas& C : {TCas{DT_LEFT, Qt::AlignLeft | Qt::AlignTop},
                        TCas{DT_CENTER | DT_VCENTER | DT_SINGLELINE, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine},
                        TCas{DT_RIGHT | DT_BOTTOM | DT_WORDBREAK, Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap},
                        TCas{DT_NOPREFIX | DT_CALCRECT | DT_NOCLIP, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip}})
    EXPECT_EQ(TexteFormatQt(C.DT), C.Qt) << C.DT;
}

TEST(TexteQt, ModeDeFondRemis) {
  QImage I = Toile();
  QPainter P(&I);
  P.setBackgroundMode(Qt::OpaqueMode);
  P.setBackground(Qt::red);
  EcrireTexteDansRectangle(P, QRect(0, 0, 120, 30), QStringLiteral("texte"), DT_LEFT);
  EXPECT_EQ(P.backgroundMode(), Qt::OpaqueMode);
  P.end();
  for (int Y = 0; Y < I.height(); ++Y)
    for (int X = 0; X < I.width(); ++X) ASSERT_NE(QColor(I.pixel(X, Y)), QColor(Qt::red));
}

}  // namespace
}  // namespace qv
