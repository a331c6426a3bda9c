// The owner-drawn list grid: cells in columns and rows over rows that the grid does not hold.
// The client keeps its rows (as a rule a table with a current-record cursor); each paint asks it,
// once per area that shows data rows, to save its position, go to the first visible row, advance
// row by row and restore, and asks for each cell to be drawn. Leading fixed rows are titles (the
// last of them the creation row when there is one); leading fixed columns stay at the left and
// right fixed columns at the right edge while the columns between them scroll.
//
// The grid is a scroll area painted with QPainter. Its bars run on a scale of 0 to 32,767 over
// the first scrolling column and row (a single column scrolls by pixels instead). The lines of
// sizing a column are drawn by the grid over itself while the border is dragged.
//
// Cells are addressed by column and row from 0, fixed cells included. A row number of the
// selection and of the data-row events counts from 1 at the first row after the fixed rows; 0 is
// the creation row.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QCursor>
#include <QImage>

#include <functional>
#include <optional>
#include <vector>

#include "core/base/EnsembleCardinal.h"
#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "ui/controls/UtilitairesCouleur.h"

namespace qv {

class TFantome;

// Every error of the grid, with one of the texts below.
QV_EXCEPTION(EInvalidListOperation, Exception)
inline constexpr char16_t cIndiceGrilleHorsLimites[] = u"Indice de grille hors limites";
inline constexpr char16_t cTropDeLignesSupprimees[] = u"Trop de lignes ou colonnes supprimées";
inline constexpr char16_t cGrilleTropGrande[] = u"Grille trop grande pour l'opération";
inline constexpr char16_t cColonnesFixesTropNombreuses[] = u"Le nombre de colonnes fixes doit être inférieur au nombre de colonnes";
inline constexpr char16_t cLignesFixesTropNombreuses[] = u"Le nombre de lignes fixes doit être inférieur au nombre de lignes";
// The most entries a size array holds.
inline constexpr int cMaxEntreesTailles = 134217725;
// The largest column width or row height a stored form may give.
inline constexpr int cTailleMaxExtent = 32767;

struct TListCoord {
  int X = 0;  // column
  int Y = 0;  // row
  friend bool operator==(const TListCoord&, const TListCoord&) = default;
};

// The options, one bit each in this order.
using TListOptions = unsigned;
enum TListOption : unsigned {
  goFixedVertLine = 1u << 0, goFixedHorzLine = 1u << 1, goVertLine = 1u << 2, goHorzLine = 1u << 3,
  goRangeSelect = 1u << 4, goRowSizing = 1u << 5, goColSizing = 1u << 6, goRowMoving = 1u << 7,
  goColMoving = 1u << 8, goEditing = 1u << 9, goTabs = 1u << 10, goThumbTracking = 1u << 11
};
// The list's own options: one byte, bit n for value n.
using TKrTOptions = Byte;
enum TKrTOption : Byte {
  AvecMultiSelec = 1u << 0, AvecCreation = 1u << 1, AvecSuppression = 1u << 2, AvecModification = 1u << 3,
  SansSelection = 1u << 4, AvecToggle = 1u << 5, AvecDeplacement = 1u << 6
};
using TListKrTDrawState = unsigned;
enum : unsigned { gdSelected = 1u << 0, gdFixed = 1u << 1 };
enum TCreateBitmap { cbNone, cbIndicators, cbPlus, cbCustom };
enum TBorderStyle { bsNone, bsSingle };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TypeEtatListe { elNormal, elSelection, elTailleLigne, elTailleColonne, elDeplacementLigne, elDeplacementColonne };

// The drawing metrics for the current client size, in client pixels.
struct TypeInfosDessinListe {
  int LargeurLigneVerticale = 0;
  int LargeurLigneHorizontale = 0;
  int LimiteFixeGauche = 0;
  int LimiteFixeHaut = 0;
  int DebutFixeDroite = 0;
  int LimiteGrilleHorizontale = 0;
  int DerniereColonneVisible = 0;
  int LimiteGrilleVerticale = 0;
  int DerniereLigneVisible = 0;
  int LargeurClient = 0;
  int HauteurClient = 0;
};

// Rounded a × b / c (halves away from zero), 0 when c is 0.
int MulDivArrondi(int A, int B, int C);

class TKrTCustomAbstractList : public QAbstractScrollArea {
 public:
  explicit TKrTCustomAbstractList(QWidget* AParent = nullptr);
  ~TKrTCustomAbstractList() override;

