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

#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/base/EnsembleCardinal.h"
#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/base/Timer.h"
#include "ui/controls/UtilitairesCouleur.h"
#include "ui/widgets/EtatSaisie.h"

class QMenu;

namespace qv {

class TFantome;
class TKrTStringList;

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

// The modifier keys of the latest key or mouse event any list grid saw.
Qt::KeyboardModifiers& EtatShiftListes();
// True while a column's edit procedure runs (in any list grid).
bool& ProcedureEditionListeEnCours();

// A column of a TKrTStringList: its name, widths, title hint, whether it is shown and editable,
// and how its cells are drawn and edited (nothing in the base).
class TInfoColonne {
 public:
  TInfoColonne(const QString& ANom, int ALargeur, const QString& ADefaultHintCelluleTitre);
  TInfoColonne(const QString& ANom, int ALargeur, int ALargeurMM, const QString& ADefaultHintCelluleTitre);
  virtual ~TInfoColonne() = default;

  virtual QString HintCelluleTitre() const { return FDefaultHintCelluleTitre; }
  virtual void DessinerCellule(int, int, QRect&, TListKrTDrawState) {}
  virtual void DessinerCelluleTitre(int, int, QRect&, TListKrTDrawState) {}
  virtual void DessinerCelluleCreation(int, int, QRect&, TListKrTDrawState) {}
  virtual void AppliquerProcedureEdition(int, int, TypeToucheDeValidation&, bool&) {}
  virtual bool EditableAvecProcedureEdition() const { return Editable; }

  // The list that registered the column (none before).
  TKrTStringList* KrtStringList() const { return FKrtStringList; }

  QString Nom;
  int Largeur = 0;
  int LargeurMM = 0;  // 0 once the user resized the column
  int Numero = 0;     // from 1, given at registration
  bool Autorisee = true;
  bool Editable = true;

 private:
  friend class TKrTStringList;
  TKrTStringList* FKrtStringList = nullptr;
  QString FDefaultHintCelluleTitre;
};

using TKrTDrawCellProc = std::function<void(TKrTStringList* ASender, int ACol, int ARow, QRect& ARect, TListKrTDrawState)>;
using TKrTEditCellProc = std::function<void(TKrTStringList* ASender, int ACol, int ARow, TypeToucheDeValidation& AToucheFinale,
                                            bool& AContinuerEdition)>;

// A column whose drawing and edit are the callbacks given (each called with the list first).
class TInfoColonneCallbacks : public TInfoColonne {
 public:
  using TInfoColonne::TInfoColonne;
  TKrTDrawCellProc ProcedureDrawCellTitre, ProcedureDrawCellCreation, ProcedureDrawCell;
  TKrTEditCellProc ProcedureEdition;

  void DessinerCellule(int ACol, int ARow, QRect& ARect, TListKrTDrawState AState) override;
  void DessinerCelluleTitre(int ACol, int ARow, QRect& ARect, TListKrTDrawState AState) override;
  void DessinerCelluleCreation(int ACol, int ARow, QRect& ARect, TListKrTDrawState AState) override;
  void AppliquerProcedureEdition(int ACol, int ARow, TypeToucheDeValidation& ATouche, bool& AContinuer) override;
  bool AvecProcedureEdition() const { return bool(ProcedureEdition); }
  bool EditableAvecProcedureEdition() const override { return Editable && AvecProcedureEdition(); }
};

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
  // The cell whose edit procedure runs in a modification, (-1, -1) otherwise.
  TListCoord CelluleEditee{-1, -1};
  // A delete-drag deletes wherever it is released, not only outside the control.
  bool SuppressionPartout = false;
  // The edited cell is filled white before its edit procedure runs.
  bool BlanchirCelluleEditee = false;
  // A modification starts at the nearest editable column when the pressed one is not.
  bool ChercherColonneEditable = false;
  // Tool tips show only with ShowHint (switched off while a ghost or a title hint is shown).
  bool ShowHint = false;
  // The context menu, shown over a selected row when AutoPopup.
  QPointer<QMenu> PopupMenu;
  bool AutoPopup = true;
  QString TexteRecherche() const { return FTexteRecherche; }
  TInstantStable InstantDerniereTouche() const { return FInstantDerniereTouche; }
  // True while a deletion asked with the Delete key runs.
  bool SuppressionAuClavier() const { return FSuppressionAuClavier; }
  // The ghost shown (a row being dragged, or a title hint), none otherwise.
  TFantome* Fantome() const { return FFantome; }
  int VisibleColCount() const;
  int VisibleRowCount() const;

