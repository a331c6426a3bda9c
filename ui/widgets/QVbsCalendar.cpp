/*
 * Keeps one date, FDate, and derives the choosers, the grid and the marks from it. User changes
 * arrive through the month combo box, the year spin edit or a click on a cell, and end in SetDate,
 * which clamps to the limits, stores the date, realigns the choosers through MiseAJour and asks
 * the customisation for its marks. FEnMiseAJour keeps the realignment from being taken for a
 * user's change. Painting goes through an off-screen image, because the selected day's ring is
 * flood-filled by reading pixels. The popup class reuses all this and draws a rounded border on
 * top.
 */
#include "ui/widgets/QVbsCalendar.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <deque>

#include "ui/widgets/ConversionsQt.h"

namespace qv {

namespace {
constexpr int cHauteurEntete = 29;

// A ring's small rectangles (left, top, right, bottom) around the centre.
struct TRect4 {
  // The right and bottom edges are exclusive: {2, -6, 8, -4} covers x 2 to 7 and y -6 to -5,
  // relative to the centre.
  int G, H, D, B;
};
constexpr TRect4 cAnneauCommun[] = {{2, -6, 8, -4},     {7, -5, 11, -3},  {11, -4, 13, -3}, {11, -3, 14, -2},
                                    {12, -2, 14, 3},    {10, 3, 13, 4},   {6, 4, 11, 6},    {-10, 5, 7, 7},
                                    {-12, 4, -9, 6},    {-14, 3, -12, 5}, {-15, 2, -13, 3}, {-16, 1, -14, 2},
                                    {-15, 0, -13, 1},   {-14, -2, -12, 0}, {-12, -3, -10, -1}};
constexpr TRect4 cAnneauFerme[] = {{-10, -4, -7, -2}, {-7, -5, -5, -4}, {-5, -6, 2, -5}};
constexpr TRect4 cAnneauOuvert[] = {{-10, -4, -8, -2}, {-16, -7, 3, -5}};

// The closed form has no gap that a four-neighbour fill could pass, so it can bound Remplir. The
// open form, used for today, leaves a gap at its upper left and must not be filled.
QRegion Anneau(QPoint C, bool AFerme) {
  QRegion R;
  auto Ajouter = [&](const TRect4& X) { R += QRect(QPoint(C.x() + X.G, C.y() + X.H), QPoint(C.x() + X.D - 1, C.y() + X.B - 1)); };
  for (const TRect4& X : cAnneauCommun) Ajouter(X);
  if (AFerme)
    for (const TRect4& X : cAnneauFerme) Ajouter(X);
  else
    for (const TRect4& X : cAnneauOuvert) Ajouter(X);
  return R;
}

// Fills from the point up to the border of that colour (four neighbours).
void Remplir(QImage& AImage, QPoint ADepart, QRgb ABord) {
  // ABord is both the border and the mark of a visited pixel, which is what ends the loop. A start
  // outside the image or already of that colour fills nothing.
  if (!AImage.rect().contains(ADepart) || AImage.pixel(ADepart) == ABord) return;
  std::deque<QPoint> File{ADepart};
  while (!File.empty()) {
    const QPoint P = File.front();
    File.pop_front();
    if (!AImage.rect().contains(P) || AImage.pixel(P) == ABord) continue;
    AImage.setPixel(P, ABord);
    File.push_back(P + QPoint(1, 0)), File.push_back(P - QPoint(1, 0));
    File.push_back(P + QPoint(0, 1)), File.push_back(P - QPoint(0, 1));
  }
}

// Only Sunday differs: 0 here, 7 for Qt; Monday to Saturday are 1 to 6 in both.
int NumeroQt(TbsDaysOfWeek AJour) { return AJour == Sun ? 7 : int(AJour); }
}  // namespace

TQVbsSkinMonthCalendar::TQVbsSkinMonthCalendar(QWidget* AParent)
    : QWidget(AParent),
      TControleSkinnableQt(this),
      FEntete(new TQVPanelArrondi(this)),
      FChoixMois(new TQVbsSkinComboBox(FEntete)),
      FChoixAnnee(new TQVbsSkinSpinEdit(FEntete)),
      FCouleurs(JeuCouleursSouris()) {
  FEntete->Arrondi().SetParentCoinsArrondis(false);
  FEntete->Arrondi().SetParentRayonCourbure(false);
  FEntete->Arrondi().SetRayonCourbure(8);
  FEntete->Arrondi().SetCoinsArrondis(Coin(akBasGauche) | Coin(akBasDroit));
  FEntete->SetColor(FCouleurs.CouleurFoncee);
  FChoixMois->resize(100, 17);
  FChoixMois->setMaxVisibleItems(12);
  FChoixAnnee->resize(60, 17);
  FChoixAnnee->setRange(1, 9999);
  // Connected after setRange, so that the range's first adjustment of the value does not reach
  // ChangementAnnee while FDate is still null.
  connect(FChoixMois, &QComboBox::currentIndexChanged, this, [this] { ChangementMois(); });
  connect(FChoixAnnee, &QSpinBox::valueChanged, this, [this] { ChangementAnnee(); });
  resize(200, 150);
  // A hidden widget receives its resize event only when shown, so the header is laid out here.
  Disposer();
  // The current time comes with the date, so unless it is exactly midnight CelluleChoisie returns
  // -1 and no day shows as selected at first.
  SetDate(QDateTime::currentDateTime());
}

// ---- limits and forbidden dates ----

bool TQVbsSkinMonthCalendar::EstInterdite(const QDate& D) const {
  // Both limits are themselves allowed, and a null limit does not restrict. JoursInterdits holds
  // Qt's day numbers, as dayOfWeek returns them.
  return (FDateMin.isValid() && D < FDateMin) || (FDateMax.isValid() && D > FDateMax) ||
         JoursInterdits.count(D.dayOfWeek()) > 0 || FDatesInterdites.count(D) > 0;
}

void TQVbsSkinMonthCalendar::AjouterDateInterdite(const QDate& ADate) {
  if (ADate.isValid()) FDatesInterdites.insert(ADate);
  update();
}

void TQVbsSkinMonthCalendar::AjouterPeriodeInterdite(const QDate& ADebut, const QDate& AFin) {
  // Both ends are included. A start after the end, or a null date at either end, adds nothing.
  for (QDate D = ADebut; D.isValid() && D <= AFin; D = D.addDays(1)) FDatesInterdites.insert(D);
  update();
}

void TQVbsSkinMonthCalendar::AjouterDatesInterdites(const std::vector<QDate>& ADates) {
  for (const QDate& D : ADates) AjouterDateInterdite(D);
}

void TQVbsSkinMonthCalendar::RemplacerDatesInterdites(const std::vector<QDate>& ADates) {
  FDatesInterdites.clear();
  AjouterDatesInterdites(ADates);
}

void TQVbsSkinMonthCalendar::SetDateMin(const QDate& ADate) {
  // Stored before the spin edit changes, because raising its minimum can move the year and run
  // ChangementAnnee, whose SetDate must already clamp to the new limit. With 15 June 2023 shown
  // and a minimum of 20 July 2024, the year becomes 2024 and 15 June 2024 is clamped to 20 July.
  // The comparison below handles a date still too early, such as one in the same year.
  FDateMin = ADate;
  if (ADate.isValid()) {
    FChoixAnnee->setMinimum(ADate.year());
    if (QDateTime(ADate, QTime(0, 0)) > FDate) {
      SetDate(ADate);
      return;
    }
  } else {
    FChoixAnnee->setMinimum(1);
  }
  MiseAJour();
}

void TQVbsSkinMonthCalendar::SetDateMax(const QDate& ADate) {
  FDateMax = ADate;
  if (ADate.isValid()) {
    FChoixAnnee->setMaximum(ADate.year());
    // Only the days are compared, so a date at 14:30 on the last allowed day keeps its time.
    if (FDate.date() > ADate) {
      SetDate(ADate);
      return;
    }
  } else {
    FChoixAnnee->setMaximum(9999);
  }
  MiseAJour();
}

void TQVbsSkinMonthCalendar::AjouterJourInterdit(TbsDaysOfWeek AJour) { JoursInterdits.insert(NumeroQt(AJour)); }

// ---- the date ----

void TQVbsSkinMonthCalendar::SetDate(const QDateTime& ADate) {
  // Only the limits are applied here; forbidden days and dates are refused by mouseReleaseEvent
  // before it calls this. Clamping also resets the time to midnight.
  QDateTime D = ADate;
  if (FDateMin.isValid() && D < QDateTime(FDateMin, QTime(0, 0))) D = QDateTime(FDateMin, QTime(0, 0));
  if (FDateMax.isValid() && D.date() > FDateMax) D = QDateTime(FDateMax, QTime(0, 0));
  FDate = D;
  MiseAJour();
  if (FPersonnalisation) {
    FDatesMarquees.clear();
    TypeStyleDateMarquees Defaut;
    Defaut.FontCouleur = Defaut.CouleurBordure = FCouleurs.CouleurFoncee;
    Defaut.LargeurBordure = 1;
    // Read after FDate is stored, since the cells depend on its month. Cells 0 to 41 are the
    // period passed, so the marks are rebuilt for the days now on show, including those of the
    // neighbouring months.
    const QDate Debut = DateCellule(0);
    FPersonnalisation->RemplirDatesMarquees(FDatesMarquees, Defaut, Debut, Debut.addDays(41));
    update();
  }
}

void TQVbsSkinMonthCalendar::MiseAJour() {
  // Filling the choosers must not start another update, nor reach ChangementMois as if the user
  // had chosen.
  if (FEnMiseAJour) return;
  FEnMiseAJour = true;
  const int Annee = FDate.date().year();
  {
    const QSignalBlocker Bloque(FChoixAnnee);
    FChoixAnnee->setValue(Annee);
  }
  std::vector<int> Mois;
  for (int M = 1; M <= 12; ++M) {
    // In a limit's year the list is cut: with limits of 15 March and 10 October 2024, it holds
    // months 3 to 10 and index 0 is March. FMois therefore translates an index into a month.
    if (FDateMin.isValid() && Annee == FDateMin.year() && M < FDateMin.month()) continue;
    if (FDateMax.isValid() && Annee == FDateMax.year() && M > FDateMax.month()) continue;
    Mois.push_back(M);
  }
  const bool Change = Mois != FMois;
  if (Change) {
    FMois = Mois;
    FChoixMois->ViderSansEvenement();
    const QLocale Francais(QLocale::French, QLocale::France);
    for (int M : FMois) FChoixMois->AjouterSansEvenement(Francais.standaloneMonthName(M, QLocale::LongFormat));
  }
  int Index = 0;
  const int MoisDate = FDate.date().month();
  // A month missing from the list falls back to the nearest end: the last entry if it is later
  // than all of them, otherwise the first.
  if (!FMois.empty()) {
    if (MoisDate > FMois.back()) Index = int(FMois.size()) - 1;
    for (size_t I = 0; I < FMois.size(); ++I)
      if (FMois[I] == MoisDate) Index = int(I);
  }
  FChoixMois->SetItemIndexSansEvenement(Index);
  FEnMiseAJour = false;
  // Runs after the flag is cleared, otherwise ChangementMois would return at once. It moves the
  // date only if the entry selected is another month than the date's.
  if (Change) ChangementMois();
  update();
}

namespace {
QDate MemeJourAutreMois(const QDate& D, int AAnnee, int AMois) {
  // The day is cut to the month's length: 31 January moved to February gives 29 in 2024 and 28 in
  // 2023.
  const int Dernier = QDate(AAnnee, AMois, 1).daysInMonth();
  return QDate(AAnnee, AMois, std::min(D.day(), Dernier));
}
}  // namespace

void TQVbsSkinMonthCalendar::ChangementMois() {
  if (FEnMiseAJour) return;
  const int I = FChoixMois->currentIndex();
  // Choosing the month already shown changes nothing, which also ends the chain SetDate,
  // MiseAJour, ChangementMois.
  if (I < 0 || I >= int(FMois.size()) || FMois[size_t(I)] == FDate.date().month()) return;
  SetDate(QDateTime(MemeJourAutreMois(FDate.date(), FDate.date().year(), FMois[size_t(I)]), FDate.time()));
  if (OnClick) OnClick(this);
}

void TQVbsSkinMonthCalendar::ChangementAnnee() {
  if (FEnMiseAJour) return;
  const int A = FChoixAnnee->value();
  // Values below 1761 are ignored, so a partly typed year such as 202 leaves the date alone.
  if (A < 1761 || A > 9999 || A == FDate.date().year()) return;
  SetDate(QDateTime(MemeJourAutreMois(FDate.date(), A, FDate.date().month()), FDate.time()));
  if (OnClick) OnClick(this);
}

// ---- the grid ----

TQVbsSkinMonthCalendar::TGeometrie TQVbsSkinMonthCalendar::Geometrie() const {
  TGeometrie G;
  // The one-pixel frame is left out. For a 200 by 150 control with a font 13 pixels high, R is 198
  // by 148, the cells are 194 / 7 = 27 wide, the day names start at 38, the grid at 52, and the
  // cells are 93 / 6 = 15 high. The divisions' remainders stay unused at the right and bottom.
  G.R = rect().adjusted(1, 1, -1, -1);
  G.LargeurCellule = (G.R.width() - 4) / 7;
  G.HautJours = cHauteurEntete + G.R.top() + 8;
  G.HautGrille = G.HautJours + QFontMetrics(font()).height() + 1;
  G.HauteurCellule = (G.R.top() + G.R.height() - G.HautGrille - 4) / 6;
  return G;
}

QDate TQVbsSkinMonthCalendar::DateCellule(int N, bool* ADuMois) const {
  const QDate Premier(FDate.date().year(), FDate.date().month(), 1);
  const int D = Premier.dayOfWeek() % 7 + 1;  // 1 Sunday to 7 Saturday
  const int C = (D - int(FirstDayOfWeek) + 7) % 7;
  // S is the day number of cell 0, where 0 and below fall in the previous month. For March 2024
  // with Monday first, the 1st is a Friday: D = 6, C = 5, S = -3, so cell 0 is 26 February and
  // cell 4 is 1 March. C = 0 puts the 1st in cell 6, the last of the first row, so 42 cells hold
  // any month.
  const int S = C > 0 ? 2 - C : -5;
  if (ADuMois) *ADuMois = S + N >= 1 && S + N <= Premier.daysInMonth();
  return Premier.addDays(S + N - 1);
}

int TQVbsSkinMonthCalendar::CelluleChoisie() const {
  if (FDate.time() != QTime(0, 0)) return -1;
  for (int N = 0; N < 42; ++N)
    if (DateCellule(N) == FDate.date()) return N;
  return -1;
}

QDate TQVbsSkinMonthCalendar::DateSousPoint(const QPoint& P) const {
  const TGeometrie G = Geometrie();
  if (!G.R.contains(P)) return {};
  for (int J = 0; J < 6; ++J) {
    // Must follow the same row positions as Centre in paintEvent, or clicks would miss the numbers
    // drawn. The right and bottom edges belong to the next cell.
    const int Bas = G.HautGrille + 3 + (J + 1) * G.HauteurCellule;
    for (int K = 0; K < 7; ++K) {
      const int Gauche = G.R.left() + 1 + K * G.LargeurCellule;
      if (P.x() >= Gauche && P.x() < Gauche + G.LargeurCellule && P.y() >= Bas - G.HauteurCellule && P.y() < Bas)
        return DateCellule(7 * J + K);
    }
  }
  return {};
}

void TQVbsSkinMonthCalendar::mouseReleaseEvent(QMouseEvent* AEvent) {
  QWidget::mouseReleaseEvent(AEvent);
  if (AEvent->button() != Qt::LeftButton) return;
  const QDate D = DateSousPoint(AEvent->position().toPoint());
  if (!D.isValid() || EstInterdite(D)) return;
  // This overload sets the time to midnight, which lets CelluleChoisie find the day. A day of a
  // neighbouring month also switches the month shown.
  SetDate(D);
  if (OnNumberClick) OnNumberClick(this);
}

void TQVbsSkinMonthCalendar::paintEvent(QPaintEvent*) {
  InitSkinSiNecessaire();
  const TGeometrie G = Geometrie();
  QImage Image(size(), QImage::Format_RGB32);
  Image.fill(VersQColor(FCouleurs.CouleurLight));
  {
    QPainter P(&Image);
    P.setPen(VersQColor(FCouleurs.CouleurFoncee));
    P.drawRect(rect().adjusted(0, 0, -1, -1));
    P.setFont(font());
    const QLocale Francais(QLocale::French, QLocale::France);
    for (int K = 0; K < 7; ++K) {
      const int Jour = (int(FirstDayOfWeek) + K) % 7;  // Sunday 0
      const int JourQt = Jour == 0 ? 7 : Jour;
      P.setPen(JoursInterdits.count(JourQt) ? VersQColor(FCouleurs.CouleurLegere) : QColor(Qt::black));
      P.drawText(QRect(G.R.left() + 2 + K * G.LargeurCellule, G.HautJours, G.LargeurCellule, G.HautGrille - G.HautJours),
                 Qt::AlignHCenter | Qt::AlignTop, Francais.dayName(JourQt, QLocale::ShortFormat));
    }
    P.setPen(VersQColor(FCouleurs.CouleurFoncee));
    P.drawLine(G.R.left() + 1, G.HautGrille, G.R.right() - 1, G.HautGrille);
  }
  // Kept as an opaque QRgb, the form in which the image returns its pixels, so that Remplir's
  // comparison matches.
  const QRgb Surbrillance = VersQColorSysteme(0x8000000D).rgb();
  const int Choisie = CelluleChoisie();
  // The selected day's ring, filled, first: the flood fill reads the image.
  auto Centre = [&](int N) {
    // J counts rows from 1 because the centre is measured up from the row's bottom. In the 200 by
    // 150 example, cell 8 has J = 2 and K = 1, which gives x = 43 and y = 78.
    const int J = N / 7 + 1, K = N % 7;
    return QPoint(G.R.left() + 2 + K * G.LargeurCellule + G.LargeurCellule / 2,
                  G.HautGrille + 3 + J * G.HauteurCellule - G.HauteurCellule / 2);
  };
  if (Choisie >= 0 && !EstInterdite(FDate.date()) && !FDatesMarquees.empty()) {
    // Among marked dates the selected day is a filled square.
    const QPoint C = Centre(Choisie);
    QPainter P(&Image);
    P.fillRect(QRect(C.x() - 9, C.y() - 9, 18, 18), QColor(Surbrillance));
  } else if (Choisie >= 0 && !EstInterdite(FDate.date())) {
    const QPoint C = Centre(Choisie);
    {
      QPainter P(&Image);
      P.setClipRegion(Anneau(C, true));
      P.fillRect(Image.rect(), QColor(Surbrillance));
    }
    // The start lies inside the closed ring, whose pixels on that row are at -15 and 12. The
    // painter is closed first, because the fill writes to the image directly.
    Remplir(Image, C + QPoint(-11, 1), Surbrillance);
  }
  QPainter P(&Image);
  QFont F = font();
  F.setBold(BoldDays);
  const QDate Aujourdhui = QDate::currentDate();
  for (int N = 0; N < 42; ++N) {
    bool DuMois = false;
    const QDate D = DateCellule(N, &DuMois);
    const QPoint C = Centre(N);
    const bool Interdite = EstInterdite(D);
    const auto Marque = FDatesMarquees.find(D);
    const bool Marquee = Marque != FDatesMarquees.end();
    // A forbidden date loses its frame and its marked style.
    if (Marquee && !Interdite) {
      const TypeStyleDateMarquees& S = Marque->second;
      P.save();
      P.setBrush(Qt::NoBrush);
      P.setPen(QPen(VersQColor(S.CouleurBordure), std::max<int>(1, int(S.LargeurBordure)), Qt::SolidLine, Qt::SquareCap,
                    Qt::MiterJoin));
      P.drawRect(QRect(C.x() - 10, C.y() - 10, 19, 19));
      P.restore();
    }
    QFont FC = F;
    QColor Couleur;
    // The current date can be a forbidden one, for example after a month change, and then shows as
    // forbidden, not as selected. Otherwise a mark outranks the month's own colours, and its Gras
    // replaces BoldDays.
    if (N != Choisie || Interdite) {
      if (Interdite) {
        Couleur = VersQColor(FCouleurs.CouleurClaire), FC.setItalic(true);
      } else if (Marquee) {
        const TypeStyleDateMarquees& S = Marque->second;
        Couleur = VersQColor(S.FontCouleur);
        FC.setBold(S.Gras);
        FC.setItalic(S.Italique);
        FC.setUnderline(S.Souligne);
        FC.setStrikeOut(S.Barre);
      } else if (DuMois)
        Couleur = VersQColor(FCouleurs.CouleurFoncee);
      else
        Couleur = VersQColor(FCouleurs.CouleurMoyen2), FC.setItalic(true);
    } else {
      Couleur = Qt::white;
    }
    P.setFont(FC);
    P.setPen(Couleur);
    P.drawText(QRect(C.x() - 20, C.y() - 10, 40, 20), Qt::AlignCenter, QString::number(D.day()));
    if (D == Aujourdhui) {
      P.save();
      // The ring is the clip region, so filling the whole image colours only its pixels; restore
      // lifts the clip for the next cells.
      P.setClipRegion(Anneau(C, false));
      P.fillRect(Image.rect(), VersQColor(FCouleurs.CouleurFoncee));
      P.restore();
    }
  }
  P.end();
  QPainter Ecran(this);
  Ecran.drawImage(0, 0, Image);
}

void TQVbsSkinMonthCalendar::Disposer() {
  FEntete->setGeometry(1, 1, width() - 1, cHauteurEntete);
  FChoixMois->move(9, (cHauteurEntete - FChoixMois->height()) / 2);
  // Placed from the month chooser's actual width: 9 + 100 + 8 = 117 with the constructor's sizes.
  FChoixAnnee->move(FChoixMois->x() + FChoixMois->width() + 8, (cHauteurEntete - FChoixAnnee->height()) / 2);
}

void TQVbsSkinMonthCalendar::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  Disposer();
}