  // Counts and sizes.
  int ColCount() const { return FColCount; }
  void SetColCount(int AValeur);
  int RowCount() const { return FRowCount; }
  void SetRowCount(int AValeur);
  int FixedCols() const { return FFixedCols; }
  void SetFixedCols(int AValeur);
  int RightFixedCols() const { return FRightFixedCols; }
  void SetRightFixedCols(int AValeur);
  int FixedRows() const { return FFixedRows; }
  void SetFixedRows(int AValeur);
  int DefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(int AValeur);
  int DefaultMinColWidth() const { return FDefaultMinColWidth; }
  void SetDefaultMinColWidth(int AValeur);
  int DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int AValeur);
  int ListLineWidth() const { return FListLineWidth; }
  void SetListLineWidth(int AValeur);
  int ColWidths(int ACol) const;
  void SetColWidths(int ACol, int ALargeur);
  int RowHeights(int ARow) const;
  void SetRowHeights(int ARow, int AHauteur);

  // Options and looks.
  TListOptions Options() const { return FOptions; }
  void SetOptions(TListOptions AValeur);
  TKrTOptions KrTOptions() const { return FKrTOptions; }
  void SetKrTOptions(TKrTOptions AValeur);
  TCreateBitmap CreateBitmap() const { return FCreateBitmap; }
  void SetCreateBitmap(TCreateBitmap AValeur);
  // The client's own creation picture, shown with cbCustom where the left picture goes (drawn as
  // it is, its own transparency kept); none until the client gives one.
  const QImage& ImageCreation() const { return FImageCreation; }
  void SetImageCreation(const QImage& AImage);
  TColor CreateColor() const { return FCreateColor; }
  void SetCreateColor(TColor AValeur);
  TColor FixedColor() const { return FFixedColor; }
  void SetFixedColor(TColor AValeur);
  TColor Color() const { return FColor; }
  void SetColor(TColor AValeur);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle AValeur);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle AValeur);
  bool DefaulTKrTDrawing() const { return FDefaulTKrTDrawing; }
  void SetDefaulTKrTDrawing(bool AValeur);
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool AValeur);
  bool Editable = true;
  bool ShowKrTHint = false;
  bool ShowKrtLigne = false;
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool AValeur);

  // The colour set: the six colours count only with custom colours (setting one without has no
  // effect); otherwise fixed values.
  bool CouleursPersonnalisees() const { return FCouleursPersonnalisees; }
  void SetCouleursPersonnalisees(bool AValeur);
  TColor CouleurSelection() const;
  void SetCouleurSelection(TColor AValeur);
  TColor CouleurFondHorsGrille() const;
  void SetCouleurFondHorsGrille(TColor AValeur);
  TColor CouleurLignes() const;
  void SetCouleurLignes(TColor AValeur);
  TColor CouleurLignesFixes() const;
  void SetCouleurLignesFixes(TColor AValeur);
  TColor CouleurTexteFixe() const;
  void SetCouleurTexteFixe(TColor AValeur);
  TColor CouleurTexteCreation() const;
  void SetCouleurTexteCreation(TColor AValeur);
  QString LibelleCreationCourt;
  QString LibelleCreationLong;

  // State.
  TListCoord TopLeft() const { return FTopLeft; }
  TListCoord Courant() const { return FCourant; }
  TListCoord Ancre() const { return FAncre; }
  int DecalageColonne() const { return FDecalageColonne; }
  TypeEtatListe EtatListe() const { return FEtatListe; }
  TypeEnsembleCardinal Selection;
  TKrTOptions ActionEnCours = 0;
  bool EnEdition = false;
  int VisibleColCount() const;
  int VisibleRowCount() const;

  // Geometry.
  TypeInfosDessinListe CalculerInfosDessin() const;
  QRect RectangleCellule(int ACol, int ARow) const;
  QRect RectangleCelluleEcran(int ACol, int ARow) const;
  QRect RectangleZone(int ACol1, int ARow1, int ACol2, int ARow2) const;
  QPoint CelluleSousPoint(int X, int Y) const;
  void CelluleSousPointXY(int X, int Y, int& ACol, int& ARow) const;
  // The greatest first scrolling column and row that still fill the client area.
  TListCoord TopLeftMaximum() const;
  int LargeurNecessaire() const;
  void InvaliderCellule(int ACol, int ARow);
  void InvaliderLigne(int ARow);
  void InvaliderZone(int ACol1, int ARow1, int ACol2, int ARow2);

  // Moves.
  void SetPremiereColonne(int ACol);
  void SetPremiereLigne(int ARow);
  void MontrerCellule(int ACol, int ARow);
  void DefinirNombreLignes(int ANombre, int AMode, int ALigneEnHaut);
  void InsererSupprimerLignesColonnes(int APosition, int ANombre, bool ALignes);

  // The stored form's column widths and row heights, with SauverExtents: "ColWidths" and
  // "RowHeights", each written as a list of one size per column (row) when the grid's sizes
  // differ from the ancestor's (the same grid of the form it derives from), or, without an
  // ancestor, when the grid holds sizes of its own. The form: a byte counting the lists, then
  // for each its name (a length byte and its letters) and its sizes (a 32-bit count and as many
  // 32-bit values, little-endian). Reading takes the lists back through ColWidths and
  // RowHeights; a name it does not know, a list given twice, a count other than the grid's
  // column (row) count, a size outside 0 to cTailleMaxExtent or a stream shorter than it says
  // raise EReadError before any size changes. A grid without SauverExtents writes no list and
  // passes over those it reads.
  bool SauverExtents = true;
  void EcrireExtents(TStream& AFlux, const TKrTCustomAbstractList* AAncetre = nullptr) const;
  void LireExtents(TStream& AFlux);

  // The paint of a part of the client area onto a painter (what a paint event does).
  void Peindre(QPainter& ACanvas, const QRect& AClip);
  // The painter of the paint under way (the cells draw on it, in the font and colours set for
  // the cell); none outside a paint.
  QPainter* Canvas() const { return FCanvas; }

  // Events; an unassigned permission allows.
  using TSelectEvent = std::function<void(TKrTCustomAbstractList*)>;
  using TRequeteEvent = std::function<bool(TKrTCustomAbstractList*, TListCoord)>;
  std::function<void(TKrTCustomAbstractList*, int ACol, int ARow, QRect& ARect, TListKrTDrawState)> OnDrawCell;
  std::function<void(TKrTCustomAbstractList*, int ACol, int ARow, bool& ACanSelect)> OnSelectCell;
  std::function<void(TKrTCustomAbstractList*, int ADe, int AVers)> OnColumnMoved, OnRowMoved;
  TSelectEvent OnTopLeftChanged;
  std::function<void(TKrTCustomAbstractList*, TListCoord AAncien, TListCoord ANouveau)> OnPreTopLeftChanged;
  TSelectEvent OnRowCountChanged, OnColWidthsChanged, OnRowHeightsChanged;
  std::function<void(TKrTCustomAbstractList*, int ANumero)> SurTailleColonneChangee;
  TSelectEvent SurAfficherInfos, SurSauverPointeurs, SurRestaurerPointeurs;
  TRequeteEvent SurAccederAuPremier, SurAvancer;
  TRequeteEvent SurRequeteSelection, SurRequeteCreation, SurRequeteModification, SurRequeteSuppression,
      SurRequeteDeplacement;
  std::function<bool(TKrTCustomAbstractList*)> SurCreation;
  TSelectEvent SurModification, SurSuppression;
  std::function<bool(TKrTCustomAbstractList*, int ACol)> SurAutoriserTailleColonne, SurAutoriserDeplacementColonne;
  std::function<void(TKrTCustomAbstractList*, int ADecalage)> SurDecalageColonneChange;

 protected:
  // The operations a descendant may take over.
  virtual bool EditionPossible() const { return (FKrTOptions & (AvecCreation | AvecModification)) != 0; }
  virtual void NombreLignesChange();
  virtual bool Creation() { return SurCreation ? SurCreation(this) : false; }
  virtual void Modification() { if (SurModification) SurModification(this); }
  virtual void Suppression() { if (SurSuppression) SurSuppression(this); }
  virtual bool RequeteSuppression(TListCoord C) { return Permis(SurRequeteSuppression, C); }
  virtual bool RequeteDeplacement(TListCoord C) { return Permis(SurRequeteDeplacement, C); }
  virtual bool RequeteSelection(TListCoord C) { return Permis(SurRequeteSelection, C); }
  virtual bool RequeteCreation(TListCoord C) { return Permis(SurRequeteCreation, C); }
  virtual bool RequeteModification(TListCoord C) { return Permis(SurRequeteModification, C); }
  virtual void TopLeftAvantChangement(TListCoord AAncien, TListCoord ANouveau);
  virtual void ColonneDeplacee(int ADe, int AVers);
  virtual void LigneDeplacee(int ADe, int AVers);
  virtual void DessinerCellule(int ACol, int ARow, QRect& ARect, TListKrTDrawState AState);
  virtual bool SelectionnerCellule(int ACol, int ARow);
  virtual void TailleChangee(int, int) {}
  virtual void TopLeftChange();
  virtual void LargeursColonnesChangees();
  virtual void HauteursLignesChangees();

  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void wheelEvent(QWheelEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void scrollContentsBy(int, int) override {}

  TFantome* FFantome = nullptr;

 private:
  bool Permis(const TRequeteEvent& AEvenement, TListCoord C) { return !AEvenement || AEvenement(this, C); }
  // Geometry helpers.
  int LargeurLigneV() const;
  int LargeurLigneH() const;
  int DerniereColonneDefilante() const { return FColCount - FRightFixedCols - 1; }
  int GaucheColonne(int ACol, const TypeInfosDessinListe& AInfos) const;
  int HautLigne(int ARow, const TypeInfosDessinListe& AInfos) const;
  // Counts, fixed parts and sizes.
  void ChangerTaille(int ANouvellesColonnes, int ANouvellesLignes);
  void RedimensionnerTailles(int AColonnes, int ALignes);
  void ReinitialiserPosition();
  void VerifierFixes(int AFixedCols, int ARightFixedCols, int AFixedRows) const;
  // Repaint of the whole control (drops a visible ghost).
  void ToutRepeindre();
  // Scrolling.
  void DeplacerTopLeft(TListCoord ANouveau);
  void MettreAJourPositionsBarres();
  void MettreAJourEtenduesBarres();
  void ActionBarre(bool AHorizontale, int AAction);
  void ChangerDecalage(int ADecalage);
  // Painting.
  void DessinerLignes(QPainter& P, const TypeInfosDessinListe& I);
  void DessinerCellules(QPainter& P, const QRect& AClip, const TypeInfosDessinListe& I);
  void DessinerLibelleCreation(QPainter& P, const TypeInfosDessinListe& I);
  int HautLigneFixe(int ARow, const TypeInfosDessinListe& I) const;
  QColor CouleurTexte() const;
  // Column sizing and moving.
  bool ZoneTailleColonne(int X, int Y, int& ACol, int& APosition, int& ADecalage) const;
  void DessinerLigneEtat(QPainter& P, const TypeInfosDessinListe& I);

  int FColCount = 5, FRowCount = 5, FFixedCols = 1, FRightFixedCols = 0, FFixedRows = 1;
  int FDefaultColWidth = 64, FDefaultMinColWidth = 5, FDefaultRowHeight = 19, FListLineWidth = 1;
  std::optional<std::vector<int>> FColWidths, FRowHeights;
  std::vector<Byte> FTabStops;
  TListOptions FOptions = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking;
  TKrTOptions FKrTOptions = AvecMultiSelec;
  TCreateBitmap FCreateBitmap = cbIndicators;
  QImage FImageCreation;
  TColor FCreateColor = 0xFFFF80, FFixedColor, FColor;
  TBorderStyle FBorderStyle = bsSingle;
  TScrollStyle FScrollBars = ssBoth;
  bool FDefaulTKrTDrawing = true, FCtl3D = true, FTabStop = true;
  bool FCouleursPersonnalisees = false;
  TColor FCouleurSelection, FCouleurFondHorsGrille, FCouleurLignes = 0xC0C0C0, FCouleurLignesFixes = 0,
      FCouleurTexteFixe = 0, FCouleurTexteCreation = 0;
  TListCoord FTopLeft, FCourant, FAncre;
  int FDecalageColonne = 0;
  QString FTexteRecherche;
  qint64 FInstantDerniereTouche = 0;
  TypeEtatListe FEtatListe = elNormal;
  int FColonneTaille = 0, FPositionTaille = 0, FDecalageTaille = 0;
  int FOrigineDeplacement = 0, FCibleDeplacement = 0;
  bool FLigneEtatVisible = false;
  bool FEnPeinture = false;
  QPainter* FCanvas = nullptr;
};

// Publishes the base's properties and events (in this library, the base already does).
class TKrTDrawAbstractList : public TKrTCustomAbstractList {
 public:
  using TKrTCustomAbstractList::TKrTCustomAbstractList;
};

// The list of the screens: a cell whose row's record vanished while it was drawn (the table's
// EExceptionArticleInexistant) stays filled with the brush and the paint goes on; the cursor
// over a title cell with a hint is the program's right-click cursor.
class TKrTStringList : public TKrTDrawAbstractList {
 public:
  explicit TKrTStringList(QWidget* AParent = nullptr);
  QCursor NormalCursor;
  int HintCursor = 2;

 protected:
  void DessinerCellule(int ACol, int ARow, QRect& ARect, TListKrTDrawState AState) override;
};

}  // namespace qv
