// The page space that the report engine hands to printable contents: the block (a rectangle of
// a page with a line cursor and optional columns), the distribution of several copies of a page
// on one sheet, and the rectangles reserved on pages for their numbers. All coordinates are
// output pixels of the page canvas.
#pragma once

#include <vector>

#include "core/base/ResourceString.h"
#include "print/ImpressionOptions.h"
#include "ui/controls/ImpressionDessin.h"

namespace qv {

QV_RESOURCESTRING(SZoneImpressionInsuffisante,
                  u"La zone d'impression déterminée par les paramètres d'impression (taille de police, marges ...) "
                  u"n'est pas suffisamment grande pour imprimer les grilles d'emplois du temps définies.")
QV_RESOURCESTRING(SStrPage, u"Page")

// True when the rectangle holds no pixel (right at or left of left, or bottom at or above top).
inline bool EstRectVide(const TRectImp& R) { return R.Right <= R.Left || R.Bottom <= R.Top; }

// The columns of a block; the list and grid printables derive from it.
class TColonnesImprimable {
 public:
  virtual ~TColonnesImprimable() = default;
  virtual Integer GetNbColonnes() const = 0;
  // The offset of column ANum's left edge from the block's left edge.
  virtual Integer PositionColonne(Integer ANum) const = 0;
  virtual Integer LargeurColonne(Integer ANum) const = 0;
  // Stores the usable width; subclasses recompute their columns.
  virtual void SetLargeurVisible(Integer AValue) { FLargeurVisible = AValue; }

  Integer NbColonnes() const { return GetNbColonnes(); }
  Integer LargeurVisible() const { return FLargeurVisible; }

 protected:
  Integer FLargeurVisible = 0;
};

class TBlocImpression {
 public:
  // Canvas and rectangle taken, positions reset, one line of the whole height, no columns.
  void Reset(ICanevasImpression* ACanvas, const TRectImp& ARect);
  // Reference line 0 at offset 0, no reserve.
  void InitPositions();

  ICanevasImpression& Canvas() const { return *FCanvas; }
  ICanevasImpression* CanvasOuNul() const { return FCanvas; }
  // Another canvas for the same rectangle, positions and columns kept.
  void SetCanvas(ICanevasImpression* ACanvas) { FCanvas = ACanvas; }
  const TRectImp& Rect() const { return FRect; }
  const TTailleImp& Taille() const { return FTaille; }
  Integer HauteurCellule() const { return FHauteurCellule; }
  Integer NumLigneRef() const { return FNumLigneRef; }
  void SetNumLigneRef(Integer A) { FNumLigneRef = A; }
  Integer PosLigneRef() const { return FPosLigneRef; }
  void SetPosLigneRef(Integer A) { FPosLigneRef = A; }
  Integer Reserve() const { return FReserve; }
  void SetReserve(Integer A) { FReserve = A; }
  TColonnesImprimable* Colonnes() const { return FColonnes; }
  // The columns (not owned) take the block's width as their visible width.
  void SetColonnes(TColonnesImprimable* AVal);

  // −1: the free height (block height − reserve − reference offset); otherwise as given.
  void SetHauteurCellule(Integer AValue);
  // The line height becomes the free height div AValue (a count below 1 counts as 1).
  void SetNbLignesLibres(Integer AValue);
  // The free height div the line height; 0 with no line height.
  Integer NbLignesLibres() const;

  void AvancerLigneRef(Integer ADeltaLignes, bool ANumeroSuit);
  // By the rounded product, the line number untouched.
  void AvancerLigneRef(double ADeltaLignes);
  // The reference offset moves to the top of the reserve, line 0, the line height the reserve.
  void AvancerALaReserve();

  // ANbLignes lines from ANumLigne, ANbCols columns from ANumCol; a negative ANbCols runs to the
  // block's right edge. Without columns only column 0 with ANbCols −1 (the whole width) is given;
  // any other request without columns gives the whole width too.
  TRectImp GetCellulesParNombre(Integer ANumLigne, Integer ANumCol, Integer ANbLignes, Integer ANbCols) const;
  TRectImp GetCellulesParRange(Integer ANumLigne1, Integer ANumCol1, Integer ANumLigne2, Integer ANumCol2) const {
    return GetCellulesParNombre(ANumLigne1, ANumCol1, ANumLigne2 - ANumLigne1 + 1, ANumCol2 - ANumCol1 + 1);
  }
  TRectImp GetCellule(Integer ANumLigne, Integer ANumCol) const { return GetCellulesParNombre(ANumLigne, ANumCol, 1, 1); }
  TRectImp GetLignes(Integer ANumLigne, Integer ANbLignes) const { return GetCellulesParNombre(ANumLigne, 0, ANbLignes, -1); }

