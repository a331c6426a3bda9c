/*
 * Keeps a table of 35 cursors, each painted as a white arrow plus a mark chosen from its number
 * and its name. ChargerCurseursProgramme fills the table through DessinerCurseur, and
 * CurseurProgramme then hands out copies from it; before the loading it answers with the
 * platform's arrow. Numbers start at 1 and array places at 0, so each access subtracts one.
 */
#include "ui/widgets/CurseursProgramme.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace qv {

namespace {
// The order is the numbering: the name at place n - 1 belongs to cursor n. The names also steer
// the drawing, by the prefix "CurseurPinceau" and by the badge's letter, while CouleurPinceau and
// DessinerMarque test the numbers, so moving an entry means changing those tests too.
constexpr std::array<const char*, cNombreCurseursProgramme> cNoms = {
    "CurseurDoubleClic", "CurseurClicDroit", "CurseurFlecheAvecPoigneeVersLeBas", "CurseurFlecheAvecPoigneeVersLeHaut",
    "CurseurFlecheAvecPoigneeDoubleVerticale", "CurseurFlecheAvecPoigneeVersLaDroite",
    "CurseurFlecheAvecPoigneeVersLaGauche", "CurseurFlecheAvecPoigneeDoubleHorizontale", "CurDeplacerFichier",
    "CurRangerFichier", "CurDetruireFichier", "CurseurAbsence", "CurseurRetard", "CurseurEclusion",
    "CurseurSensInterdit", "CurseurPinceau", "CurseurPinceauBleu", "CurseurPinceauMagenta", "CurseurPinceauViolet",
    "CurseurPinceauBleuClair", "CurseurPinceauOrange", "CurseurPinceauRouge", "CurseurPinceauVert", "CurseurCliclong",
    "CurseurMainOuverte", "CurseurCreationCours", "CurseurInfirmerie", "CurseurClic", "CurseurPinceauGris",
    "CurseurAssistantActive", "CurseurPeriodeCloturee", "CurseurPinceauBlanc", "CurseurCtrl+Clic",
    "CurseurInclureDans", "CurseurDeplacerIci"};

struct TTableCurseurs {
  bool Chargee = false;
  std::array<QCursor, cNombreCurseursProgramme> Curseurs;
};
// Built at the first call rather than before main, because a QCursor needs the GUI application to
// exist.
TTableCurseurs& Table() {
  static TTableCurseurs T;
  return T;
}

void DessinerFleche(QPainter& P) {
  QPainterPath F;
  F.moveTo(0, 0);
  F.lineTo(0, 16);
  F.lineTo(4, 12);
  F.lineTo(7, 18);
  F.lineTo(9, 17);
  F.lineTo(6, 11);
  F.lineTo(11, 11);
  F.closeSubpath();
  P.setPen(QPen(Qt::black, 1));
  P.setBrush(Qt::white);
  P.drawPath(F);
}

// Cursor 16, the plain brush, takes the default black.
QColor CouleurPinceau(int N) {
  switch (N) {
    case 17: return QColor(0, 0, 255);
    case 18: return QColor(255, 0, 255);
    case 19: return QColor(128, 0, 128);
    case 20: return QColor(0, 160, 255);
    case 21: return QColor(255, 128, 0);
    case 22: return QColor(255, 0, 0);
    case 23: return QColor(0, 160, 0);
    case 29: return QColor(128, 128, 128);
    case 32: return QColor(255, 255, 255);
    default: return QColor(0, 0, 0);
  }
}

// The mark of the cursor's family in the lower right quarter.
void DessinerMarque(QPainter& P, int N) {
  const QRect Zone(14, 14, 16, 16);
  P.setPen(QPen(Qt::black, 1));
  const QString Nom = NomCurseurProgramme(N);
  // Recognised by name, since the brushes' numbers do not follow one another: 16 to 23, then 29
  // and 32.
  if (Nom.startsWith(QStringLiteral("CurseurPinceau"))) {
    P.setBrush(CouleurPinceau(N));
    P.drawRect(18, 14, 5, 10);
    P.setBrush(QColor(160, 110, 60));
    P.drawRect(19, 24, 3, 6);
    return;
  }
  if (N >= 3 && N <= 8) {
    P.setBrush(Qt::black);
    P.drawRect(20, 20, 4, 4);  // the handle
    // (X, Y) is the tip and (DX, DY) the direction from the tip to the base, three pixels back and
    // three to each side. For cursor 3, the tip (22, 30) and the direction (0, -1) give the
    // corners (25, 27) and (19, 27): a triangle pointing down.
    auto Pointe = [&](int X, int Y, int DX, int DY) {
      P.drawPolygon(QPolygon({QPoint(X, Y), QPoint(X - 3 * DY + 3 * DX, Y - 3 * DX + 3 * DY),
                              QPoint(X + 3 * DY + 3 * DX, Y + 3 * DX + 3 * DY)}));
    };
    if (N == 3 || N == 5) Pointe(22, 30, 0, -1);
    if (N == 4 || N == 5) Pointe(22, 14, 0, 1);
    if (N == 6 || N == 8) Pointe(30, 22, -1, 0);
    if (N == 7 || N == 8) Pointe(14, 22, 1, 0);
    return;
  }
  if (N >= 9 && N <= 11) {
    P.setBrush(Qt::white);
    P.drawRect(17, 15, 10, 13);
    if (N == 9) P.drawLine(19, 21, 25, 21);  // moved: an arrow across
    if (N == 10) P.drawRect(17, 15, 10, 3);  // put away: a lid
    if (N == 11) {
      P.setPen(QPen(Qt::red, 2));
      P.drawLine(17, 15, 27, 28);
      P.drawLine(27, 15, 17, 28);
    }
    return;
  }
  if (N == 15) {
    P.setBrush(Qt::red);
    P.drawEllipse(Zone);
    P.fillRect(17, 21, 10, 3, Qt::white);
    return;
  }
  // A round badge with the initial of what the cursor does, in a shade of its own.
  P.setBrush(QColor::fromHsv((N * 360 / cNombreCurseursProgramme) % 360, 90, 255));
  P.drawEllipse(Zone);
  QFont F = P.font();
  F.setPixelSize(10);
  F.setBold(true);
  P.setFont(F);
  // The first letter after the prefix: "CurseurAbsence" gives "A".
  const QString Lettre = Nom.mid(Nom.startsWith(QStringLiteral("Curseur")) ? 7 : 3, 1);
  P.drawText(Zone, Qt::AlignCenter, Lettre);
}

QCursor DessinerCurseur(int N) {
  QPixmap Image(32, 32);
  Image.fill(Qt::transparent);
  {
    // The inner block ends the painter before the pixmap becomes a cursor, as no painter may still
    // be active on it by then.
    QPainter P(&Image);
    DessinerFleche(P);
    DessinerMarque(P, N);
  }
  // The hot spot (0, 0) is the arrow's tip, where DessinerFleche starts its outline.
  return QCursor(Image, 0, 0);
}
}  // namespace

QString NomCurseurProgramme(int ANumero) {
  if (ANumero < 1 || ANumero > cNombreCurseursProgramme) return {};
  return QString::fromLatin1(cNoms[size_t(ANumero - 1)]);
}

void ChargerCurseursProgramme() {
  TTableCurseurs& T = Table();
  if (T.Chargee) return;
  T.Chargee = true;
  for (int N = 1; N <= cNombreCurseursProgramme; ++N) T.Curseurs[size_t(N - 1)] = DessinerCurseur(N);
}

QCursor CurseurProgramme(int ANumero) {
  const TTableCurseurs& T = Table();
  if (!T.Chargee || ANumero < 1 || ANumero > cNombreCurseursProgramme) return QCursor(Qt::ArrowCursor);
  return T.Curseurs[size_t(ANumero - 1)];
}

}  // namespace qv