void TQVbsSkinMonthCalendar::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  FChoixMois->QVSkinInformations().SetQVSkinData(ASkinData);
  FChoixAnnee->QVSkinInformations().SetQVSkinData(ASkinData);
  // Without skin data, or with an empty colour set, the previous colours stay in use.
  if (ASkinData && !ASkinData->GetSkinJeuxCouleurs().EstVide()) {
    FCouleurs = ASkinData->GetSkinJeuxCouleurs();
    FEntete->SetColor(FCouleurs.CouleurFoncee);
  }
  Disposer();
  update();
}

// ---- the drop-down form ----

TQVbsSkinPopupMonthCalendar::TQVbsSkinPopupMonthCalendar(QWidget* AParent)
    : TQVbsSkinMonthCalendar(AParent), FArrondi(this), FArrondiQt(this, FArrondi) {
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
  setAttribute(Qt::WA_ShowWithoutActivating);
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetCoinsArrondis(CoinsArrondisDefaut);
  // The popup uses the radius and corners set above, not those of a parent.
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(1);
  FArrondi.SetMAJRegion(true);
}

void TQVbsSkinPopupMonthCalendar::paintEvent(QPaintEvent* AEvent) {
  // The calendar covers the whole surface with its image, so the border has to be drawn after it.
  TQVbsSkinMonthCalendar::paintEvent(AEvent);
  QPainter P(this);
  FArrondiQt.AppliquerArrondis(true, P, true);
}

void TQVbsSkinPopupMonthCalendar::resizeEvent(QResizeEvent* AEvent) {
  TQVbsSkinMonthCalendar::resizeEvent(AEvent);
  FArrondi.SetMAJRegion(true);
}

void TQVbsSkinPopupMonthCalendar::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  // Comes first because it updates Couleurs(), read just below. Both border states get the same
  // colour, so activation does not change the outline.
  TQVbsSkinMonthCalendar::SurInitialiseSkinData(ASkinData);
  FArrondi.GetCouleurBordure().SetCouleurActive(Couleurs().CouleurFoncee);
  FArrondi.GetCouleurBordure().SetCouleurInactive(Couleurs().CouleurFoncee);
}

}  // namespace qv