  // Within the block, edges included.
  bool ContientRect(const TRectImp& ARect) const;
  // Nothing for no side; a rectangle outside the block raises EExceptionImpressionAnnoncee.
  void EncadrerRect(const TRectImp& ARect, TypeTraitsCellule ATraits) const;
  void PeindreRect(const TRectImp& ARect, TColor AColor) const;
  Integer PremierPixelYLibre() const { return FRect.Top + FPosLigneRef; }

 private:
  Integer HauteurLibre() const { return FTaille.cy - FReserve - FPosLigneRef; }

  ICanevasImpression* FCanvas = nullptr;
  TRectImp FRect;
  TTailleImp FTaille;
  Integer FReserve = 0;
  Integer FHauteurCellule = 0;
  Integer FNumLigneRef = 0;
  Integer FPosLigneRef = 0;
  TColonnesImprimable* FColonnes = nullptr;
};

// The distribution of several copies of a page on one sheet; a report can be given another.
class TRepartiteurBloc {
 public:
  virtual ~TRepartiteurBloc() = default;
  // (columns, rows) for that many copies; 1 × 1 for 0, 1 or more than 64; landscape exchanges
  // columns and rows.
  virtual TTailleImp RepartirBlocs(Integer ANbBlocTotal, TPrinterOrientation AOrientation) const;
  // The counts that fill their grid exactly.
  virtual std::vector<Integer> NbExactsPourRepartirBlocs() const;
};

// The rectangles reserved on pages for their numbers, written once the page count is known.
class TReservationRectsNumeroPage {
 public:
  struct TCouple {
    Integer NumeroPage;
    TRectImp Rect;
  };

  TPoliceImpression& Police() { return FPolice; }
  TAlignment Alignment() const { return FAlignement; }
  void SetAlignment(TAlignment A) { FAlignement = A; }
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles A) { FStyle = A; }
  bool LibellePage() const { return FLibellePage; }
  void SetLibellePage(bool A) { FLibellePage = A; }
  bool AvecPageTotale() const { return FAvecPageTotale; }
  void SetAvecPageTotale(bool A) { FAvecPageTotale = A; }
  bool AvecPageDeDocumentUnique() const { return FAvecPageDeDocumentUnique; }
  void SetAvecPageDeDocumentUnique(bool A) { FAvecPageDeDocumentUnique = A; }
  Integer Count() const { return Integer(FCouples.size()); }

  void Vider() { FCouples.clear(); }
  static TRectImp RectParDefaut() { return {}; }
  static String StrPage() { return Texte(SStrPage); }
  // Appends the page with the empty rectangle; false when it is there already.
  bool AjouterPage(Integer ANumeroPage);
  // The last pair's rectangle (empty when none); writing it with no pair does nothing.
  TRectImp DernierRect() const { return FCouples.empty() ? RectParDefaut() : FCouples.back().Rect; }
  void SetDernierRect(const TRectImp& ARect) {
    if (!FCouples.empty()) FCouples.back().Rect = ARect;
  }
  bool ChercherPage(Integer ANumeroPage, Integer& AIndice) const;
  TRectImp RectPage(Integer ANumeroPage) const;
  // The width of "99/99" (or "99"), after "Page " when labelled, in the number font at its wished
  // size and style; the canvas font is restored.
  Integer LargeurTexteEnPixels(ICanevasImpression& ACanvas) const;
  // The canvas font set to the number font (its wished size, its style).
  void AppliquerPolice(TPoliceImp& APolice) const;

 private:
  TPoliceImpression FPolice{8, 3};
  TAlignment FAlignement = taRightJustify;
  TFontStyles FStyle;
  bool FAvecPageTotale = true;
  bool FLibellePage = true;
  bool FAvecPageDeDocumentUnique = false;
  std::vector<TCouple> FCouples;
};

}  // namespace qv
