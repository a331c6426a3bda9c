// The grid's scrolling (the first cell, the bars on their 0 to 32,767 scale, the single
// column's pixel offset, the wheel) and its mouse gestures on the titles: sizing a column by its
// border and moving a column or a row.
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "ui/widgets/EtatSaisie.h"
#include "ui/widgets/KrTListe.h"

namespace qv {

namespace {
// Except for a single column's horizontal bar, which counts pixels, a bar position is a share of
// this fixed scale and not a cell index. With 100 steps of travel, step 25 sits at 25 * 32767 /
// 100, rounded to 8192, and 8192 converts back to 25.
constexpr int cEchelleBarre = 32767;
}

// Cell scrolling ends here, where FTopLeft is written. The cell is taken as given, with no range
// check, so bounding it is up to the caller.
void TKrTCustomAbstractList::DeplacerTopLeft(TListCoord ANouveau) {
  // An unchanged position stops here, so the two change methods run and the client repaints for
  // real moves only.
  if (ANouveau == FTopLeft) return;
  const TListCoord Ancien = FTopLeft;
  FTopLeft = ANouveau;
  // FTopLeft already holds the new cell at this point; the old one is known only through the first
  // argument.
  TopLeftAvantChangement(Ancien, ANouveau);
  // The bars are placed from FTopLeft, so this has to come after the assignment.
  MettreAJourPositionsBarres();
  // Qt repaints the whole client at once, which covers every area the platform scrolled.
  viewport()->update();
  TopLeftChange();
}

void TKrTCustomAbstractList::SetPremiereColonne(int ACol) {
  const TListCoord M = TopLeftMaximum();
  // std::clamp needs its lower bound not to exceed the upper one, hence the inner max for when the
  // largest first column falls below FFixedCols.
  DeplacerTopLeft({std::clamp(ACol, FFixedCols, std::max(FFixedCols, M.X)), FTopLeft.Y});
}

void TKrTCustomAbstractList::SetPremiereLigne(int ARow) {
  const TListCoord M = TopLeftMaximum();
  // With one fixed row and a largest first row of 40, a request for row 100 gives 40 and a request
  // for row 0 gives 1.
  DeplacerTopLeft({FTopLeft.X, std::clamp(ARow, FFixedRows, std::max(FFixedRows, M.Y))});
}

// Scrolls as little as needed to show a cell: a cell before the first one becomes the first, a
// cell past the last visible one is brought to the far end. Both axes are worked out on a copy and
// applied in one move, so the change methods run once.
void TKrTCustomAbstractList::MontrerCellule(int ACol, int ARow) {
  // A fixed cell counts as the first scrolling cell of its axis, so asking for one scrolls that
  // axis back to its start.
  ACol = std::max(ACol, FFixedCols);
  ARow = std::max(ARow, FFixedRows);
  const TypeInfosDessinListe I = CalculerInfosDessin();
  TListCoord N = FTopLeft;
  const bool Creation = FKrTOptions & AvecCreation;
  if (ACol < FTopLeft.X) {
    N.X = ACol;
  } else if (ACol > I.DerniereColonneVisible && ACol <= DerniereColonneDefilante()) {
    // The first column such that this one ends at the right.
    int Largeur = I.DebutFixeDroite - I.LimiteFixeGauche, C = ACol;
    // Walks back from the wanted column while whole columns fit. With 300 pixels free and columns
    // taking 100 with their line, column 8 leaves 200, column 7 leaves 100, column 6 leaves 0 and
    // column 5 goes below zero, so column 6 becomes the first.
    for (; C >= FFixedCols; --C) {
      Largeur -= ColWidths(C) + I.LargeurLigneVerticale;
      if (Largeur < 0) break;
    }
    // A column wider than the whole space stops the walk at once with C equal to ACol; the min
    // then keeps ACol itself as first column instead of the one after it.
    N.X = std::min(ACol, C + 1);
  }
  if (ARow < (Creation ? FTopLeft.Y - 1 : FTopLeft.Y)) {
    N.Y = ARow;
  } else if (ARow > I.DerniereLigneVisible) {
    // The same walk for the rows, measured down to the client's bottom edge because no fixed rows
    // take space there.
    int Hauteur = I.HauteurClient - I.LimiteFixeHaut, R = ARow;
    for (; R >= FFixedRows; --R) {
      Hauteur -= RowHeights(R) + I.LargeurLigneHorizontale;
      if (Hauteur < 0) break;
    }
    N.Y = std::min(ARow, R + 1);
  }
  DeplacerTopLeft(N);
}

// Carries FTopLeft, or the single column's offset, over to the bars. It never scrolls the grid, so
// it can be called from inside a scroll.
void TKrTCustomAbstractList::MettreAJourPositionsBarres() {
  const TListCoord M = TopLeftMaximum();
  const bool H = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
  const bool V = FScrollBars == ssVertical || FScrollBars == ssBoth;
  auto Poser = [](QScrollBar* B, int APosition) {
    if (B->value() != APosition) {
      // The position comes from a scroll already made; an unblocked valueChanged would announce it
      // as a new one.
      const QSignalBlocker Bloque(B);
      B->setValue(APosition);
    }
  };
  if (H) {
    // A single column cannot scroll by cells, so its bar holds the pixel offset directly.
    // Otherwise the distance from the first scrolling column is converted to the bar's scale.
    const int P = FColCount == 1 ? FDecalageColonne : MulDivArrondi(FTopLeft.X - FFixedCols, cEchelleBarre, M.X - FFixedCols);
    Poser(horizontalScrollBar(), std::clamp(P, -cEchelleBarre, cEchelleBarre));
  }
  if (V) {
    // With one fixed row and a largest first row of 101, first row 26 is 25 steps out of 100 and
    // gives position 8192.
    const int P = MulDivArrondi(FTopLeft.Y - FFixedRows, cEchelleBarre, M.Y - FFixedRows);
    Poser(verticalScrollBar(), std::clamp(P, -cEchelleBarre, cEchelleBarre));
  }
}

// Recomputes what the bars can reach from the current sizes, then brings the grid back if its
// first cell or its pixel offset now lies past the end.
void TKrTCustomAbstractList::MettreAJourEtenduesBarres() {
  const bool H = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
  const bool V = FScrollBars == ssVertical || FScrollBars == ssBoth;
  const TListCoord M = TopLeftMaximum();
  TListCoord N = FTopLeft;
  // Narrowing a range can change a bar's value by itself. The signals of both bars stay blocked so
  // that this does not pass for a user's scroll.
  const QSignalBlocker BH(horizontalScrollBar()), BV(verticalScrollBar());
  if (H) {
    if (FColCount == 1) {
      // The largest offset puts the column's right edge at the client's right edge: a 900 pixel
      // column in a 600 pixel client can shift by 0 to 300.
      const int Max = std::max(0, ColWidths(0) - viewport()->width());
      horizontalScrollBar()->setRange(0, Max);
      horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('0'))));
      horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
      if (FDecalageColonne > Max) ChangerDecalage(Max);
    } else {
      // An empty range means that there is nothing to scroll on this axis.
      horizontalScrollBar()->setRange(0, M.X > FFixedCols ? cEchelleBarre : 0);
      // This step only gives the thumb its size; ActionBarre pages by the number of visible cells.
      // With 10 possible first columns it is 32767 / 10, so 3276.
      horizontalScrollBar()->setPageStep(std::max(1, cEchelleBarre / std::max(1, M.X - FFixedCols + 1)));
      // The pixel offset has a meaning for a single column only. Left in place with several
      // columns, it would keep shifting the scrolling area when painting and when looking for
      // borders.
      if (FDecalageColonne != 0) ChangerDecalage(0);
    }
    N.X = std::min(N.X, M.X);
  }
  if (V) {
    verticalScrollBar()->setRange(0, M.Y > FFixedRows ? cEchelleBarre : 0);
    verticalScrollBar()->setPageStep(std::max(1, cEchelleBarre / std::max(1, M.Y - FFixedRows + 1)));
    // The min can only lower the first row, so a grid that is still within its limits does not
    // move.
    N.Y = std::min(N.Y, M.Y);
  }
  // The positions follow the ranges because setValue bounds a value to the range in force. If the
  // first cell has to move, DeplacerTopLeft places the bars again.
  MettreAJourPositionsBarres();
  if (!(N == FTopLeft)) DeplacerTopLeft(N);
}

