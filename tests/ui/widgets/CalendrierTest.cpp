// The month calendar: the first cell by the first day of the week, the months listed and the year
// bounded by the limits, the year chooser's range and the end of February, the clicks that change
// nothing, a forbidden period given backwards, a date with a time part, the marked dates of a
// customisation.
#include <gtest/gtest.h>

#include <QTest>

#include "core/objets/ObjetInterfacable.h"
#include "ui/widgets/ConversionsQt.h"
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

// Marks 10 May framed in red two pixels wide and 20 May in the default style; notes each request.
class TMarquesEssai : public TObjetInterfacable, public virtual IPersonnalisationCalendrier {
  QV_INTERFACES(TObjetInterfacable, IPersonnalisationCalendrier)
 public:
  TMarquesEssai() : TObjetInterfacable(true) {}
  void RemplirDatesMarquees(TDatesMarquees& ADates, const TypeStyleDateMarquees& ADefaut, const QDate& ADebut,
                            const QDate& AFin) override {
    Demandes.push_back({ADebut, AFin});
    VideALEntree = ADates.empty();
    Defaut = ADefaut;
    TypeStyleDateMarquees Rouge;
    Rouge.CouleurBordure = 0x0000FF;
    Rouge.FontCouleur = 0xFF0000;
    Rouge.Gras = true;
    Rouge.LargeurBordure = 2;
    for (const QDate& D : {QDate(2024, 5, 10), QDate(2024, 7, 10)})
      if (D >= ADebut && D <= AFin) ADates[D] = Rouge;
    ADates[QDate(2024, 5, 20)] = ADefaut;
  }
  std::vector<std::pair<QDate, QDate>> Demandes;
  bool VideALEntree = false;
  TypeStyleDateMarquees Defaut;
};

// Each date asks for the marks of the 42 days shown, from an empty set, with the calendar's dark
// shade as default; a marked day is framed on a 20-pixel square in its colour, and among marks the
// selected day is a filled 18-pixel square rather than the ring.
TEST(QVbsSkinMonthCalendar, DatesMarquees) {
  TQVbsSkinMonthCalendar C;
  C.resize(200, 150);
  C.SetDate(QDate(2024, 5, 12));  // May 2024 starts on a Wednesday: the grid from 29 April
  EXPECT_TRUE(C.DatesMarquees().empty());
  auto Marques = Creer<TMarquesEssai>();
  C.SetPersonnalisation(TRef<IPersonnalisationCalendrier>(static_cast<IPersonnalisationCalendrier*>(Marques.get())));
  C.SetDate(QDate(2024, 5, 12));
  ASSERT_EQ(Marques->Demandes.size(), 1u);
  EXPECT_EQ(Marques->Demandes[0], std::make_pair(QDate(2024, 4, 29), QDate(2024, 6, 9)));
  EXPECT_TRUE(Marques->VideALEntree);
  EXPECT_EQ(Marques->Defaut.FontCouleur, C.Couleurs().CouleurFoncee);
  EXPECT_EQ(Marques->Defaut.CouleurBordure, C.Couleurs().CouleurFoncee);
  EXPECT_EQ(Marques->Defaut.LargeurBordure, 1);
  EXPECT_FALSE(Marques->Defaut.Gras || Marques->Defaut.Italique || Marques->Defaut.Souligne || Marques->Defaut.Barre);
  EXPECT_EQ(C.DatesMarquees().size(), 2u);

  const TQVbsSkinMonthCalendar::TGeometrie G = C.Geometrie();
  auto Centre = [&](const QDate& D) {
    for (int N = 0; N < 42; ++N)
      if (C.DateCellule(N) == D) {
        const int J = N / 7 + 1, K = N % 7;
        return QPoint(G.R.left() + 2 + K * G.LargeurCellule + G.LargeurCellule / 2,
                      G.HautGrille + 3 + J * G.HauteurCellule - G.HauteurCellule / 2);
      }
    return QPoint(-1, -1);
  };
  const QColor Surbrillance = VersQColorSysteme(0x8000000D), Fond = VersQColor(C.Couleurs().CouleurLight);
  QImage I = C.grab().toImage();
  const QPoint Dix = Centre(QDate(2024, 5, 10)), Onze = Centre(QDate(2024, 5, 11)), Vingt = Centre(QDate(2024, 5, 20)),
               Douze = Centre(QDate(2024, 5, 12));
  EXPECT_EQ(QColor(I.pixel(Dix + QPoint(-10, 0))), QColor(255, 0, 0));
  EXPECT_EQ(QColor(I.pixel(Dix + QPoint(0, -10))), QColor(255, 0, 0));
  EXPECT_EQ(QColor(I.pixel(Vingt + QPoint(-10, 0))), VersQColor(C.Couleurs().CouleurFoncee));
  EXPECT_EQ(QColor(I.pixel(Onze + QPoint(-10, 0))), Fond);
  EXPECT_EQ(QColor(I.pixel(Douze + QPoint(-9, -9))), Surbrillance);
  EXPECT_EQ(QColor(I.pixel(Douze + QPoint(8, 8))), Surbrillance);
  EXPECT_NE(QColor(I.pixel(Douze + QPoint(9, 9))), Surbrillance);

  // A month without marks of its own still holds the default one; the next month's request
  // starts from an empty set again.
  C.SetDate(QDate(2024, 7, 3));
  ASSERT_EQ(Marques->Demandes.size(), 2u);
  EXPECT_TRUE(Marques->VideALEntree);
  EXPECT_EQ(C.DatesMarquees().count(QDate(2024, 5, 10)), 0u);
  EXPECT_EQ(C.DatesMarquees().count(QDate(2024, 7, 10)), 1u);

  // Without a customisation the selected day keeps its ring: the square's corner stays clear.
  TQVbsSkinMonthCalendar Sans;
  Sans.resize(200, 150);
  Sans.SetDate(QDate(2024, 5, 12));
  EXPECT_NE(QColor(Sans.grab().toImage().pixel(Douze + QPoint(-9, -9))), Surbrillance);
}

}  // namespace
}  // namespace qv
