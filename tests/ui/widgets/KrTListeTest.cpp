// The list grid's model and geometry: the counts and their rules, the option rules, the errors,
// the hit test and cell rectangles, the bars' scale, the single column's pixel scrolling and the
// width the grid needs, and the sizes of its stored form.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyle>

#include "tests/ui/widgets/AideListe.h"

namespace qv {
namespace {

using test::Disposer;

TEST(KrTListe, ValeursInitiales) {
  TKrTStringList L;
  EXPECT_EQ(L.ColCount(), 5);
  EXPECT_EQ(L.RowCount(), 5);
  EXPECT_EQ(L.FixedCols(), 1);
  EXPECT_EQ(L.FixedRows(), 1);
  EXPECT_EQ(L.size(), QSize(320, 95));
  EXPECT_EQ(L.TopLeft(), (TListCoord{1, 1}));
  EXPECT_EQ(L.KrTOptions(), TKrTOptions(AvecMultiSelec));
  EXPECT_EQ(L.HintCursor, 2);
}

TEST(KrTListe, NombreDeLignesToujoursNotifie) {
  TKrTStringList L;
  int Notifications = 0;
  L.OnRowCountChanged = [&](TKrTCustomAbstractList*) { ++Notifications; };
  L.SetRowCount(8);
  L.SetRowCount(8);
  EXPECT_EQ(Notifications, 2);
  // Below 1 becomes 1, and lowers the fixed rows.
  L.SetRowCount(0);
  EXPECT_EQ(L.RowCount(), 1);
  EXPECT_EQ(L.FixedRows(), 1);
  EXPECT_EQ(Notifications, 3);
  L.SetFixedRows(0);
  L.DefinirNombreLignes(4, 0, 0);
  EXPECT_EQ(L.RowCount(), 4);
  EXPECT_EQ(Notifications, 4);
}

TEST(KrTListe, NombreDeColonnesEtFixes) {
  struct TCas {
    int FixedCols, RightFixedCols, ColCount;
    int AttenduFixed, AttenduRight;
  };
  for (const TCas& C : {TCas{1, 0, 0, 0, 0}, TCas{3, 0, 3, 2, 0}, TCas{2, 2, 4, 2, 0}, TCas{1, 2, 4, 1, 2},
                        TCas{2, 1, 2, 1, 0}}) {
    TKrTStringList L;
    L.SetColCount(6);
    L.SetFixedCols(C.FixedCols);
    L.SetRightFixedCols(C.RightFixedCols);
    L.SetColCount(C.ColCount);
    EXPECT_EQ(L.FixedCols(), C.AttenduFixed) << C.FixedCols << "+" << C.RightFixedCols << " → " << C.ColCount;
    EXPECT_EQ(L.RightFixedCols(), C.AttenduRight) << C.FixedCols << "+" << C.RightFixedCols << " → " << C.ColCount;
  }
}

TEST(KrTListe, ReglesDesOptionsKrT) {
  struct TCas {
    int FixedRowsAvant;
    TKrTOptions Avant, Nouvelles;
    TKrTOptions Attendues;
    int FixedRowsApres;
  };
  for (const TCas& C : {
           // The creation row added with no fixed row brings one.
           TCas{0, 0, AvecCreation, AvecCreation, 1},
           TCas{2, 0, AvecCreation, AvecCreation, 2},
           // Already there: not newly added, the fixed rows stay.
           TCas{0, AvecCreation, AvecCreation | AvecModification, AvecCreation | AvecModification, 0},
           // No selection takes the multiple selection away.
           TCas{1, 0, SansSelection | AvecMultiSelec, SansSelection, 1},
           TCas{1, AvecMultiSelec, AvecMultiSelec | AvecToggle, AvecMultiSelec | AvecToggle, 1},
       }) {
    TKrTStringList L;
    L.SetKrTOptions(C.Avant);
    L.SetFixedRows(C.FixedRowsAvant);
    L.SetKrTOptions(C.Nouvelles);
    EXPECT_EQ(L.KrTOptions(), C.Attendues) << int(C.Nouvelles);
    EXPECT_EQ(L.FixedRows(), C.FixedRowsApres) << int(C.Nouvelles);
  }
}

TEST(KrTListe, LesCinqMessages) {
  struct TCas {
    const char* Nom;
    std::function<void(TKrTStringList&)> Faire;
    const char16_t* Message;
  };
  const TCas Cas[] = {
      {"fixes négatives", [](TKrTStringList& L) { L.SetFixedCols(-1); }, cIndiceGrilleHorsLimites},
      {"lignes fixes négatives", [](TKrTStringList& L) { L.SetFixedRows(-1); }, cIndiceGrilleHorsLimites},
      {"largeur hors grille", [](TKrTStringList& L) { L.SetColWidths(5, 10); }, cIndiceGrilleHorsLimites},
      {"hauteur hors grille", [](TKrTStringList& L) { L.SetRowHeights(-1, 10); }, cIndiceGrilleHorsLimites},
      {"trop de lignes supprimées", [](TKrTStringList& L) { L.InsererSupprimerLignesColonnes(3, -3, true); },
       cTropDeLignesSupprimees},
      {"trop de colonnes supprimées", [](TKrTStringList& L) { L.InsererSupprimerLignesColonnes(0, -6, false); },
       cTropDeLignesSupprimees},
      {"grille trop grande", [](TKrTStringList& L) { L.SetColCount(cMaxEntreesTailles + 1); }, cGrilleTropGrande},
      {"colonnes fixes", [](TKrTStringList& L) { L.SetFixedCols(5); }, cColonnesFixesTropNombreuses},
      {"colonnes fixes à droite", [](TKrTStringList& L) { L.SetRightFixedCols(4); }, cColonnesFixesTropNombreuses},
      {"lignes fixes", [](TKrTStringList& L) { L.SetFixedRows(6); }, cLignesFixesTropNombreuses},
  };
  for (const TCas& C : Cas) {
    TKrTStringList L;
    L.SetColWidths(2, 30);
    L.SetRowHeights(4, 25);
    try {
      C.Faire(L);
      ADD_FAILURE() << C.Nom << ": nothing raised";
    } catch (const EInvalidListOperation& E) {
      EXPECT_EQ(E.Message(), String(C.Message)) << C.Nom;
    }
    // The grid is left as it was.
    EXPECT_EQ(L.ColCount(), 5) << C.Nom;
    EXPECT_EQ(L.RowCount(), 5) << C.Nom;
    EXPECT_EQ(L.FixedCols(), 1) << C.Nom;
    EXPECT_EQ(L.FixedRows(), 1) << C.Nom;
    EXPECT_EQ(L.ColWidths(2), 30) << C.Nom;
    EXPECT_EQ(L.RowHeights(4), 25) << C.Nom;
  }
}

TEST(KrTListe, InsererSupprimerEtTailles) {
  TKrTStringList L;
  L.SetRowHeights(2, 30);
  L.InsererSupprimerLignesColonnes(1, 2, true);
  EXPECT_EQ(L.RowCount(), 7);
  EXPECT_EQ(L.RowHeights(1), 19);  // new entries take the default
  EXPECT_EQ(L.RowHeights(4), 30);
  L.InsererSupprimerLignesColonnes(1, -3, true);
  EXPECT_EQ(L.RowCount(), 4);
  EXPECT_EQ(L.RowHeights(1), 30);
  // The least width: raising it raises the default and the own widths below it.
  L.SetColWidths(3, 8);
  L.SetDefaultMinColWidth(20);
  EXPECT_EQ(L.DefaultColWidth(), 64);
  EXPECT_EQ(L.ColWidths(3), 20);
  L.SetDefaultMinColWidth(80);
  EXPECT_EQ(L.DefaultColWidth(), 80);
  L.SetColWidths(1, 10);
  EXPECT_EQ(L.ColWidths(1), 80);
  // The default width drops the own widths.
  L.SetDefaultColWidth(100);
  EXPECT_EQ(L.ColWidths(3), 100);
}

TEST(KrTListe, CelluleSousPointEtRectangles) {
  TKrTStringList L;
  L.SetColCount(8);
  L.SetRowCount(3);
  Disposer(L, 300, 120);
  ASSERT_EQ(L.viewport()->width(), 300);
  struct TCas {
    QPoint Point;
    QPoint Cellule;
  };
  for (const TCas& C : {TCas{{10, 10}, {0, 0}}, TCas{{64, 10}, {0, 0}}, TCas{{65, 10}, {1, 0}}, TCas{{70, 25}, {1, 1}},
                        TCas{{299, 59}, {4, 2}}, TCas{{10, 60}, {-1, -1}}, TCas{{-1, 5}, {-1, -1}},
                        TCas{{301, 5}, {-1, -1}}})
    EXPECT_EQ(L.CelluleSousPoint(C.Point.x(), C.Point.y()), C.Cellule) << C.Point.x() << "," << C.Point.y();
  EXPECT_EQ(L.RectangleCellule(0, 0), QRect(0, 0, 64, 19));
  EXPECT_EQ(L.RectangleCellule(1, 1), QRect(65, 20, 64, 19));
  // Clipped to the client area.
  EXPECT_EQ(L.RectangleCellule(4, 2), QRect(260, 40, 40, 19));
  L.SetPremiereColonne(3);
  EXPECT_EQ(L.TopLeft().X, 3);
  EXPECT_TRUE(L.RectangleCellule(2, 1).isEmpty());   // scrolled out
  EXPECT_EQ(L.RectangleCellule(3, 1), QRect(65, 20, 64, 19));
  EXPECT_EQ(L.CelluleSousPoint(70, 25), QPoint(3, 1));
  EXPECT_EQ(L.CelluleSousPoint(10, 25), QPoint(0, 1));  // the fixed column stays
}

TEST(KrTListe, BarresSurLEchelle32767) {
  TKrTStringList L;
  L.SetColCount(2);
  L.SetRowCount(11);
  Disposer(L, 300, 100);
  ASSERT_EQ(L.viewport()->height(), 100);
  // 80 pixels under the title row hold 4 rows of 20: the last first row is 11 - 4 = 7.
  EXPECT_EQ(L.TopLeftMaximum().Y, 7);
  struct TCas {
    int Ligne, PremiereLigne, Position;
  };
  for (const TCas& C : {TCas{1, 1, 0}, TCas{4, 4, 16384}, TCas{2, 2, 5461}, TCas{7, 7, 32767}, TCas{100, 7, 32767}}) {
    L.SetPremiereLigne(C.Ligne);
    EXPECT_EQ(L.TopLeft().Y, C.PremiereLigne) << C.Ligne;
    EXPECT_EQ(L.verticalScrollBar()->value(), C.Position) << C.Ligne;
  }
  // The bar's messages: one row per line, the thumb back on the scale.
  L.SetPremiereLigne(1);
  L.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(L.TopLeft().Y, 2);
  L.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(L.TopLeft().Y, 7);
  L.verticalScrollBar()->setSliderPosition(16384);
  EXPECT_EQ(L.TopLeft().Y, 1 + MulDivArrondi(16384, 6, 32767));

  TKrTStringList H;
  H.SetColCount(10);
  H.SetRowCount(2);
  Disposer(H, 300, 300);
  ASSERT_EQ(H.viewport()->width(), 300);
  // 235 pixels right of the fixed column hold 3 columns of 65: the last first column is 7.
  EXPECT_EQ(H.TopLeftMaximum().X, 7);
  H.SetPremiereColonne(3);
  EXPECT_EQ(H.horizontalScrollBar()->value(), 10922);
  // Everything fits: no bar.
  TKrTStringList Petite;
  Petite.SetColCount(3);
  Petite.SetRowCount(3);
  Disposer(Petite, 300, 300);
  EXPECT_EQ(Petite.horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(Petite.verticalScrollBar()->maximum(), 0);
}

TEST(KrTListe, ColonneUniqueDefileAuPixel) {
  TKrTStringList L;
  L.SetColCount(1);
  L.SetFixedRows(0);
  L.SetRowCount(2);
  L.SetColWidths(0, 500);
  Disposer(L, 200, 100);
  const int Client = L.viewport()->width();
  ASSERT_EQ(Client, 200);
  std::vector<int> Decalages;
  L.SurDecalageColonneChange = [&](TKrTCustomAbstractList*, int D) { Decalages.push_back(D); };
  QScrollBar* B = L.horizontalScrollBar();
  EXPECT_EQ(B->maximum(), 500 - Client);
  B->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(L.DecalageColonne(), 0);  // never below 0
  B->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(L.DecalageColonne(), 300);
  B->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(L.DecalageColonne(), 300);  // never past the width - the client
  B->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(L.DecalageColonne(), 100);
  EXPECT_EQ(Decalages, (std::vector<int>{300, 100}));
  // The cells follow the offset.
  EXPECT_EQ(L.CelluleSousPoint(10, 5), QPoint(0, 0));
  EXPECT_EQ(L.RectangleCellule(0, 0), QRect(-100, 0, 500, 19).intersected(QRect(0, 0, 200, 100)));
}

TEST(KrTListe, LargeurNecessaire) {
  TKrTStringList L;
  L.SetColCount(3);
  L.SetRowCount(3);
  L.resize(300, 200);
  EXPECT_EQ(L.LargeurNecessaire(), 1 + 3 * 65 + 4);
  L.SetBorderStyle(bsNone);
  EXPECT_EQ(L.LargeurNecessaire(), 1 + 3 * 65);
  // Rows taller than the control: the vertical bar's width is added, unless vertical bars are
  // not allowed.
  L.SetRowCount(20);
  EXPECT_EQ(L.LargeurNecessaire(), 1 + 3 * 65 + L.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &L));
  L.SetScrollBars(ssHorizontal);
  EXPECT_EQ(L.LargeurNecessaire(), 1 + 3 * 65);
  L.SetColWidths(1, 100);
  L.SetOptions(goRangeSelect);  // no line
  EXPECT_EQ(L.LargeurNecessaire(), 1 + 64 + 100 + 64);
}

// The bytes of a stored form's lists: a count byte, then per list its name and its sizes.
struct TFormeStockee {
  TBytes Octets;
  TFormeStockee& Nombre(int N) { return Octet(N); }
  TFormeStockee& Octet(int B) {
    Octets.push_back(Byte(B));
    return *this;
  }
  TFormeStockee& Nom(const std::string& ANom) {
    Octet(int(ANom.size()));
    Octets.insert(Octets.end(), ANom.begin(), ANom.end());
    return *this;
  }
  TFormeStockee& Entier(Integer V) {
    for (int I = 0; I < 4; ++I) Octet(int((Cardinal(V) >> (8 * I)) & 0xFF));
    return *this;
  }
  TFormeStockee& Liste(const std::string& ANom, std::vector<Integer> ATailles) {
    Nom(ANom).Entier(Integer(ATailles.size()));
    for (Integer T : ATailles) Entier(T);
    return *this;
  }
  void Verser(TMemoryStream& AFlux) const {
    AFlux.WriteBuffer(Octets.data(), Int64(Octets.size()));
    AFlux.SetPosition(0);
  }
};

TBytes Ecrits(const TKrTStringList& L, const TKrTCustomAbstractList* AAncetre = nullptr) {
  TMemoryStream F;
  L.EcrireExtents(F, AAncetre);
  return F.Octets();
}

TEST(KrTListe, DimensionsEcritesEtRelues) {
  // Without an ancestor: only the sizes the grid holds, one per column.
  TKrTStringList A;
  EXPECT_EQ(Ecrits(A), TFormeStockee().Nombre(0).Octets);
  A.SetColWidths(2, 30);
  EXPECT_EQ(Ecrits(A), TFormeStockee().Nombre(1).Liste("ColWidths", {64, 64, 30, 64, 64}).Octets);
  A.SetRowHeights(0, 25);
  const TBytes Deux =
      TFormeStockee().Nombre(2).Liste("ColWidths", {64, 64, 30, 64, 64}).Liste("RowHeights", {25, 19, 19, 19, 19}).Octets;
  EXPECT_EQ(Ecrits(A), Deux);
  // Against an ancestor: what differs from its sizes.
  TKrTStringList Ancetre;
  Ancetre.SetColWidths(2, 30);
  EXPECT_EQ(Ecrits(A, &Ancetre), TFormeStockee().Nombre(1).Liste("RowHeights", {25, 19, 19, 19, 19}).Octets);
  Ancetre.SetRowHeights(0, 25);
  EXPECT_EQ(Ecrits(A, &Ancetre), TFormeStockee().Nombre(0).Octets);
  Ancetre.SetColWidths(2, 31);
  EXPECT_EQ(Ecrits(A, &Ancetre), TFormeStockee().Nombre(1).Liste("ColWidths", {64, 64, 30, 64, 64}).Octets);
  // Read back through ColWidths and RowHeights: a width below the least one is raised to it.
  TKrTStringList B;
  B.SetDefaultMinColWidth(10);
  int Largeurs = 0;
  B.OnColWidthsChanged = [&](TKrTCustomAbstractList*) { ++Largeurs; };
  TMemoryStream F;
  TFormeStockee().Nombre(2).Liste("RowHeights", {25, 0, 19, 40, 19}).Liste("ColWidths", {64, 5, 30, 64, 64}).Verser(F);
  B.LireExtents(F);
  EXPECT_EQ(B.ColWidths(1), 10);
  EXPECT_EQ(B.ColWidths(2), 30);
  EXPECT_EQ(B.RowHeights(0), 25);
  EXPECT_EQ(B.RowHeights(1), 0);
  EXPECT_EQ(B.RowHeights(3), 40);
  EXPECT_EQ(Largeurs, 5);
  EXPECT_EQ(F.GetPosition(), F.GetSize());
  // Without SauverExtents: nothing written, the lists read are passed over.
  A.SauverExtents = false;
  EXPECT_EQ(Ecrits(A), TFormeStockee().Nombre(0).Octets);
  TKrTStringList C;
  C.SauverExtents = false;
  TMemoryStream G;
  TFormeStockee().Nombre(1).Liste("ColWidths", {64, 64, 30, 64, 64}).Nombre(7).Verser(G);
  C.LireExtents(G);
  EXPECT_EQ(C.ColWidths(2), 64);
  EXPECT_EQ(G.GetPosition(), G.GetSize() - 1);
}

TEST(KrTListe, DimensionsIllisiblesRefusees) {
  const std::vector<Integer> Cinq = {64, 64, 30, 64, 64};
  struct TCas {
    const char* Nom;
    TFormeStockee Forme;
  };
  const TCas Cas[] = {
      {"vide", TFormeStockee()},
      {"trois listes", TFormeStockee().Nombre(3)},
      {"nom inconnu", TFormeStockee().Nombre(1).Liste("ColWidth", Cinq)},
      {"nom coupé", TFormeStockee().Nombre(1).Octet(9).Octet('C')},
      {"liste donnée deux fois", TFormeStockee().Nombre(2).Liste("ColWidths", Cinq).Liste("ColWidths", Cinq)},
      {"une largeur de moins", TFormeStockee().Nombre(1).Liste("ColWidths", {64, 64, 30, 64})},
      {"une hauteur de plus", TFormeStockee().Nombre(1).Liste("RowHeights", {1, 2, 3, 4, 5, 6})},
      {"compte négatif", TFormeStockee().Nombre(1).Nom("ColWidths").Entier(-1)},
      {"compte sans ses tailles", TFormeStockee().Nombre(1).Nom("ColWidths").Entier(5).Entier(64)},
      {"taille négative", TFormeStockee().Nombre(1).Liste("ColWidths", {64, -1, 30, 64, 64})},
      {"taille trop grande", TFormeStockee().Nombre(1).Liste("RowHeights", {19, 19, 32768, 19, 19})},
      {"seconde liste fausse", TFormeStockee().Nombre(2).Liste("ColWidths", Cinq).Liste("RowHeights", {19})},
  };
  for (const TCas& C : Cas) {
    TKrTStringList L;
    TMemoryStream F;
    C.Forme.Verser(F);
    EXPECT_THROW(L.LireExtents(F), EReadError) << C.Nom;
    // Nothing changed.
    EXPECT_EQ(Ecrits(L), TFormeStockee().Nombre(0).Octets) << C.Nom;
  }
  // A grid as large as a grid may be: a count that big is refused before anything is reserved
  // when the stream does not hold its sizes.
  TKrTStringList L;
  L.SetColCount(cMaxEntreesTailles);
  TMemoryStream F;
  TFormeStockee().Nombre(1).Nom("ColWidths").Entier(cMaxEntreesTailles).Entier(64).Verser(F);
  EXPECT_THROW(L.LireExtents(F), EReadError);
  EXPECT_EQ(L.ColWidths(0), 64);
}

}  // namespace
}  // namespace qv