// The pixel counterpart of DeplacerTopLeft: it takes the offset unchecked, and
// SurDecalageColonneChange is called only for a real change, with the new offset already stored.
void TKrTCustomAbstractList::ChangerDecalage(int ADecalage) {
  if (ADecalage == FDecalageColonne) return;
  FDecalageColonne = ADecalage;
  if (SurDecalageColonneChange) SurDecalageColonneChange(this, ADecalage);
  viewport()->update();
}

// Applies a slider action to the grid. Qt triggers an action when the slider position has moved
// but the value has not yet followed, so the method can still replace the position Qt worked out
// with the one the grid reached.
void TKrTCustomAbstractList::ActionBarre(bool AHorizontale, int AAction) {
  QScrollBar* B = AHorizontale ? horizontalScrollBar() : verticalScrollBar();
  if (EnEdition) {
    // During editing the slider goes back to the current value, which cancels the action.
    B->setSliderPosition(B->value());
    return;
  }
  if (FTabStop && isEnabled() && !(FKrTOptions & AvecModification) && !hasFocus()) setFocus(Qt::OtherFocusReason);
  // An action of -1 is handled as a drag too, but it passes the goThumbTracking test below. With
  // that option off, the drag's own moves are ignored and a call with -1 still brings the grid to
  // the thumb.
  const bool Glisse = AAction == QAbstractSlider::SliderMove || AAction == -1;
  if (AAction == QAbstractSlider::SliderMove && !(FOptions & goThumbTracking)) return;
  if (AHorizontale && FColCount == 1) {
    // The single column: the bar's position is the offset in pixels.
    const int Max = std::max(0, ColWidths(0) - viewport()->width());
    // For steps and pages Qt has already moved the slider by the pixel steps set in
    // MettreAJourEtenduesBarres, so its position can be used as the new offset.
    int D = B->sliderPosition();
    if (AAction == QAbstractSlider::SliderToMinimum) D = 0;
    if (AAction == QAbstractSlider::SliderToMaximum) D = Max;
    D = std::clamp(D, 0, Max);
    ChangerDecalage(D);
    B->setSliderPosition(D);
    return;
  }
  const TListCoord M = TopLeftMaximum();
  const int Moindre = AHorizontale ? FFixedCols : FFixedRows;
  const int Plus = std::max(Moindre, AHorizontale ? M.X : M.Y);
  int Premier = AHorizontale ? FTopLeft.X : FTopLeft.Y;
  const int Page = std::max(1, AHorizontale ? VisibleColCount() : VisibleRowCount());
  switch (AAction) {
    // Steps and pages count cells from the current first one and ignore the slider's position,
    // since one unit of the bar's scale is not one cell.
    case QAbstractSlider::SliderSingleStepAdd: ++Premier; break;
    case QAbstractSlider::SliderSingleStepSub: --Premier; break;
    case QAbstractSlider::SliderPageStepAdd: Premier += Page; break;
    case QAbstractSlider::SliderPageStepSub: Premier -= Page; break;
    case QAbstractSlider::SliderToMinimum: Premier = Moindre; break;
    case QAbstractSlider::SliderToMaximum: Premier = Plus; break;
    default:
      // The reverse of the conversion in MettreAJourPositionsBarres: with 100 steps of travel and
      // a first scrolling row of 1, position 16384 gives 50 + 1, so row 51.
      if (Glisse) Premier = MulDivArrondi(B->sliderPosition(), Plus - Moindre, cEchelleBarre) + Moindre;
      break;
  }
  Premier = std::clamp(Premier, Moindre, Plus);
  DeplacerTopLeft(AHorizontale ? TListCoord{Premier, FTopLeft.Y} : TListCoord{FTopLeft.X, Premier});
  // DeplacerTopLeft has set the value that matches the new first cell. Copying it to the slider
  // drops Qt's own position and makes a dragged thumb settle on whole cells.
  B->setSliderPosition(B->value());
  viewport()->update();
}

