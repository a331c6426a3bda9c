// The month calendar: the first cell by the first day of the week, the months listed and the year
// bounded by the limits, the year chooser's range and the end of February, the clicks that change
// nothing, a forbidden period given backwards, a date with a time part.
#include <gtest/gtest.h>

#include <QTest>

#include "ui/widgets/QVbsCalendar.h"

namespace qv {
namespace {

TEST(QVbsSkinMonthCalendar, PremiereCellule) {
  TQVbsSkinMonthCalendar C;
  ASSERT_EQ(C.FirstDayOfWeek, Mon);
  struct TCas {
    QDate Mois, Cellule0;
    int CellulePremier;
  };
  // January 2024 starts on a Monday, September 2024 on a Sunday, May 2024 on a Wednesday.
  for (const TCas& X : {TCas{{2024, 1, 10}, {2024, 1, 1}, 0}, TCas{{2024, 9, 10}, {2024, 8, 26}, 6},
                        TCas{{2024, 5, 10}, {2024, 4, 29}, 2}}) {
    C.SetDate(X.Mois);
    EXPECT_EQ(C.DateCellule(0), X.Cellule0) << X.Mois.toString().toStdString();
    bool DuMois = false;
    EXPECT_EQ(C.DateCellule(X.CellulePremier, &DuMois).day(), 1);
    EXPECT_TRUE(DuMois);
    if (X.CellulePremier > 0) {
      C.DateCellule(X.CellulePremier - 1, &DuMois);
      EXPECT_FALSE(DuMois);
    }
  }
  // Sunday first: September 2024 starts in the first cell.
  C.FirstDayOfWeek = Sun;
  C.SetDate(QDate(2024, 9, 10));
  EXPECT_EQ(C.DateCellule(0), QDate(2024, 9, 1));
}

TEST(QVbsSkinMonthCalendar, LimitesMoisEtAnnee) {
  TQVbsSkinMonthCalendar C;
  C.SetDate(QDate(2012, 6, 1));
  C.SetDateMin(QDate(2012, 3, 15));
  EXPECT_EQ(C.MoisListes(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(C.ChoixMois()->count(), 10);
  EXPECT_EQ(C.ChoixMois()->itemText(0), QStringLiteral("mars"));
  EXPECT_EQ(C.ChoixMois()->currentText(), QStringLiteral("juin"));
  EXPECT_EQ(C.ChoixAnnee()->minimum(), 2012);
  // Before the limit: the limit.
  C.SetDate(QDate(2012, 1, 5));
  EXPECT_EQ(C.Date().date(), QDate(2012, 3, 15));
  // Another year lists the twelve months.
  C.SetDate(QDate(2013, 6, 1));
  EXPECT_EQ(C.MoisListes().size(), 12u);
  // The month chooser moves the date, the day kept within the month.
  C.SetDate(QDate(2013, 1, 31));
  C.ChoixMois()->setCurrentIndex(1);
  EXPECT_EQ(C.Date().date(), QDate(2013, 2, 28));
}

TEST(QVbsSkinMonthCalendar, AnneeTapee) {
  TQVbsSkinMonthCalendar C;
  C.SetDate(QDate(2012, 2, 29));
  int Clics = 0;
  C.OnClick = [&](TQVbsSkinMonthCalendar*) { ++Clics; };
  C.ChoixAnnee()->setValue(1760);
  EXPECT_EQ(C.Date().date(), QDate(2012, 2, 29));
  EXPECT_EQ(Clics, 0);
  C.ChoixAnnee()->setValue(2013);
  EXPECT_EQ(C.Date().date(), QDate(2013, 2, 28));
  EXPECT_EQ(Clics, 1);
}

TEST(QVbsSkinMonthCalendar, ClicsSansEffet) {
  TQVbsSkinMonthCalendar C;
  C.resize(210, 170);
  C.SetDate(QDate(2024, 9, 10));  // Monday 26 August in the first cell
  C.JoursInterdits = {7};
  C.SetDateMax(QDate(2024, 9, 20));
  int Choix = 0;
  C.OnNumberClick = [&](TQVbsSkinMonthCalendar*) { ++Choix; };
  const auto G = C.Geometrie();
  auto Cellule = [&](int N) {
    return QPoint(G.R.left() + 1 + (N % 7) * G.LargeurCellule + G.LargeurCellule / 2,
                  G.HautGrille + 3 + (N / 7) * G.HauteurCellule + G.HauteurCellule / 2);
  };
  ASSERT_EQ(C.DateSousPoint(Cellule(6)), QDate(2024, 9, 1));
  struct TCas {
    const char* Nom;
    QPoint Point;
  };
  for (const TCas& X : {TCas{"noms des jours", QPoint(Cellule(3).x(), G.HautJours + 2)},
                        TCas{"sous la grille", QPoint(Cellule(3).x(), G.R.bottom() - 1)},
                        TCas{"un dimanche", Cellule(6)}, TCas{"apres la limite", Cellule(7 * 3 + 5)}}) {
    QTest::mouseClick(&C, Qt::LeftButton, {}, X.Point);
    EXPECT_EQ(C.Date().date(), QDate(2024, 9, 10)) << X.Nom;
    EXPECT_EQ(Choix, 0) << X.Nom;
  }
  // An allowed day: chosen and told.
  QTest::mouseClick(&C, Qt::LeftButton, {}, Cellule(7 + 3));
  EXPECT_EQ(C.Date().date(), QDate(2024, 9, 5));
  EXPECT_EQ(Choix, 1);
}

TEST(QVbsSkinMonthCalendar, PeriodeInverseeEtHeure) {
  TQVbsSkinMonthCalendar C;
  C.AjouterPeriodeInterdite(QDate(2024, 5, 10), QDate(2024, 5, 1));
  EXPECT_TRUE(C.DatesInterdites().empty());
  C.AjouterPeriodeInterdite(QDate(2024, 5, 1), QDate(2024, 5, 3));
  EXPECT_EQ(C.DatesInterdites().size(), 3u);
  EXPECT_TRUE(C.EstInterdite(QDate(2024, 5, 2)));
  C.RemplacerDatesInterdites({QDate(2024, 6, 1)});
  EXPECT_FALSE(C.EstInterdite(QDate(2024, 5, 2)));
  // A time part: no cell shows the selection until a whole day is set.
  C.SetDate(QDateTime(QDate(2024, 5, 8), QTime(10, 30)));
  EXPECT_EQ(C.CelluleChoisie(), -1);
  C.SetDate(QDate(2024, 5, 8));
  EXPECT_EQ(C.CelluleChoisie(), 9);  // 29 April first
  C.grab();  // the ring and its fill drawn
}

TEST(QVbsSkinDateEdit, CalendrierDeroulant) {
  QWidget Fenetre;
  auto* E = new TQVbsSkinDateEdit(&Fenetre);
  E->setGeometry(10, 10, 90, 17);
  Fenetre.show();
  E->AjouterDateInterdite(QDate(2024, 9, 12));
  E->SetDate(QDate(2024, 9, 10));
  // A date forbidden in the calendar refused at its last digit.
  E->clear();
  E->setCursorPosition(0);
  QTest::keyClicks(E, QStringLiteral("12092024"));
  EXPECT_FALSE(E->Date().isValid());
  E->SetDate(QDate(2024, 9, 10));
  QTest::keyClick(E, Qt::Key_F4);
  TQVbsSkinPopupMonthCalendar* C = E->Calendrier();
  ASSERT_TRUE(C->isVisible());
  EXPECT_TRUE(C->windowFlags() & Qt::Popup);
  EXPECT_EQ(C->Date().date(), QDate(2024, 9, 10));
  // A day clicked: the edit's date, the calendar closed.
  const auto G = C->Geometrie();
  const QPoint Jeudi5(G.R.left() + 1 + 3 * G.LargeurCellule + G.LargeurCellule / 2,
                      G.HautGrille + 3 + G.HauteurCellule + G.HauteurCellule / 2);
  QTest::mouseClick(C, Qt::LeftButton, {}, Jeudi5);
  EXPECT_EQ(E->Date(), QDate(2024, 9, 5));
  EXPECT_FALSE(C->isVisible());
}

}  // namespace
}  // namespace qv