  // The selection: row numbers from 1 (row = number + FixedRows - 1).
  void ChangerSelection(const TypeEnsembleCardinal& ANouvelle);
  void SelectionnerLigne(TListCoord ACellule);
  void DeselectionnerTout();
  void ViderSelection() { Selection.Initialiser(); }
  void AjouterLigneSelection(Cardinal ANumero) { Selection.Ajouter(ANumero); }
  void RetirerLigneSelection(Cardinal ANumero) { Selection.Retirer(ANumero); }
  int NombreLignesSelectionnees() const { return Selection.Count(); }
  // From 1; 0 out of range.
  Cardinal LigneSelectionnee(int ARang) const;
  bool LigneEstSelectionnee(Cardinal ANumero) const { return Selection.Count() > 0 && Selection.Contient(ANumero); }
  void RendreSelectionVisible();
  // Moves the current cell (when OnSelectCell allows), the anchor too unless AGarderAncre, and
  // fires OnClick.
  void ChoisirCellule(int ACol, int ARow, bool AGarderAncre);

  // The column registry (filled by TKrTStringList): number, display, reference and edit orders.
  int NombreColonnes() const { return int(FColonnes.size()); }
  // The column shown at a grid column, none when there is none.
  TInfoColonne* ColonneDeGrille(int ACol) const;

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
  // A scroll request from outside (another bar): a line or page up or down (codes 0 to 3), or a
  // position on the 0 to 32,767 scale (4 and 5; the pixel offset for a single column).
  void MessageDefilement(bool AHorizontale, int ACode, int APosition);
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
  TSelectEvent SurSelection, OnClick, OnDblClick, OnMouseEnter, OnMouseLeave;
  // A key pressed, before the list handles it: setting AKey to 0 takes it from the list.
  std::function<void(TKrTCustomAbstractList*, int& AKey, Qt::KeyboardModifiers)> OnKeyDown;
  // The mouse on the list, after the list handled it, at a point of its viewport.
  using TMouseEvent = std::function<void(TKrTCustomAbstractList*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)>;
  TMouseEvent OnMouseDown, OnMouseUp;
  std::function<void(TKrTCustomAbstractList*, Qt::KeyboardModifiers, int X, int Y)> OnMouseMove;
  std::function<void(TKrTCustomAbstractList*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)> SurDeplacement;
  std::function<QString(TKrTCustomAbstractList*, int ACol, int ARow)> SurAccederInfoFantome, OnKrTHint;
  std::function<void(TKrTCustomAbstractList*, QColor& AFond, QColor& ATexte)> SurAccederCouleursFantome;
  std::function<int(TKrTCustomAbstractList*, const QString& AChaine)> SurParseur;
  std::function<void(TKrTCustomAbstractList*, TListCoord ACellule, TypeToucheDeValidation AToucheFinale,
                     TListCoord& AOffsetSuivant)>
      SurContinuerEdition;
  TSelectEvent SurTerminerEdition;
  std::function<bool(TKrTCustomAbstractList*)> SurTerminerCreation;
  // Asked before the context menu; true when it handled the request.
  std::function<bool(TKrTCustomAbstractList*, QPoint APoint)> OnContextPopup;

  // The offset to the next cell after an edit that ended with that key, when SurContinuerEdition
  // does not give it.
  static TListCoord OffsetParDefaut(TypeToucheDeValidation ATouche, bool ACreation);