// The same moves as ActionBarre, asked for by number: 0 and 1 step back and forward, 2 and 3 page
// back and forward, 4 and 5 go to APosition, and other codes do nothing. It starts from the grid's
// state, not from the slider, and leaves the focus alone.
void TKrTCustomAbstractList::MessageDefilement(bool AHorizontale, int ACode, int APosition) {
  if (EnEdition) return;
  if (AHorizontale && FColCount == 1) {
    const int Max = std::max(0, ColWidths(0) - viewport()->width());
    const int Pas = std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('0')));
    int D = FDecalageColonne;
    switch (ACode) {
      case 0: D -= Pas; break;
      case 1: D += Pas; break;
      case 2: D -= viewport()->width(); break;
      case 3: D += viewport()->width(); break;
      // For a single column APosition is in pixels; the clamp after the switch bounds it to the
      // column's hidden width.
      case 4: case 5: D = APosition; break;
      default: return;
    }
    ChangerDecalage(std::clamp(D, 0, Max));
    return;
  }
  const TListCoord M = TopLeftMaximum();
  const int Moindre = AHorizontale ? FFixedCols : FFixedRows;
  const int Plus = std::max(Moindre, AHorizontale ? M.X : M.Y);
  int Premier = AHorizontale ? FTopLeft.X : FTopLeft.Y;
  const int Page = std::max(1, AHorizontale ? VisibleColCount() : VisibleRowCount());
  switch (ACode) {
    case 0: --Premier; break;
    case 1: ++Premier; break;
    case 2: Premier -= Page; break;
    case 3: Premier += Page; break;
    // Here APosition is on the bar's scale and is bounded before the conversion, so 0 gives the
    // first scrolling cell and 32767 the last possible one.
    case 4: case 5: Premier = MulDivArrondi(std::clamp(APosition, 0, cEchelleBarre), Plus - Moindre, cEchelleBarre) + Moindre; break;
    default: return;
  }
  Premier = std::clamp(Premier, Moindre, Plus);
  DeplacerTopLeft(AHorizontale ? TListCoord{Premier, FTopLeft.Y} : TListCoord{FTopLeft.X, Premier});
}

