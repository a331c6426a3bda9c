// The skinned list: its corner, its total width, the free zone, the cell hints, the context
// menu, the counters and the mouse and key events it passes on; its bars' ranges and scroll requests, the sort cursors and their
// notifications, the levels and the number of sorts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "ui/widgets/QVSkinListe.h"

namespace qv {
namespace {

// Columns A, B, C of 64 pixels without fixed column, ARows data rows, shown at that size.
void Preparer(TQVSkinListe& S, int ALignes = 5, QSize ATaille = {300, 200}) {
  S.SetFixedCols(0);
  for (const char* N : {"A", "B", "C"}) S.AjouterColonne(N, 64, {}, {}, {}, {}, {});
  S.SetRowCount(ALignes + 1);
  S.resize(ATaille);
  S.show();
  QApplication::processEvents();
}

void Souris(QWidget* W, QEvent::Type T, QPoint P) {
  QMouseEvent E(T, P, W->mapToGlobal(P), T == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                T == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(W, &E);
}

TEST(SkinListe, CoinArrondiAvecLesDeuxBarres) {
  TQVSkinListe S;
  S.LibelleExtraction()->SetVisible(false);
  S.LibelleSelection()->SetVisible(false);
  S.SetScrollBars(ssVertical);
  EXPECT_EQ(S.Arrondi().GetCoinsArrondis(), 0);
  EXPECT_EQ(S.ScrollBars(), ssVertical);
  S.SetScrollBars(ssBoth);
  EXPECT_EQ(S.Arrondi().GetCoinsArrondis(), Coin(akBasDroit));
  S.SetScrollBars(ssHorizontal);
  EXPECT_EQ(S.Arrondi().GetCoinsArrondis(), 0);
  // The counters keep the bottom panel shown without its bar.
  S.LibelleExtraction()->SetVisible(true);
  S.SetScrollBars(ssVertical);
  EXPECT_EQ(S.Arrondi().GetCoinsArrondis(), Coin(akBasDroit));
}

TEST(SkinListe, LargeurTotale) {
  TQVSkinListe S;
  S.SetColCount(3);
  S.SetScrollBars(ssVertical);
  S.SetBorderStyle(bsSingle);
  EXPECT_EQ(S.LargeurTotale(), 1 + 192 + 2 + 17 + 4);
  S.SetScrollBars(ssNone);
  S.SetBorderStyle(bsNone);
  EXPECT_EQ(S.LargeurTotale(), 1 + 192 + 2 + 1);
}

TEST(SkinListe, ZoneLibre) {
  struct TCas {
    int Lignes, Hauteur, Premiere;
    bool Montree;
  };
  // The grid is 182 high in a list 200 high; rows take 20 pixels each under the title row: 5
  // rows leave about 60 pixels below them, 8 about 1; 30 rows scrolled down hide it.
  for (const TCas& C : {TCas{5, 200, 1, true}, TCas{8, 200, 1, false}, TCas{30, 200, 3, false}}) {
    TQVSkinListe S;
    Preparer(S, C.Lignes, {300, C.Hauteur});
    S.LibelleZoneLibre()->SetCaption(QStringLiteral("Aucun élève"));
    S.LibelleZoneLibre()->SetVisible(true);
    S.Liste()->SetPremiereLigne(C.Premiere);
    S.RafraichirZoneLibre();
    EXPECT_EQ(S.LibelleZoneLibre()->Panel()->isVisible(), C.Montree) << C.Lignes << " " << C.Premiere;
  }
}

TEST(SkinListe, HintQuiTientSeulementSiAutorise) {
  for (bool Autorise : {false, true}) {
    TQVSkinListe S;
    Preparer(S);
    S.Liste()->ShowHint = true;
    S.SurAccederHint = [](TQVSkinListe*, int, int, QString&, int&) { return QStringLiteral("ab"); };
    S.SurAutoriserHint = [Autorise](TQVSkinListe*, int, const QString& ANom) { return Autorise && ANom == "B"; };
    Souris(S.Liste()->viewport(), QEvent::MouseMove, QPoint(95, 50));
    EXPECT_EQ(QToolTip::isVisible() && QToolTip::text() == "ab", Autorise);
    QToolTip::hideText();
  }
}

TEST(SkinListe, EvenementsSourisEtClavierRelayes) {
  TQVSkinListe S;
  Preparer(S);
  QStringList Vus;
  S.OnMouseDown = [&](TQVSkinListe* A, Qt::MouseButton B, Qt::KeyboardModifiers, int X, int Y) {
    Vus << QStringLiteral("down %1 %2,%3 %4").arg(int(B)).arg(X).arg(Y).arg(A == &S);
  };
  S.OnMouseUp = [&](TQVSkinListe*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    Vus << QStringLiteral("up %1,%2").arg(X).arg(Y);
  };
  S.OnMouseMove = [&](TQVSkinListe*, Qt::KeyboardModifiers, int X, int Y) { Vus << QStringLiteral("move %1,%2").arg(X).arg(Y); };
  Souris(S.Liste()->viewport(), QEvent::MouseMove, QPoint(30, 50));
  Souris(S.Liste()->viewport(), QEvent::MouseButtonPress, QPoint(30, 50));
  Souris(S.Liste()->viewport(), QEvent::MouseButtonRelease, QPoint(31, 50));
  EXPECT_EQ(Vus, (QStringList{"move 30,50", "down 1 30,50 1", "up 31,50"}));
  // The press still reached the grid: its row is chosen.
  EXPECT_EQ(S.Liste()->NombreLignesSelectionnees(), 1);

  // A key taken by the handler never reaches the grid; another one does.
  S.OnKeyDown = [](TQVSkinListe*, int& K, Qt::KeyboardModifiers) {
    if (K == Qt::Key_Down) K = 0;
  };
  const int Avant = S.Liste()->Courant().Y;
  QKeyEvent Bas(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(S.Liste(), &Bas);
  EXPECT_EQ(S.Liste()->Courant().Y, Avant);
  S.OnKeyDown = nullptr;
  QApplication::sendEvent(S.Liste(), &Bas);
  EXPECT_NE(S.Liste()->Courant().Y, Avant);
}

TEST(SkinListe, MenuSurUneLigneChoisieSeulement) {
  TQVSkinListe S;
  Preparer(S);
  S.GetMenuContextuel()->addAction(QStringLiteral("Supprimer"));
  S.Liste()->SelectionnerLigne({0, 2});
  auto Demander = [&](QPoint P, bool& AAccepte) {
    QContextMenuEvent E(QContextMenuEvent::Mouse, P, S.Liste()->viewport()->mapToGlobal(P));
    QApplication::sendEvent(S.Liste()->viewport(), &E);
    AAccepte = E.isAccepted();
    const bool Vu = S.PopupMenu->isVisible();
    S.PopupMenu->hide();
    return Vu;
  };
  bool Accepte = false;
  EXPECT_FALSE(Demander(QPoint(30, 70), Accepte));
  EXPECT_TRUE(Accepte);
  EXPECT_TRUE(Demander(QPoint(30, 50), Accepte));
}

TEST(SkinListe, CompteursSuiventLesLignesEtLaSelection) {
  TQVSkinListe S;
  Preparer(S, 5);
  S.Liste()->SelectionnerLigne({0, 3});
  EXPECT_EQ(S.LibelleExtraction()->Caption(), QStringLiteral("5"));
  EXPECT_EQ(S.LibelleSelection()->Caption(), QStringLiteral("1"));
  S.SetRowCount(9);
  S.Liste()->AjouterLigneSelection(5);
  S.Liste()->SelectionnerLigne({0, 4});
  S.Liste()->SetKrTOptions(AvecMultiSelec);
  QMouseEvent E(QEvent::MouseButtonPress, QPoint(30, 110), S.Liste()->viewport()->mapToGlobal(QPoint(30, 110)),
                Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
  QApplication::sendEvent(S.Liste()->viewport(), &E);
  EXPECT_EQ(S.LibelleExtraction()->Caption(), QStringLiteral("8"));
  EXPECT_EQ(S.LibelleSelection()->Caption(), QStringLiteral("2"));
  // A counter the screen writes itself is left alone.
  S.LibelleSelection()->Automatique = false;
  S.LibelleSelection()->SetCaption(QStringLiteral("tous"));
  S.Liste()->DeselectionnerTout();
  EXPECT_EQ(S.LibelleSelection()->Caption(), QStringLiteral("tous"));
}

TEST(SkinListeBarres, BarreInactiveQuandToutTient) {
  struct TCas {
    int Colonnes;
    bool Active;
  };
  for (const TCas& C : {TCas{3, false}, TCas{10, true}}) {
    TQVSkinListe S;
    S.SetFixedCols(0);
    for (int K = 0; K < C.Colonnes; ++K) S.AjouterColonne(QString::number(K), 64, {}, {}, {}, {}, {});
    S.resize(400, 200);
    S.show();
    QApplication::processEvents();
    S.AscenseurH()->MettreAJourPlage();
    EXPECT_EQ(S.AscenseurH()->Barre()->isEnabled(), C.Active) << C.Colonnes;
    EXPECT_EQ(S.AscenseurH()->Maximum(), C.Colonnes * 65 - 1);
  }
}

TEST(SkinListeBarres, FlecheEnBoutDeBarre) {
  TQVSkinListe S;
  Preparer(S, 30);
  TKrTStringList* L = S.Liste();
  L->SetPremiereLigne(L->TopLeftMaximum().Y);
  const int Fin = L->TopLeft().Y;
  ASSERT_GT(Fin, 1);
  S.AscenseurV()->MettreAJourPlage();
  S.AscenseurV()->MettreAJourPosition();
  S.AscenseurV()->Defiler(SB_LINEDOWN);
  EXPECT_EQ(L->TopLeft().Y, Fin);
  S.AscenseurV()->Defiler(SB_LINEUP);
  EXPECT_EQ(L->TopLeft().Y, Fin - 1);
  // The bar follows the grid: rows 1 .. first - 1 of 20 pixels each lie above.
  EXPECT_EQ(S.AscenseurV()->Position(), 1 + (Fin - 2) * 20);
}

// Two cursors on A and B, their notifications counted.
struct TTris {
  std::vector<TypeTrisChanges> Trier, Inverser;
  void Brancher(TQVSkinListe& S) {
    S.SetNombreTris(2);
    S.PlacerCurseurTri(1, "A");
    S.PlacerCurseurTri(2, "B");
    S.SurTrierColonnes = [this](TQVSkinListe*, TypeTrisChanges T) { Trier.push_back(T); };
    S.SurInverserTri = [this](TQVSkinListe*, TypeTrisChanges T) { Inverser.push_back(T); };
  }
};

// Drags a cursor by its picture so that its centre lands at APanelX on the sort panel.
void Glisser(TCurseurTri* C, int APanelX) {
  const int Milieu = C->LargeurImage() / 2;
  Souris(C->Image(), QEvent::MouseButtonPress, QPoint(Milieu, 2));
  const QPoint Cible(APanelX - C->x(), 2);
  Souris(C->Image(), QEvent::MouseMove, Cible);
  Souris(C->Image(), QEvent::MouseButtonRelease, QPoint(APanelX - C->x(), 2));
}

TEST(SkinListeBarres, CurseurDeposeSurLAutreLesEchange) {
  TQVSkinListe S;
  Preparer(S);
  TTris T;
  T.Brancher(S);
  S.TrisChanges = 0;
  // A spans 1 .. 64 on the panel.
  Glisser(S.CurseurTri(2), 30);
  EXPECT_EQ(T.Trier, std::vector<TypeTrisChanges>{3});
  EXPECT_TRUE(T.Inverser.empty());
  EXPECT_EQ(S.NomColonneTri(1), QStringLiteral("B"));
  EXPECT_EQ(S.NomColonneTri(2), QStringLiteral("A"));
}

TEST(SkinListeBarres, CurseurRemisSurSaColonneInverse) {
  TQVSkinListe S;
  Preparer(S);
  TTris T;
  T.Brancher(S);
  S.TrisChanges = 0;
  Glisser(S.CurseurTri(1), 40);
  EXPECT_EQ(T.Inverser, std::vector<TypeTrisChanges>{1});
  EXPECT_TRUE(T.Trier.empty());
  EXPECT_EQ(S.NomColonneTri(1), QStringLiteral("A"));
}

TEST(SkinListeBarres, NiveauxEtNombreDeTris) {
  TQVSkinListe S;
  S.SetNombreNiveaux(3);
  EXPECT_EQ(S.NombreNiveaux(), 3);
  EXPECT_EQ(S.NiveauCourant(), 1);
  S.SetNombreNiveaux(6);
  EXPECT_EQ(S.NombreNiveaux(), 3);
  S.SetNiveauCourant(0);
  EXPECT_EQ(S.NiveauCourant(), 1);
  S.SetNiveauCourant(4);
  EXPECT_EQ(S.NiveauCourant(), 1);
  S.SetAvecBoutonSansCumul(true);
  S.SetNiveauCourant(0);
  EXPECT_EQ(S.NiveauCourant(), 0);

  S.SetNombreTris(5);
  EXPECT_EQ(S.NombreTris(), 2);
  EXPECT_FALSE(S.PanelTri()->isHidden());
  S.SetNombreTris(-1);
  EXPECT_EQ(S.NombreTris(), 0);
  EXPECT_TRUE(S.PanelTri()->isHidden());
}

}  // namespace
}  // namespace qv