 protected:
  // The operations a descendant may take over.
  virtual bool EditionPossible() const { return (FKrTOptions & (AvecCreation | AvecModification)) != 0; }
  virtual void NombreLignesChange();
  virtual bool Creation() { return SurCreation ? SurCreation(this) : false; }
  virtual void Modification() { if (SurModification) SurModification(this); }
  virtual void Suppression() { if (SurSuppression) SurSuppression(this); }
  virtual void Deplacement(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int X, int Y) {
    if (SurDeplacement) SurDeplacement(this, AButton, AShift, X, Y);
  }
  virtual bool RequeteSuppression(TListCoord C);
  virtual bool RequeteDeplacement(TListCoord C);
  virtual bool RequeteSelection(TListCoord C);
  virtual bool RequeteCreation(TListCoord C);
  virtual bool RequeteModification(TListCoord C);
  virtual void TopLeftAvantChangement(TListCoord AAncien, TListCoord ANouveau);
  // The edit cycles' steps: the offset to the next cell, the end of a cycle, whether to create
  // another row, and the edit of a grid column's cell by its column.
  virtual TListCoord CelluleEditionSuivante(TListCoord ACellule, TypeToucheDeValidation AToucheFinale);
  virtual void TerminerEdition() { if (SurTerminerEdition) SurTerminerEdition(this); }
  virtual bool TerminerCreation() { return SurTerminerCreation ? SurTerminerCreation(this) : true; }
  virtual void AppliquerEditionColonne(TInfoColonne& AColonne, TListCoord ACellule, TypeToucheDeValidation& ATouche,
                                       bool& AContinuer);
  virtual bool AccepteTouche(int, Qt::KeyboardModifiers) { return true; }
  // The hint of a title cell (none in the base).
  virtual QString HintTitre(int, int) { return {}; }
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
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void contextMenuEvent(QContextMenuEvent* AEvent) override;
  void focusInEvent(QFocusEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;
  bool focusNextPrevChild(bool ANext) override;
  bool viewportEvent(QEvent* AEvent) override;
  void scrollContentsBy(int, int) override {}

  // Hints off (ShowHint saved and cleared, the shown tool tip hidden) and back on; each acts
  // only when the state changes.
  void CouperAides();
  void RetablirAides();
  // The creation cycle (a press on the creation row) and the modification cycle (a double click
  // on a data row).
  void CycleCreation(TListCoord ACellule);
  void CycleModification(TListCoord ACellule);
  // Rebuilds the grid columns from the registry.
  virtual void ReconstruireColonnes() {}
  TInfoColonne* Colonne(int ANumero) const;

  TFantome* FFantome = nullptr;
  std::vector<std::unique_ptr<TInfoColonne>> FColonnes;  // by number - 1
  std::vector<int> FOrdreAffichage, FOrdreReference, FOrdreEdition;  // column numbers
  bool FReconstructionEnCours = false;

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
  // The user's actions.
  void Appuyer(QMouseEvent* AEvent, bool ADouble);
  bool DebuterTailleOuDeplacement(QPoint APoint, bool ATaille);
  bool SuivreTailleOuDeplacement(QPoint APoint);
  bool TerminerTailleOuDeplacement(QPoint APoint);
  bool ToucheNavigation(int AKey, Qt::KeyboardModifiers AShift);
  void CaractereRecherche(const QString& ATexte);
  void FinirDeplacementClavier(int ALigne, bool AMarquee, int ATopLigne, TListCoord ACourant);
  void ArmerTimerFantome(int AIntervalle, QPoint APointEcran, TListCoord ACellule);
  void ArreterTimerFantome();
  void TimerFantome();
  void CouleursFantome(bool ADedans);
  bool ColonneEditableAvecProcedure(int ACol) const;
  void EditerCellule(TInfoColonne& AColonne, TListCoord ACellule, TypeToucheDeValidation& ATouche, bool& AContinuer);
  void BlanchirCellule(TListCoord ACellule);
  void SuivreHintTitre(QPoint APoint);
  void MontrerHintTitre(QPoint APoint);
  void LibererHint();
  int PremiereLigneSelectionnee() const;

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
  TInstantStable FInstantDerniereTouche{};
  bool FSuppressionAuClavier = false;
  // The ghost timer with the press point (screen) and the cell pressed.
  std::unique_ptr<QTimer> FTimerFantome;
  QPoint FPointTimer;
  TListCoord FCelluleTimer{-1, -1};
  bool FFantomeGlisse = false;    // a drag ghost is shown
  bool FFormeActiveAuClic = false;  // the list's window was active at the press
  TListCoord FCelluleFantome{-1, -1}, FDerniereCelluleFantome{-1, -1};
  bool FHintAffiche = false;      // a title hint is shown
  bool FAidesCoupees = false, FShowHintSauve = false;
  TListCoord FCelluleBlanchie{-1, -1};  // filled white while it is edited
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
//
// Its columns are TInfoColonne objects registered by name: a number from 1 in registration
// order, a place in the display order (grid column = display position - 1), a place in the
// reference order (the two differ once columns are moved with the mouse) and the edit order
// of the creation cycle (the registration order). Positions count from 1.
class TKrTStringList : public TKrTDrawAbstractList {
 public:
  explicit TKrTStringList(QWidget* AParent = nullptr);
  ~TKrTStringList() override;
  QCursor NormalCursor;
  int HintCursor = 2;

  virtual int AjouterColonne(std::unique_ptr<TInfoColonne> AColonne);
  // Builds a callbacks column (not registered); an empty or registered name warns first.
  std::unique_ptr<TInfoColonneCallbacks> CreerColonne(const QString& ANom, int ALargeur, TKrTDrawCellProc ATitre,
                                                      TKrTDrawCellProc ACreation, TKrTDrawCellProc ACellule,
                                                      TKrTEditCellProc AEdition, const QString& AHint);
  int AjouterColonneProcedures(const QString& ANom, int ALargeur, TKrTDrawCellProc ATitre, TKrTDrawCellProc ACreation,
                               TKrTDrawCellProc ACellule, TKrTEditCellProc AEdition, const QString& AHint = {});
  void ViderColonnes();
  TInfoColonne* Colonne(int ANumero) const { return TKrTCustomAbstractList::Colonne(ANumero); }
  int NumeroColonne(const QString& ANom) const;
  int PositionReferenceColonne(const QString& ANom) const;
  int NumeroColonneAffichee(int APosition) const;
  int NumeroColonneReference(int APosition) const;
  int PositionAffichageColonne(int ANumero) const;
  int PositionReferenceNumero(int ANumero) const;
  void DeplacerColonneReference(int ANumero, int APosition);
  int LargeurColonne(int ANumero) const;
  void SetLargeurColonne(int ANumero, int ALargeur);
  int LargeurColonneNom(const QString& ANom) const;
  void SetLargeurColonneNom(const QString& ANom, int ALargeur);
  QString NomColonne(int ANumero) const;
  QString NomColonneAffichee(int APosition) const;
  bool ColonneAffichee(int ANumero) const { return PositionAffichageColonne(ANumero) > 0; }
  bool ColonneAfficheeNom(const QString& ANom) const { return ColonneAffichee(NumeroColonne(ANom)); }
  // The shown column under a client abscissa, and the left edge of a shown column.
  QString NomColonneSousX(int X) const;
  int XColonne(const QString& ANom) const;
  // Merged titles: title cell (ALigne, column) belongs to group AGroupe; the rectangle of the
  // title cell at display position APosition grown over its group (or over every title row for
  // an ungrouped column), answering the group (0: none).
  void DefinirGroupeTitre(const QString& ANomColonne, int ALigne, int AGroupe);
  Cardinal RectangleTitreFusionne(const QString& ANomColonne, int APosition, int ALigne, QRect& ARect) const;

 protected:
  void DessinerCellule(int ACol, int ARow, QRect& ARect, TListKrTDrawState AState) override;
  void LargeursColonnesChangees() override;
  void ColonneDeplacee(int ADe, int AVers) override;
  void LigneDeplacee(int ADe, int AVers) override;
  void ReconstruireColonnes() override;
  QString HintTitre(int ACol, int ARow) override;

 private:
  int GroupeTitre(int ALigne, const QString& ANom) const;
  std::optional<std::map<QString, int>> FGroupesTitres;
};

}  // namespace qv