// Moves one row per event, whatever the size of the turn. The limits are tested before each move,
// so no clamp is needed, and a purely horizontal turn has a delta of 0 and moves nothing.
void TKrTCustomAbstractList::wheelEvent(QWheelEvent* AEvent) {
  if (EnEdition) return;
  const int Delta = AEvent->angleDelta().y();
  if (Delta < 0 && FTopLeft.Y < TopLeftMaximum().Y)
    DeplacerTopLeft({FTopLeft.X, FTopLeft.Y + 1});
  else if (Delta > 0 && FTopLeft.Y > FFixedRows)
    DeplacerTopLeft({FTopLeft.X, FTopLeft.Y - 1});
  AEvent->accept();
}

void TKrTCustomAbstractList::resizeEvent(QResizeEvent* AEvent) {
  QAbstractScrollArea::resizeEvent(AEvent);
  // A wider client reduces the single column's largest offset: for a 900 pixel column, going from
  // 600 to 700 pixels brings it from 300 down to 200, and a larger offset is pulled back.
  MettreAJourEtenduesBarres();
}

// ---- column sizing ----

bool TKrTCustomAbstractList::ZoneTailleColonne(int X, int Y, int& ACol, int& APosition, int& ADecalage) const {
  // Looks along the titles for the scrolling column whose right border is under the point. The
  // three results are written only on success, so a caller must not read them after false.
  if (!(FOptions & goColSizing)) return false;
  const TypeInfosDessinListe I = CalculerInfosDessin();
  if (Y >= I.LimiteFixeHaut || X < I.LimiteFixeGauche || X > I.DebutFixeDroite) return false;
  const int LV = I.LargeurLigneVerticale;
  auto DansZone = [&](int ABord) {
    if (LV >= 7) return X >= ABord && X < ABord + LV;
    // A thin line gets a 7 pixel zone centred on it so that it can be caught: a 1 pixel line at
    // 200 answers from 197 to 203. A line of 7 pixels or more is its own zone.
    const int Debut = ABord - (7 - LV) / 2;
    return X >= Debut && X < Debut + 7;
  };
  int Bord = I.LimiteFixeGauche - FDecalageColonne;
  int Trouvee = -1, Position = 0;
  int C = FTopLeft.X;
  for (; C <= DerniereColonneDefilante(); ++C) {
    const int Droite = Bord + ColWidths(C);
    // A border hidden behind the right fixed columns cannot be caught. C stays on that cut column
    // for the test after the loop.
    if (Droite > I.DebutFixeDroite) break;
    if (DansZone(Droite)) {
      Trouvee = C;
      Position = Droite;
      break;
    }
    Bord = Droite + LV;
  }
  // The column cut by the right fixed columns is sized by their left edge, the only border of it
  // in view. Its sizing line then starts from the client's right edge.
  if (Trouvee < 0 && FRightFixedCols > 0 && C <= DerniereColonneDefilante() && DansZone(I.DebutFixeDroite)) {
    Trouvee = C;
    Position = I.LargeurClient;
  }
  if (Trouvee < 0) return false;
  // The client is asked last, so it hears only of a border really under the pointer and can refuse
  // that column.
  if (SurAutoriserTailleColonne && !SurAutoriserTailleColonne(const_cast<TKrTCustomAbstractList*>(this), Trouvee))
    return false;
  ACol = Trouvee;
  APosition = Position;
  // The gap between pointer and border is kept for the whole gesture so that the border does not
  // jump: caught at 198 for a border at 200, it is at 252 when the pointer reaches 250.
  ADecalage = Position - X;
  return true;
}

