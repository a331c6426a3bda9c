// The grid's painting pass: the lines and the cells of its six areas (the fixed corner, the
// titles over the scrolling columns, the fixed columns beside the scrolling rows, the data, and
// the right fixed columns' title and row parts), the client's cursor walked over the data rows
// of each area, the background outside the cells and the creation label.
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/TexteQt.h"
#include "tables/XiObj.h"

namespace qv {

namespace {
// One area: its columns and rows (last ones included), where its first cell starts, how far it
// reaches, its state and colours, and which line options rule it.
struct TZone {
  // Both ends are included, so a last index below the first marks an empty area: with no fixed
  // columns the range is 0 to -1.
  int Col0, ColFin, Lig0, LigFin;
  // X0 can lie left of XGauche when a single column is shifted by its pixel offset; the clip
  // starts at XGauche and hides the part in between. The limits are exclusive.
  int X0, Y0, XGauche, XLimite, YLimite;
  TListKrTDrawState Etat;
  TColor Fond, CouleurLignes;
  bool LignesV, LignesH;
};
}  // namespace

QColor TKrTCustomAbstractList::CouleurTexte() const { return palette().color(QPalette::Text); }

// A scroll area paints on its viewport, so the painter is opened there. The pass itself is in
// Peindre, which takes the painter as an argument.
void TKrTCustomAbstractList::paintEvent(QPaintEvent* AEvent) {
  QPainter P(viewport());
  Peindre(P, AEvent->rect());
}

// Runs the whole pass in a fixed order: the client's callback, the geometry, the lines, the cells,
// the background, then the creation label and the gesture line, which must lie on top.
void TKrTCustomAbstractList::Peindre(QPainter& P, const QRect& AClip) {
  // A client callback may ask for painting again during the pass. A nested pass would replace
  // FCanvas and move the client's cursor in the middle of a walk, so it is refused.
  if (FEnPeinture) return;
  FEnPeinture = true;
  FCanvas = &P;
  // The destructor clears the flag and the canvas on every way out, an exception included; a flag
  // left set would block all later painting.
  struct TFin {
    bool& F;
    QPainter*& C;
    ~TFin() {
      F = false;
      C = nullptr;
    }
  } Fin{FEnPeinture, FCanvas};
  // Called before the geometry is computed, so what the client changes here counts in this same
  // pass.
  if (SurAfficherInfos) SurAfficherInfos(this);
  const TypeInfosDessinListe I = CalculerInfosDessin();
  P.save();
  P.setClipRect(AClip);
  // The lines come before the cells because the relief of a title can start one pixel to its left,
  // on the line between two titles.
  DessinerLignes(P, I);
  DessinerCellules(P, AClip, I);
  // Outside the cells.
  const QColor HorsGrille = VersQColorSysteme(CouleurFondHorsGrille());
  // This strip stops where the right fixed columns start and where the rows end. The next one
  // takes the full width below the rows, so the two never overlap.
  if (I.DebutFixeDroite > I.LimiteGrilleHorizontale)
    P.fillRect(QRect(I.LimiteGrilleHorizontale, 0, I.DebutFixeDroite - I.LimiteGrilleHorizontale, I.LimiteGrilleVerticale),
               HorsGrille);
  if (I.HauteurClient > I.LimiteGrilleVerticale)
    P.fillRect(QRect(0, I.LimiteGrilleVerticale, I.LargeurClient, I.HauteurClient - I.LimiteGrilleVerticale), HorsGrille);
  DessinerLibelleCreation(P, I);
  DessinerLigneEtat(P, I);
  P.restore();
}

namespace {
// Describes the six areas once for both the line pass and the cell pass, so they walk the same
// columns and rows from the same starting points.
std::vector<TZone> Zones(const TypeInfosDessinListe& I, int AFixedCols, int AColCount, int ARightFixedCols,
                         int AFixedRows, int ARowCount, TListCoord ATopLeft, int ADecalage, TColor AFixe, TColor AFond,
                         TColor ALignesFixes, TColor ALignes, TListOptions AOptions) {
  // With 10 columns of which 2 are fixed on the right, the scrolling ones end at 7 and the right
  // ones start at 8.
  const int DernDefil = AColCount - ARightFixedCols - 1;
  const int PremDroite = AColCount - ARightFixedCols;
  const bool FV = AOptions & goFixedVertLine, FH = AOptions & goFixedHorzLine;
  const bool V = AOptions & goVertLine, H = AOptions & goHorzLine;
  // The pixel offset moves only the starting point of the scrolling cells; the area's left limit
  // does not move, so shifted cells slide under the fixed columns.
  const int XDefil = I.LimiteFixeGauche - ADecalage;
  // One line width more than the client, so that the line following the last right column still
  // falls within the area's reach.
  const int XFinDroite = I.LargeurClient + I.LargeurLigneVerticale;
  return {
      {0, AFixedCols - 1, 0, AFixedRows - 1, 0, 0, 0, I.LimiteFixeGauche, I.LimiteFixeHaut, gdFixed, AFixe, ALignesFixes, FV, FH},
      {ATopLeft.X, DernDefil, 0, AFixedRows - 1, XDefil, 0, I.LimiteFixeGauche, I.DebutFixeDroite, I.LimiteFixeHaut, gdFixed,
       AFixe, ALignesFixes, FV, FH},
      {0, AFixedCols - 1, ATopLeft.Y, ARowCount - 1, 0, I.LimiteFixeHaut, 0, I.LimiteFixeGauche, I.HauteurClient, gdFixed,
       AFixe, ALignesFixes, FV, FH},
      {ATopLeft.X, DernDefil, ATopLeft.Y, ARowCount - 1, XDefil, I.LimiteFixeHaut, I.LimiteFixeGauche, I.DebutFixeDroite,
       I.HauteurClient, 0, AFond, ALignes, V, H},
      {PremDroite, AColCount - 1, 0, AFixedRows - 1, I.DebutFixeDroite, 0, I.DebutFixeDroite, XFinDroite, I.LimiteFixeHaut,
       gdFixed, AFixe, ALignesFixes, FV, FH},
      {PremDroite, AColCount - 1, ATopLeft.Y, ARowCount - 1, I.DebutFixeDroite, I.LimiteFixeHaut, I.DebutFixeDroite,
       XFinDroite, I.HauteurClient, gdFixed, AFixe, ALignesFixes, FV, FH},
  };
}
}  // namespace

// Draws each line as one strip across its area instead of cell by cell.
void TKrTCustomAbstractList::DessinerLignes(QPainter& P, const TypeInfosDessinListe& I) {
  const int LV = I.LargeurLigneVerticale, LH = I.LargeurLigneHorizontale;
  if (LV == 0 && LH == 0) return;
  // A silver grid gets grey lines whatever CouleurLignes returns.
  const TColor Lignes = FColor == clSilver ? clGray : CouleurLignes();
  for (const TZone& Z : Zones(I, FFixedCols, FColCount, FRightFixedCols, FFixedRows, FRowCount, FTopLeft, FDecalageColonne,
                              FFixedColor, FColor, CouleurLignesFixes(), Lignes, FOptions)) {
    if (Z.ColFin < Z.Col0 || Z.LigFin < Z.Lig0 || Z.XLimite <= Z.XGauche || Z.YLimite <= Z.Y0) continue;
    // With its option off, a line still takes up its width between the cells. It is painted in the
    // area's background so that the gap does not keep old pixels.
    const QColor CouleurV = VersQColorSysteme(Z.LignesV ? Z.CouleurLignes : Z.Fond);
    const QColor CouleurH = VersQColorSysteme(Z.LignesH ? Z.CouleurLignes : Z.Fond);
    // How far the cells of the area reach.
    int XFin = Z.X0;
    // Adds up the columns until the area's limit, so that horizontal lines stop with the last
    // cell: two 80 pixel columns with 1 pixel lines, starting at 50, reach 212. The loop ends
    // early once the limit is passed, which spares a walk over hidden columns.
    for (int C = Z.Col0; C <= Z.ColFin && XFin < Z.XLimite; ++C) XFin += ColWidths(C) + LV;
    XFin = std::min(XFin, Z.XLimite);
    int YFin = Z.Y0;
    for (int R = Z.Lig0; R <= Z.LigFin && YFin < Z.YLimite; ++R) YFin += RowHeights(R) + LH;
    YFin = std::min(YFin, Z.YLimite);
    P.save();
    // Intersecting keeps the clip of the paint request in force; replacing it would let the lines
    // draw outside the area being repainted.
    P.setClipRect(QRect(Z.XGauche, Z.Y0, Z.XLimite - Z.XGauche, Z.YLimite - Z.Y0), Qt::IntersectClip);
    if (LV > 0) {
      int X = Z.X0;
      for (int C = Z.Col0; C <= Z.ColFin && X < Z.XLimite; ++C) {
        X += ColWidths(C);
        // The line takes the pixels just after its cell. DessinerCellules advances by the same
        // width plus line, which keeps cells and lines in step.
        P.fillRect(QRect(X, Z.Y0, LV, YFin - Z.Y0), CouleurV);
        X += LV;
      }
    }
    if (LH > 0) {
      int Y = Z.Y0;
      for (int R = Z.Lig0; R <= Z.LigFin && Y < Z.YLimite; ++R) {
        Y += RowHeights(R);
        // Drawn after the vertical lines, so the horizontal colour wins where two lines cross.
        P.fillRect(QRect(Z.XGauche, Y, XFin - Z.XGauche, LH), CouleurH);
        Y += LH;
      }
    }
    P.restore();
  }
}

// Paints area by area, and in each area row by row, since the client's cursor can stand on one row
// at a time. Areas with data rows therefore each make their own walk over the same rows.
void TKrTCustomAbstractList::DessinerCellules(QPainter& P, const QRect& AClip, const TypeInfosDessinListe& I) {
  const int LV = I.LargeurLigneVerticale, LH = I.LargeurLigneHorizontale;
  const bool Creation = FKrTOptions & AvecCreation;
  const QColor Texte = CouleurTexte();
  const QColor TexteFixe = VersQColorSysteme(CouleurTexteFixe());
  const QColor TexteCreation = VersQColorSysteme(CouleurTexteCreation());
  const QColor FondChoisi = VersQColorSysteme(CouleurSelection());
  const QColor TexteSelection = VersQColorSysteme(clHighlightText);
  const QColor Creer = VersQColorSysteme(FCreateColor);
  const QColor Relief = VersQColorSysteme(clBtnHighlight);
  const int DernDefil = DerniereColonneDefilante();
  // The two line colours are passed as 0 because this pass does not read them.
  for (const TZone& Z : Zones(I, FFixedCols, FColCount, FRightFixedCols, FFixedRows, FRowCount, FTopLeft, FDecalageColonne,
                              FFixedColor, FColor, 0, 0, FOptions)) {
    if (Z.ColFin < Z.Col0 || Z.LigFin < Z.Lig0) continue;
    const QRect Aire(Z.XGauche, Z.Y0, Z.XLimite - Z.XGauche, Z.YLimite - Z.Y0);
    // An area outside the repainted part is left before its walk begins, so the client's cursor is
    // not moved for it.
    if (!Aire.intersects(AClip)) continue;
    const QColor Fond = VersQColorSysteme(Z.Fond);
    P.save();
    P.setClipRect(Aire, Qt::IntersectClip);
    bool LigneVisitee = false;
    int Y = Z.Y0;
    // The walk stops below the repainted part but always starts at the area's first row: the
    // cursor advances one row at a time, so rows above are stepped through even though none of
    // their cells are drawn.
    for (int R = Z.Lig0; R <= Z.LigFin && Y < Z.YLimite && Y < AClip.top() + AClip.height(); ++R) {
      const int H = RowHeights(R);
      if (R >= FFixedRows) {
        const TListCoord Cellule{Z.Col0, R};
        if (!LigneVisitee) {
          LigneVisitee = true;
          // Three data rows give this order of calls: save, go to the first, advance, advance, and
          // restore after the loop. The fixed rows call none of them.
          if (SurSauverPointeurs) SurSauverPointeurs(this);
          if (SurAccederAuPremier) SurAccederAuPremier(this, Cellule);
        } else if (SurAvancer) {
          SurAvancer(this, Cellule);
        }
      }
      const bool LigneCreation = Creation && R == FFixedRows - 1;
      // The selection numbers the first data row 1 and the last fixed row 0: with two fixed rows,
      // row 2 is 1 and row 1 is 0. The test on R comes first because row 0 would give -1, which
      // becomes a huge number once unsigned.
      const bool Choisie = R >= FFixedRows - 1 && !(FKrTOptions & SansSelection) &&
                           Selection.Contient(Cardinal(R - FFixedRows + 1));
      int X = Z.X0;
      for (int C = Z.Col0; C <= Z.ColFin && X < Z.XLimite; ++C) {
        const int W = ColWidths(C);
        QRect Rect(X, Y, W, H);
        if (Rect.intersects(AClip)) {
          TListKrTDrawState Etat = Z.Etat;
          // The fixed cells of a selected row carry this state as well, but the highlight colours
          // below go to scrolling columns only.
          if (Choisie) Etat |= gdSelected;
          QColor CouleurFond = Fond, CouleurPolice;
          // Without default drawing no background is filled here, and the cell's look is left to
          // DessinerCellule.
          if (FDefaulTKrTDrawing) {
            const bool Defilante = C >= FFixedCols && C <= DernDefil;
            CouleurPolice = Defilante && (R >= FFixedRows || LigneCreation) ? Texte : TexteFixe;
            // Selection is tested first, so a selected creation row shows the selection colours
            // and not its own.
            if ((Etat & gdSelected) && Defilante) {
              CouleurFond = FondChoisi;
              CouleurPolice = TexteSelection;
            } else if (LigneCreation) {
              CouleurFond = Creer;
              CouleurPolice = TexteCreation;
            }
            // Set again for each cell because the painter is shared through FCanvas, and drawing
            // the previous cell may have changed it.
            P.setFont(font());
            P.setPen(CouleurPolice);
            P.setBrush(CouleurFond);
            P.fillRect(Rect, CouleurFond);
          }
          // Painted over the normal background but before the content, so the cell turns white and
          // its content still shows.
          if (FCelluleBlanchie == TListCoord{C, R}) P.fillRect(Rect, Qt::white);
          DessinerCellule(C, R, Rect, Etat);
          if (FDefaulTKrTDrawing) {
            if (FCtl3D && (Etat & gdFixed) && !LigneCreation) {
              // A title bounded by vertical lines, or the first of its area, gets a light left and
              // top edge. Otherwise the top edge alone starts one pixel to the left, so that
              // neighbouring titles look joined.
              if ((FOptions & goFixedVertLine) || C == Z.Col0) {
                P.fillRect(QRect(X, Y, 1, H), Relief);
                P.fillRect(QRect(X, Y, W, 1), Relief);
              } else {
                P.fillRect(QRect(X - 1, Y, W + 1, 1), Relief);
              }
            }
            P.setPen(CouleurPolice);
            P.setBrush(CouleurFond);
          }
        }
        // Advances for skipped cells too, or the following ones would be painted in the wrong
        // place.
        X += W + LV;
      }
      Y += H + LH;
    }
    // Restores only what was saved: an area of titles, or one with no row reached, made no save.
    if (LigneVisitee && SurRestaurerPointeurs) SurRestaurerPointeurs(this);
    P.restore();
  }
}

// Writes over the creation row, which is the last fixed row, so at least one must exist. Nothing
// is drawn while a creation is in progress.
void TKrTCustomAbstractList::DessinerLibelleCreation(QPainter& P, const TypeInfosDessinListe& I) {
  if (!(FKrTOptions & AvecCreation) || (ActionEnCours & AvecCreation) || FFixedRows < 1) return;
  const int Ligne = FFixedRows - 1;
  const int Haut = HautLigneFixe(Ligne, I), Hauteur = RowHeights(Ligne);
  // True only when the grid is at its first scrolling column, the last one is in view and some
  // client is left to the right of the grid.
  const bool ToutVisible = FTopLeft.X == FFixedCols && I.DerniereColonneVisible >= DerniereColonneDefilante() &&
                           I.LimiteGrilleHorizontale < I.LargeurClient;
  // The creation pictures: the left (plus, or the client's own) one at the left edge when the
  // grid is scrolled to its first column, the right one after the last column when every column
  // shows. The program's pictures have magenta as transparent colour, the client's is drawn as
  // it is.
  const QImage Gauche = FCreateBitmap == cbIndicators ? ChargerGraphiqueRessource(u"CREATIONGAUCHE")
                        : FCreateBitmap == cbPlus     ? ChargerGraphiqueRessource(u"CREATIONPLUS")
                        : FCreateBitmap == cbCustom   ? FImageCreation
                                                      : QImage();
  const QImage Droite = FCreateBitmap == cbIndicators ? ChargerGraphiqueRessource(u"CREATIONDROITE") : QImage();
  const int FinColonnes = I.LimiteGrilleHorizontale - I.LargeurLigneVerticale;
  // The text runs from X1 to X2, and each picture present takes its width plus 2 pixels from its
  // own side. A 16 pixel picture on the left makes the text start at 18.
  int X1 = 0, X2 = ToutVisible ? FinColonnes - 1 : I.LargeurClient - 1;
  const bool AvecGauche = FTopLeft.X == 0 && !Gauche.isNull();
  const bool AvecDroite = ToutVisible && !Droite.isNull();
  if (AvecGauche) X1 += Gauche.width() + 2;
  if (AvecDroite) X2 -= Droite.width() + 2;
  if (FCouleursPersonnalisees && (!LibelleCreationCourt.isEmpty() || !LibelleCreationLong.isEmpty()) && X2 > X1) {
    // A QRect built from two points includes both corners, hence the 1 taken off the right and the
    // bottom.
    const QRect Boite(QPoint(X1, Haut), QPoint(X2 - 1, Haut + Hauteur - 1));
    QFont Gras = font();
    Gras.setBold(true);
    P.save();
    P.setFont(Gras);
    P.setBrush(VersQColorSysteme(FCreateColor));
    P.setPen(VersQColorSysteme(CouleurTexteCreation()));
    // Measured with the same bold font that draws the text; the normal font would make the long
    // label seem to fit when it does not.
    const QFontMetrics M(Gras);
    const QString Long = QStringLiteral("< %1 >").arg(LibelleCreationLong);
    // The long label is used only if it fits with its brackets; otherwise the short one takes its
    // place.
    const QString Texte = !LibelleCreationLong.isEmpty() && M.horizontalAdvance(Long) < Boite.width()
                              ? Long
                              : QStringLiteral("< %1 >").arg(LibelleCreationCourt);
    EcrireTexteAvecMarges(P, Boite, 3, 2, Texte, DT_LEFT);
    P.restore();
  }
  auto Poser = [&](const QImage& AImage, int X) {
    // Centres the picture in the row: 16 pixels high in a row of 20, it starts 2 pixels below the
    // top.
    const int Y = Haut + (Hauteur - AImage.height()) / 2;
    if (FCreateBitmap == cbCustom)
      P.drawImage(X, Y, AImage);
    else
      P.drawImage(X, Y, ImageTransparente(AImage));
  };
  if (AvecGauche) Poser(Gauche, 1);
  // X2 has already been moved left by the picture's width plus 2. With columns ending at 300 and a
  // 16 pixel picture, X2 is 281 and the picture covers 283 to 298, one pixel short of the edge.
  if (AvecDroite) Poser(Droite, X2 + 2);
}

// Adds heights from row 0 and ignores the scrolling, so the result holds for fixed rows only. With
// 20 pixel rows and 1 pixel lines, row 2 starts at 42.
int TKrTCustomAbstractList::HautLigneFixe(int ARow, const TypeInfosDessinListe& I) const {
  int Y = 0;
  for (int R = 0; R < ARow; ++R) Y += RowHeights(R) + I.LargeurLigneHorizontale;
  return Y;
}

// Shows the gesture that the mouse methods keep in FEtatListe. It only reads their state, so each
// change there must ask for a repaint to move the line.
void TKrTCustomAbstractList::DessinerLigneEtat(QPainter& P, const TypeInfosDessinListe& I) {
  if (!FLigneEtatVisible) return;
  P.save();
  if (FEtatListe == elTailleColonne || FEtatListe == elTailleLigne) {
    P.setPen(QPen(Qt::black, 1, Qt::DotLine));
    if (FEtatListe == elTailleColonne)
      P.drawLine(FPositionTaille, 0, FPositionTaille, I.LimiteGrilleVerticale);
    else
      P.drawLine(0, FPositionTaille, I.LimiteGrilleHorizontale, FPositionTaille);
  } else if (FEtatListe == elDeplacementColonne || FEtatListe == elDeplacementLigne) {
    P.setPen(QPen(Qt::black, 5, Qt::DotLine));
    const bool Colonne = FEtatListe == elDeplacementColonne;
    // The target is located by its cell in row 0 or column 0; an empty rectangle draws no line.
    const QRect R = Colonne ? RectangleCellule(FCibleDeplacement, 0) : RectangleCellule(0, FCibleDeplacement);
    if (!R.isEmpty()) {
      // A column moved forward ends up after its target, one moved back before it, so the line
      // marks the edge where it will land: from 2 to 5 it is on the far side of 5.
      const bool Apres = FCibleDeplacement > FOrigineDeplacement;
      if (Colonne) {
        // Left plus width is the first pixel past the cell; QRect's own right() would be one pixel
        // short of it.
        const int X = Apres ? R.left() + R.width() : R.left();
        P.drawLine(X, 0, X, I.HauteurClient);
      } else {
        const int Y = Apres ? R.top() + R.height() : R.top();
        P.drawLine(0, Y, I.LargeurClient, Y);
      }
    }
  }
  P.restore();
}

}  // namespace qv
