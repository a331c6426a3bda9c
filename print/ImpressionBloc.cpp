/*
 * Places printed lines in a page rectangle, lays out copies of a page on a sheet, and keeps the
 * rectangles for page numbers. A block turns line and column numbers into pixels from a reference
 * line, its offset and one current line height; printing moves that reference down, and the free
 * height shrinks with it. Reset comes first, then the columns, since it clears them.
 */
#include "print/ImpressionBloc.h"

#include <algorithm>
#include <cmath>

#include "ui/controls/ImpressionUtil.h"

namespace qv {

void TBlocImpression::Reset(ICanevasImpression* ACanvas, const TRectImp& ARect) {
  FCanvas = ACanvas;
  FRect = ARect;
  FTaille = {ARect.Largeur(), ARect.Hauteur()};
  InitPositions();
  FHauteurCellule = FTaille.cy;
  FColonnes = nullptr;
}

void TBlocImpression::InitPositions() {
  FNumLigneRef = 0;
  FPosLigneRef = 0;
  FReserve = 0;
}

void TBlocImpression::SetColonnes(TColonnesImprimable* AVal) {
  FColonnes = AVal;
  if (FColonnes) FColonnes->SetLargeurVisible(FTaille.cx);
}

// The height is computed once and does not follow later changes of reserve or offset. With a block
// of 1000, a reserve of 100 and an offset of 300, −1 gives 600; SetNbLignesLibres(7) would give 85
// and leave 5 pixels over.
void TBlocImpression::SetHauteurCellule(Integer AValue) { FHauteurCellule = AValue == -1 ? HauteurLibre() : AValue; }

void TBlocImpression::SetNbLignesLibres(Integer AValue) { FHauteurCellule = HauteurLibre() / std::max(AValue, 1); }

Integer TBlocImpression::NbLignesLibres() const { return FHauteurCellule > 0 ? HauteurLibre() / FHauteurCellule : 0; }

// When the number follows, offset and number move together, so each line number keeps its place on
// the page. When it does not, the same line numbers now point ADeltaLignes lines lower.
void TBlocImpression::AvancerLigneRef(Integer ADeltaLignes, bool ANumeroSuit) {
  FPosLigneRef += ADeltaLignes * FHauteurCellule;
  if (ANumeroSuit) FNumLigneRef += ADeltaLignes;
}

void TBlocImpression::AvancerLigneRef(double ADeltaLignes) {
  FPosLigneRef += Integer(std::nearbyint(ADeltaLignes * FHauteurCellule));
}

void TBlocImpression::AvancerALaReserve() {
  FPosLigneRef = FTaille.cy - FReserve;
  FNumLigneRef = 0;
  FHauteurCellule = FReserve;
}

TRectImp TBlocImpression::GetCellulesParNombre(Integer ANumLigne, Integer ANumCol, Integer ANbLignes,
                                               Integer ANbCols) const {
  TRectImp R;
  R.Top = FRect.Top + FPosLigneRef + (ANumLigne - FNumLigneRef) * FHauteurCellule;
  R.Bottom = R.Top + ANbLignes * FHauteurCellule;
  if (!FColonnes) {
    R.Left = FRect.Left;
    R.Right = FRect.Right;
    return R;
  }
  R.Left = FRect.Left + FColonnes->PositionColonne(ANumCol);
  // The right edge is the left edge of the column after the range, so a range ending on the last
  // column asks PositionColonne for one index past it.
  R.Right = ANbCols < 0 ? FRect.Right : FRect.Left + FColonnes->PositionColonne(ANumCol + ANbCols);
  return R;
}

bool TBlocImpression::ContientRect(const TRectImp& R) const {
  return R.Left >= FRect.Left && R.Right <= FRect.Right && R.Top >= FRect.Top && R.Bottom <= FRect.Bottom;
}

void TBlocImpression::EncadrerRect(const TRectImp& ARect, TypeTraitsCellule ATraits) const {
  if (ATraits == 0) return;
  if (!ContientRect(ARect)) throw EExceptionImpressionAnnoncee(Texte(SZoneImpressionInsuffisante));
  TDessinImp::EncadrerRect(*FCanvas, ARect, ATraits);
}

void TBlocImpression::PeindreRect(const TRectImp& ARect, TColor AColor) const {
  TDessinImp::PeindreRect(*FCanvas, ARect, AColor);
}

// ---------------------------------------------------------------------------------------------

TTailleImp TRepartiteurBloc::RepartirBlocs(Integer ANbBlocTotal, TPrinterOrientation AOrientation) const {
  // Columns × rows in portrait, by the highest count of each grid.
  struct TGrille {
    Integer JusquA, Colonnes, Lignes;
  };
  // Must stay in ascending order, because the first grid large enough is taken: 5 copies use the
  // entry for 6, 2 × 3, or 3 × 2 in landscape. NbExactsPourRepartirBlocs repeats these counts and
  // has to change with them.
  static constexpr TGrille Grilles[] = {{1, 1, 1},   {2, 1, 2},   {3, 1, 3},   {4, 2, 2},   {6, 2, 3},   {8, 2, 4},
                                        {9, 3, 3},   {10, 2, 5},  {12, 3, 4},  {15, 3, 5},  {16, 4, 4},  {18, 3, 6},
                                        {20, 4, 5},  {25, 5, 5},  {36, 6, 6},  {49, 7, 7},  {64, 8, 8}};
  TTailleImp R{1, 1};
  if (ANbBlocTotal >= 2 && ANbBlocTotal <= 64)
    for (const TGrille& G : Grilles)
      if (ANbBlocTotal <= G.JusquA) {
        R = {G.Colonnes, G.Lignes};
        break;
      }
  if (AOrientation == poLandscape) std::swap(R.cx, R.cy);
  return R;
}

std::vector<Integer> TRepartiteurBloc::NbExactsPourRepartirBlocs() const {
  return {1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 16, 18, 20, 25, 36, 49, 64};
}

// ---------------------------------------------------------------------------------------------

bool TReservationRectsNumeroPage::AjouterPage(Integer ANumeroPage) {
  Integer I;
  if (ChercherPage(ANumeroPage, I)) return false;
  FCouples.push_back({ANumeroPage, RectParDefaut()});
  return true;
}

bool TReservationRectsNumeroPage::ChercherPage(Integer ANumeroPage, Integer& AIndice) const {
  for (size_t I = 0; I < FCouples.size(); ++I)
    if (FCouples[I].NumeroPage == ANumeroPage) {
      AIndice = Integer(I);
      return true;
    }
  AIndice = -1;
  return false;
}

// An unknown page and a page whose rectangle was not set yet both give the empty rectangle;
// ChercherPage tells them apart.
TRectImp TReservationRectsNumeroPage::RectPage(Integer ANumeroPage) const {
  Integer I;
  return ChercherPage(ANumeroPage, I) ? FCouples[size_t(I)].Rect : RectParDefaut();
}

void TReservationRectsNumeroPage::AppliquerPolice(TPoliceImp& APolice) const {
  APolice.Nom = FPolice.Nom;
  APolice.Hauteur = -FPolice.TailleSouhaiteeEnPixels();
  APolice.Gras = FStyle.Contient(fsBold);
  APolice.Italique = FStyle.Contient(fsItalic);
  APolice.Souligne = FStyle.Contient(fsUnderline);
  APolice.Barre = FStyle.Contient(fsStrikeOut);
}

Integer TReservationRectsNumeroPage::LargeurTexteEnPixels(ICanevasImpression& ACanvas) const {
  // Has to come before AppliquerPolice, which overwrites the canvas font that is to be restored.
  TFontSauvegarde Sauvegarde(&ACanvas.Police());
  AppliquerPolice(ACanvas.Police());
  String Modele = FAvecPageTotale ? u"99/99" : u"99";
  if (FLibellePage) Modele = StrPage() + u" " + Modele;
  return ACanvas.LargeurTexte(Modele);
}

}  // namespace qv