// Column sizing (ATaille: the press on a border) or the start of a row or column move (a
// press on a fixed cell); true when it started.
bool TKrTCustomAbstractList::DebuterTailleOuDeplacement(QPoint P, bool ATaille) {
  if (ATaille) {
    int Col = 0, Position = 0, Decalage = 0;
    if (FEtatListe != elNormal || !ZoneTailleColonne(P.x(), P.y(), Col, Position, Decalage)) return false;
    FEtatListe = elTailleColonne;
    FColonneTaille = Col;
    FPositionTaille = Position;
    FDecalageTaille = Decalage;
    FLigneEtatVisible = true;
    viewport()->update();
    return true;
  }
  const QPoint Cellule = CelluleSousPoint(P.x(), P.y());
  if (Cellule.x() < 0) return false;
  if ((FOptions & goRowMoving) && Cellule.x() < FFixedCols && Cellule.y() >= FFixedRows) {
    FEtatListe = elDeplacementLigne;
    // The target starts equal to the origin, so a press released without moving changes nothing.
    // The move line stays hidden until the target changes.
    FOrigineDeplacement = FCibleDeplacement = Cellule.y();
    return true;
  }
  // Only the titles of scrolling columns start a column move; SurAutoriserDeplacementColonne is
  // asked last and can refuse.
  if ((FOptions & goColMoving) && Cellule.y() < FFixedRows && Cellule.x() >= FFixedCols &&
      Cellule.x() <= DerniereColonneDefilante() &&
      (!SurAutoriserDeplacementColonne || SurAutoriserDeplacementColonne(this, Cellule.x()))) {
    FEtatListe = elDeplacementColonne;
    FOrigineDeplacement = FCibleDeplacement = Cellule.x();
    return true;
  }
  return false;
}

// The sizing or move line following the pointer; false in the normal state (the cursor then
// shows the sizing zones).
bool TKrTCustomAbstractList::SuivreTailleOuDeplacement(QPoint P) {
  switch (FEtatListe) {
    case elTailleColonne:
      FPositionTaille = P.x() + FDecalageTaille;
      viewport()->update();
      return true;
    case elDeplacementColonne:
    case elDeplacementLigne: {
      // A pointer dragged out of the client is brought back to its edge, so the move keeps aiming
      // at a cell there. The inner max covers a client of zero size.
      const QPoint Dans(std::clamp(P.x(), 0, std::max(0, viewport()->width() - 1)),
                        std::clamp(P.y(), 0, std::max(0, viewport()->height() - 1)));
      const QPoint Cellule = CelluleSousPoint(Dans.x(), Dans.y());
      const bool Colonne = FEtatListe == elDeplacementColonne;
      const int Cible = Colonne ? Cellule.x() : Cellule.y();
      // Fixed cells, a negative index and the right fixed columns are not valid targets; the last
      // valid one then stays in force.
      if (Cible >= (Colonne ? FFixedCols : FFixedRows) && Cible != FCibleDeplacement &&
          (!Colonne || Cible <= DerniereColonneDefilante())) {
        FCibleDeplacement = Cible;
        FLigneEtatVisible = true;
        viewport()->update();
      }
      return true;
    }
    default: {
      int Col = 0, Position = 0, Decalage = 0;
      // Only the yes or no answer matters here, to choose the cursor; the column and the positions
      // are dropped.
      const bool Bord = ZoneTailleColonne(P.x(), P.y(), Col, Position, Decalage);
      viewport()->setCursor(Bord ? QCursor(Qt::SplitHCursor) : QCursor(Qt::ArrowCursor));
      return false;
    }
  }
}

// Ends the sizing or the move under way; true when one was under way.
bool TKrTCustomAbstractList::TerminerTailleOuDeplacement(QPoint P) {
  const TypeEtatListe Etat = FEtatListe;
  // The state returns to normal before any work, so methods and callbacks reached from here no
  // longer see a gesture under way.
  FEtatListe = elNormal;
  FLigneEtatVisible = false;
  if (Etat == elNormal || Etat == elSelection) return false;
  viewport()->update();
  if (Etat == elTailleColonne) {
    FPositionTaille = P.x() + FDecalageTaille;
    const TypeInfosDessinListe I = CalculerInfosDessin();
    int Gauche = I.LimiteFixeGauche - FDecalageColonne;
    // The column's left edge is found by adding the columns before it. With 50 pixels of fixed
    // columns and one 80 pixel column plus a 1 pixel line before it, the edge is at 131, and a
    // border dropped at 231 gives a width of 100.
    for (int C = FTopLeft.X; C < FColonneTaille; ++C) Gauche += ColWidths(C) + I.LargeurLigneVerticale;
    const int Largeur = FPositionTaille - Gauche;
    // A border dropped on or left of the column's own start gives no usable width, and the column
    // keeps the one it had.
    if (Largeur > 1) {
      SetColWidths(FColonneTaille, Largeur);
      // With registered columns the width reporting names the column itself.
      if (SurTailleColonneChangee && FColonnes.empty()) SurTailleColonneChangee(this, FColonneTaille);
    }
    return true;
  }
  if ((Etat == elDeplacementColonne || Etat == elDeplacementLigne) && FCibleDeplacement != FOrigineDeplacement) {
    const int De = FOrigineDeplacement, Vers = FCibleDeplacement;
    // Removing first and then inserting at AVers puts the entry at exactly that index in both
    // directions: in a, b, c, d, moving 0 to 2 gives b, c, a, d. A table too short for either
    // index is left as it is.
    auto Deplacer = [](auto& ATableau, int ADe, int AVers) {
      if (ADe < int(ATableau.size()) && AVers < int(ATableau.size())) {
        auto V = ATableau[size_t(ADe)];
        ATableau.erase(ATableau.begin() + ADe);
        ATableau.insert(ATableau.begin() + AVers, V);
      }
    };
    // Renumbers an index so that it still names the same column or row. Moving 2 to 5 turns 2 into
    // 5, and 3, 4, 5 into 2, 3, 4; indexes outside that span do not change.
    auto Ajuster = [De, Vers](int& A) {
      if (A == De)
        A = Vers;
      else if (De < Vers && A > De && A <= Vers)
        --A;
      else if (Vers < De && A >= Vers && A < De)
        ++A;
    };
    if (Etat == elDeplacementColonne) {
      if (FColWidths) {
        Deplacer(*FColWidths, De, Vers);
        Deplacer(FTabStops, De, Vers);
      }
      Ajuster(FCourant.X);
      Ajuster(FAncre.X);
      // Called once the widths and the current cell follow the new order, so an override finds
      // them already renumbered.
      ColonneDeplacee(De, Vers);
      LargeursColonnesChangees();
    } else {
      if (FRowHeights) {
        Deplacer(*FRowHeights, De, Vers);
        HauteursLignesChangees();
      }
      Ajuster(FCourant.Y);
      Ajuster(FAncre.Y);
      LigneDeplacee(De, Vers);
    }
  }
  return true;
}

}  // namespace qv
