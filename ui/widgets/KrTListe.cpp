// The grid's counts, sizes, options and colours, and its geometry: the drawing metrics, cell
// rectangles, hit tests and the largest first cell.
#include "ui/widgets/KrTListe.h"

#include <QDateTime>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/Fantome.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EInvalidListOperation)

namespace {
[[noreturn]] void Lever(const char16_t* ATexte) { throw EInvalidListOperation(String(ATexte)); }
}  // namespace

// Works in 64 bits so that the product of two ints cannot overflow, rounds on magnitudes and puts
// the sign back last: 7 × 1 / 2 gives (7 + 1) / 2 = 4, and -7 × 1 / 2 gives -4. The quotient
// itself must fit an int.
int MulDivArrondi(int A, int B, int C) {
  if (C == 0) return 0;
  const std::int64_t P = std::int64_t(A) * B;
  const std::int64_t Moitie = (C < 0 ? -std::int64_t(C) : std::int64_t(C)) / 2;
  const bool Negatif = (P < 0) != (C < 0);
  const std::int64_t Q = ((P < 0 ? -P : P) + Moitie) / (C < 0 ? -std::int64_t(C) : std::int64_t(C));
  return int(Negatif ? -Q : Q);
}

TKrTCustomAbstractList::TKrTCustomAbstractList(QWidget* AParent)
    : QAbstractScrollArea(AParent),
      FFixedColor(clBtnFace),
      FColor(clWindow),
      FCouleurSelection(clHighlight),
      FCouleurFondHorsGrille(clWindow) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);
  // Qt no longer erases the area before a paint, so the paint has to cover every pixel it is asked
  // for.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  for (bool H : {true, false}) {
    QScrollBar* B = H ? horizontalScrollBar() : verticalScrollBar();
    B->setRange(0, 0);
    B->setTracking(true);
    connect(B, &QScrollBar::actionTriggered, this, [this, H](int AAction) { ActionBarre(H, AAction); });
    connect(B, &QScrollBar::sliderReleased, this, [this, H] {
      // Qt's own slider actions start at 0, so -1 can tell ActionBarre that the slider was let go.
      // With goThumbTracking on, no such call is made.
      if (!(FOptions & goThumbTracking)) ActionBarre(H, -1);
    });
  }
  // Starting size of 5 × 64 = 320 by 5 × 19 = 95 pixels, lines and frame not counted.
  resize(FColCount * FDefaultColWidth, FRowCount * FDefaultRowHeight);
  // Until this runs, the first visible, current and anchor cells are (0, 0), which lies in the
  // fixed part.
  ReinitialiserPosition();
}

TKrTCustomAbstractList::~TKrTCustomAbstractList() {
  LibererFantome(FFantome);
  Selection.Vider();
}

// ---- counts and fixed parts ----

void TKrTCustomAbstractList::SetColCount(int AValeur) {
  if (AValeur < 0) AValeur = 0;
  if (AValeur == 0) {
    FFixedCols = 0;
    FRightFixedCols = 0;
  }
  // The left fixed columns give way first, then the right ones are dropped altogether, so that a
  // scrolling column remains whenever there is a column. Asking for 2 columns with 2 fixed and 1
  // right fixed leaves 1 fixed and none at the right.
  if (AValeur <= FFixedCols) FFixedCols = std::max(0, AValeur - 1);
  if (AValeur <= FFixedCols + FRightFixedCols) FRightFixedCols = 0;
  ChangerTaille(AValeur, FRowCount);
}

// A count below 1 becomes 1. The fixed rows may take up all the rows, which leaves titles and no
// data. The count event comes last, so it does not fire when the change of size raises.
void TKrTCustomAbstractList::SetRowCount(int AValeur) {
  if (AValeur < 1) AValeur = 1;
  if (AValeur < FFixedRows) FFixedRows = AValeur;
  ChangerTaille(FColCount, AValeur);
  NombreLignesChange();
}

void TKrTCustomAbstractList::NombreLignesChange() {
  if (OnRowCountChanged) OnRowCountChanged(this);
}

// Tests both limits before touching either array, so this error leaves the sizes as they were. An
// axis without sizes of its own needs no array and meets no limit here. Added entries take the
// default size.
void TKrTCustomAbstractList::RedimensionnerTailles(int AColonnes, int ALignes) {
  if ((FColWidths && AColonnes > cMaxEntreesTailles) || (FRowHeights && ALignes > cMaxEntreesTailles))
    Lever(cGrilleTropGrande);
  if (FColWidths) {
    FColWidths->resize(size_t(AColonnes), FDefaultColWidth);
    FTabStops.resize(size_t(AColonnes), 1);
  }
  if (FRowHeights) FRowHeights->resize(size_t(ALignes), FDefaultRowHeight);
}

// Applies new counts in one step and, if anything in that step raises (the size limit or an
// override of TailleChangee, for instance), runs the same step again with the old counts before
// passing the exception on. TailleChangee is therefore called on the way back too, with old counts
// equal to the current ones.
void TKrTCustomAbstractList::ChangerTaille(int ANouvellesColonnes, int ANouvellesLignes) {
  const int AnciennesColonnes = FColCount, AnciennesLignes = FRowCount;
  const int AnciensFixedCols = FFixedCols, AnciensRightFixedCols = FRightFixedCols, AnciensFixedRows = FFixedRows;
  auto Etape = [&](int AColonnes, int ALignes) {
    FColCount = AColonnes;
    FRowCount = ALignes;
    // Fixed parts are cut before the bars are recomputed. When the fixed columns no longer fit,
    // the left ones take all the remaining columns.
    if (FFixedCols + FRightFixedCols > FColCount) {
      FFixedCols = FColCount;
      FRightFixedCols = 0;
    }
    if (FFixedRows > FRowCount) FFixedRows = FRowCount;
    RedimensionnerTailles(FColCount, FRowCount);
    ToutRepeindre();
    MettreAJourEtenduesBarres();
    TailleChangee(AnciennesColonnes, AnciennesLignes);
  };
  try {
    Etape(ANouvellesColonnes, ANouvellesLignes);
  } catch (...) {
    // These go back first, because Etape only lowers the fixed counts and would otherwise keep the
    // ones it had cut.
    FFixedCols = AnciensFixedCols;
    FRightFixedCols = AnciensRightFixedCols;
    FFixedRows = AnciensFixedRows;
    Etape(AnciennesColonnes, AnciennesLignes);
    throw;
  }
  ToutRepeindre();
}

// The setters change one count at a time, so comparing with the present values tells which rule
// applies. Columns must leave at least one that scrolls, while rows may reach the row count: with
// 5 columns and 1 right fixed, 3 fixed columns pass (3 + 1 < 5) and 4 raise.
void TKrTCustomAbstractList::VerifierFixes(int AFixedCols, int ARightFixedCols, int AFixedRows) const {
  if (AFixedCols < 0 || ARightFixedCols < 0 || AFixedRows < 0) Lever(cIndiceGrilleHorsLimites);
  const bool Colonnes = AFixedCols != FFixedCols || ARightFixedCols != FRightFixedCols;
  if (Colonnes && AFixedCols + ARightFixedCols >= FColCount) Lever(cColonnesFixesTropNombreuses);
  if (!Colonnes && AFixedRows > FRowCount) Lever(cLignesFixesTropNombreuses);
}

// The check precedes the assignment, so a refused value changes nothing. An accepted one sends the
// position back to the first scrolling cell, since the old one may now lie in the fixed part. The
// two setters below follow the same order.
void TKrTCustomAbstractList::SetFixedCols(int AValeur) {
  VerifierFixes(AValeur, FRightFixedCols, FFixedRows);
  FFixedCols = AValeur;
  ReinitialiserPosition();
  MettreAJourEtenduesBarres();
  ToutRepeindre();
}

void TKrTCustomAbstractList::SetRightFixedCols(int AValeur) {
  VerifierFixes(FFixedCols, AValeur, FFixedRows);
  FRightFixedCols = AValeur;
  ReinitialiserPosition();
  MettreAJourEtenduesBarres();
  ToutRepeindre();
}

void TKrTCustomAbstractList::SetFixedRows(int AValeur) {
  VerifierFixes(FFixedCols, FRightFixedCols, AValeur);
  FFixedRows = AValeur;
  ReinitialiserPosition();
  MettreAJourEtenduesBarres();
  ToutRepeindre();
}

// Makes the first cell past the fixed ones the first visible, the current and the anchor cell at
// once: (1, 1) with one fixed column and one fixed row. The search text typed so far is dropped
// and its clock restarted.
void TKrTCustomAbstractList::ReinitialiserPosition() {
  FTopLeft = FCourant = FAncre = TListCoord{FFixedCols, FFixedRows};
  FTexteRecherche.clear();
  FInstantDerniereTouche = MaintenantStable();
  MettreAJourPositionsBarres();
}

// A positive ANombre inserts before APosition, a negative one removes that many entries from
// APosition on. The checks all come before the first change, so a refused call leaves the grid as
// it was.
void TKrTCustomAbstractList::InsererSupprimerLignesColonnes(int APosition, int ANombre, bool ALignes) {
  if (ANombre == 0) return;
  const int Compte = ALignes ? FRowCount : FColCount;
  if (APosition < 0 || APosition > Compte) Lever(cIndiceGrilleHorsLimites);
  // APosition - ANombre is the end of the removed range: with 10 rows, removing 3 from row 8 ends
  // at 11 and raises.
  if (ANombre < 0 && APosition - ANombre > Compte) Lever(cTropDeLignesSupprimees);
  if (Compte + ANombre > cMaxEntreesTailles && (ALignes ? FRowHeights.has_value() : FColWidths.has_value()))
    Lever(cGrilleTropGrande);
  const int AnciennesColonnes = FColCount, AnciennesLignes = FRowCount;
  std::optional<std::vector<int>>& Tailles = ALignes ? FRowHeights : FColWidths;
  const int Defaut = ALignes ? FDefaultRowHeight : FDefaultColWidth;
  if (Tailles) {
    if (ANombre > 0)
      Tailles->insert(Tailles->begin() + APosition, size_t(ANombre), Defaut);
    else
      Tailles->erase(Tailles->begin() + APosition, Tailles->begin() + APosition - ANombre);
    if (!ALignes) FTabStops.resize(Tailles->size(), 1);
  }
  int& Compteur = ALignes ? FRowCount : FColCount;
  Compteur += ANombre;
  TListCoord Nouveau = FCourant;
  int& Axe = ALignes ? Nouveau.Y : Nouveau.X;
  // Keeps the current cell on its entry when that entry shifts, and on APosition when it was
  // removed. Removing 3 rows at 4 takes row 9 to 6 and row 5 to max(4, 2) = 4. The next line pulls
  // it back to the last entry if the end was removed.
  if (Axe >= APosition) Axe = std::max(APosition, Axe + ANombre);
  Axe = std::min(Axe, std::max(0, Compteur - 1));
  ToutRepeindre();
  MettreAJourEtenduesBarres();
  TailleChangee(AnciennesColonnes, AnciennesLignes);
  if (!(Nouveau == FCourant)) {
    FCourant = FAncre = Nouveau;
    MontrerCellule(Nouveau.X, Nouveau.Y);
  }
}

// ANombre counts data rows only, the fixed rows being added here. ALigneEnHaut is a data row from
// 1: with 2 fixed rows, 5 puts grid row 6 at the top, and 0 or less asks for no move.
void TKrTCustomAbstractList::DefinirNombreLignes(int ANombre, int AMode, int ALigneEnHaut) {
  ChangerTaille(FColCount, FFixedRows + std::max(0, ANombre));
  NombreLignesChange();
  if (ALigneEnHaut > 0) SetPremiereLigne(FFixedRows + ALigneEnHaut - 1);
  if (AMode == 2 && Selection.Count() > 0) {
    // Turns a selection number into a grid row: number 3 with 2 fixed rows is row 4. Passing the
    // present first column keeps the move vertical.
    const int Ligne = int(Selection.GetElement(0)) + FFixedRows - 1;
    MontrerCellule(FTopLeft.X, Ligne);
  }
}

// ---- sizes ----

int TKrTCustomAbstractList::ColWidths(int ACol) const {
  // An index out of range gets the default instead of an error, as does a grid without widths of
  // its own, so the geometry loops can ask without checking.
  if (FColWidths && ACol >= 0 && ACol < int(FColWidths->size())) return (*FColWidths)[size_t(ACol)];
  return FDefaultColWidth;
}

int TKrTCustomAbstractList::RowHeights(int ARow) const {
  if (FRowHeights && ARow >= 0 && ARow < int(FRowHeights->size())) return (*FRowHeights)[size_t(ARow)];
  return FDefaultRowHeight;
}

// The first width set by hand creates the array from the default, together with the tab stops,
// which keep the same length. Widths are raised to the minimum: 2 becomes 5 with the starting
// settings.
void TKrTCustomAbstractList::SetColWidths(int ACol, int ALargeur) {
  if (ACol < 0 || ACol >= FColCount) Lever(cIndiceGrilleHorsLimites);
  if (!FColWidths) {
    FColWidths.emplace(size_t(FColCount), FDefaultColWidth);
    FTabStops.assign(size_t(FColCount), 1);
  }
  (*FColWidths)[size_t(ACol)] = std::max(ALargeur, FDefaultMinColWidth);
  ToutRepeindre();
  LargeursColonnesChangees();
}

// Heights are stored as given, with no minimum like that of the widths.
void TKrTCustomAbstractList::SetRowHeights(int ARow, int AHauteur) {
  if (ARow < 0 || ARow >= FRowCount) Lever(cIndiceGrilleHorsLimites);
  if (!FRowHeights) FRowHeights.emplace(size_t(FRowCount), FDefaultRowHeight);
  (*FRowHeights)[size_t(ARow)] = AHauteur;
  ToutRepeindre();
  HauteursLignesChangees();
}

// Drops the widths set column by column, after which ColWidths answers the default everywhere.
void TKrTCustomAbstractList::SetDefaultColWidth(int AValeur) {
  FDefaultColWidth = std::max(AValeur, FDefaultMinColWidth);
  FColWidths.reset();
  FTabStops.clear();
  MettreAJourEtenduesBarres();
  ToutRepeindre();
}

// Keeps the individual widths, unlike SetDefaultColWidth, and raises only those too small. Going
// from 5 to 80 with a default of 64 makes the default 80 and each column at least 80; lowering the
// minimum shrinks nothing. The array is created here if the grid had none.
void TKrTCustomAbstractList::SetDefaultMinColWidth(int AValeur) {
  if (AValeur == FDefaultMinColWidth) return;
  if (FDefaultColWidth < AValeur) FDefaultColWidth = AValeur;
  if (!FColWidths) {
    FColWidths.emplace(size_t(FColCount), FDefaultColWidth);
    FTabStops.assign(size_t(FColCount), 1);
  }
  FDefaultMinColWidth = AValeur;
  for (int& L : *FColWidths) L = std::max(L, AValeur);
  LargeursColonnesChangees();
  ToutRepeindre();
}

void TKrTCustomAbstractList::SetDefaultRowHeight(int AValeur) {
  FDefaultRowHeight = AValeur;
  FRowHeights.reset();
  MettreAJourEtenduesBarres();
  ToutRepeindre();
}

void TKrTCustomAbstractList::SetListLineWidth(int AValeur) {
  FListLineWidth = std::max(0, AValeur);
  MettreAJourEtenduesBarres();
  ToutRepeindre();
}

// The bars are updated before the event, so that a handler finds them matching the new widths.
void TKrTCustomAbstractList::LargeursColonnesChangees() {
  MettreAJourEtenduesBarres();
  if (OnColWidthsChanged) OnColWidthsChanged(this);
}

void TKrTCustomAbstractList::HauteursLignesChangees() {
  MettreAJourEtenduesBarres();
  if (OnRowHeightsChanged) OnRowHeightsChanged(this);
}

// ---- options and colours ----

void TKrTCustomAbstractList::SetOptions(TListOptions AValeur) {
  FOptions = AValeur;
  MettreAJourEtenduesBarres();
  ToutRepeindre();
}

void TKrTCustomAbstractList::SetKrTOptions(TKrTOptions AValeur) {
  // Multiple selection makes no sense without selection, so SansSelection wins when both are
  // asked.
  if (AValeur & SansSelection) AValeur = TKrTOptions(AValeur & ~AvecMultiSelec);
  const bool CreationAjoutee = (AValeur & AvecCreation) && !(FKrTOptions & AvecCreation);
  FKrTOptions = AValeur;
  // The creation row is the last fixed row, so turning creation on needs at least one. Turning it
  // off again leaves that row in place.
  if (CreationAjoutee && FFixedRows == 0) {
    if (FRowCount < 1) ChangerTaille(FColCount, 1);
    FFixedRows = 1;
    ReinitialiserPosition();
    MettreAJourEtenduesBarres();
  }
}

void TKrTCustomAbstractList::SetCreateBitmap(TCreateBitmap AValeur) {
  FCreateBitmap = AValeur;
  ToutRepeindre();
}
void TKrTCustomAbstractList::SetImageCreation(const QImage& AImage) {
  FImageCreation = AImage;
  ToutRepeindre();
}
void TKrTCustomAbstractList::SetCreateColor(TColor AValeur) {
  FCreateColor = AValeur;
  ToutRepeindre();
}
void TKrTCustomAbstractList::SetFixedColor(TColor AValeur) {
  FFixedColor = AValeur;
  ToutRepeindre();
}
void TKrTCustomAbstractList::SetColor(TColor AValeur) {
  FColor = AValeur;
  ToutRepeindre();
}
void TKrTCustomAbstractList::SetDefaulTKrTDrawing(bool AValeur) {
  FDefaulTKrTDrawing = AValeur;
  ToutRepeindre();
}
void TKrTCustomAbstractList::SetCtl3D(bool AValeur) {
  FCtl3D = AValeur;
  ToutRepeindre();
}

void TKrTCustomAbstractList::SetBorderStyle(TBorderStyle AValeur) {
  FBorderStyle = AValeur;
  // The recreation of the window: a new frame, then a new layout.
  if (AValeur == bsSingle) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
  MettreAJourEtenduesBarres();
  ToutRepeindre();
}

void TKrTCustomAbstractList::SetScrollBars(TScrollStyle AValeur) {
  FScrollBars = AValeur;
  const bool H = AValeur == ssHorizontal || AValeur == ssBoth, V = AValeur == ssVertical || AValeur == ssBoth;
  setHorizontalScrollBarPolicy(H ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(V ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  MettreAJourEtenduesBarres();
  ToutRepeindre();
}

void TKrTCustomAbstractList::SetTabStop(bool AValeur) {
  FTabStop = AValeur;
  // Without a tab stop the Tab key passes over the list, but a click still gives it the focus.
  setFocusPolicy(AValeur ? Qt::StrongFocus : Qt::ClickFocus);
}

void TKrTCustomAbstractList::SetCouleursPersonnalisees(bool AValeur) {
  FCouleursPersonnalisees = AValeur;
  ToutRepeindre();
}

// Writes the getter and setter of one colour. SANS is evaluated at each call, not stored, and the
// colour kept in the field survives while custom colours are off, to show again when they return.
#define QV_COULEUR_LISTE(NOM, SANS)                                                  \
  TColor TKrTCustomAbstractList::NOM() const { return FCouleursPersonnalisees ? F##NOM : (SANS); } \
  void TKrTCustomAbstractList::Set##NOM(TColor AValeur) {                            \
    if (!FCouleursPersonnalisees) return;                                           \
    F##NOM = AValeur;                                                               \
    ToutRepeindre();                                                                \
  }
QV_COULEUR_LISTE(CouleurSelection, clHighlight)
QV_COULEUR_LISTE(CouleurFondHorsGrille, FColor)
QV_COULEUR_LISTE(CouleurLignes, clSilver)
QV_COULEUR_LISTE(CouleurLignesFixes, clNoir)
QV_COULEUR_LISTE(CouleurTexteFixe, DepuisQColor(palette().color(QPalette::Text)))
QV_COULEUR_LISTE(CouleurTexteCreation, DepuisQColor(palette().color(QPalette::Text)))
#undef QV_COULEUR_LISTE

void TKrTCustomAbstractList::ToutRepeindre() {
  // Most setters end here, so changing a property during a drag removes its ghost. The mouse is
  // released only if the viewport holds it, which leaves another widget's grab alone.
  if (FFantome) {
    if (QWidget* G = QWidget::mouseGrabber(); G == viewport()) viewport()->releaseMouse();
    LibererFantome(FFantome);
  }
  viewport()->update();
}

// ---- geometry ----

int TKrTCustomAbstractList::LargeurLigneV() const {
  // One width serves all the columns: either option, for fixed or for ordinary cells, makes room
  // for a line after each of them.
  return (FOptions & (goFixedVertLine | goVertLine)) ? FListLineWidth : 0;
}
int TKrTCustomAbstractList::LargeurLigneH() const {
  return (FOptions & (goFixedHorzLine | goHorzLine)) ? FListLineWidth : 0;
}

// Recomputed from the present sizes and scroll position at each call, with nothing cached. The
// position and hit-test methods below take their limits from here, so a change to these sums moves
// both together.
TypeInfosDessinListe TKrTCustomAbstractList::CalculerInfosDessin() const {
  TypeInfosDessinListe I;
  I.LargeurLigneVerticale = LargeurLigneV();
  I.LargeurLigneHorizontale = LargeurLigneH();
  I.LargeurClient = viewport()->width();
  I.HauteurClient = viewport()->height();
  for (int C = 0; C < FFixedCols; ++C) I.LimiteFixeGauche += ColWidths(C) + I.LargeurLigneVerticale;
  for (int R = 0; R < FFixedRows; ++R) I.LimiteFixeHaut += RowHeights(R) + I.LargeurLigneHorizontale;
  // With custom colours the right fixed columns start one line further right, so that the line
  // after the last one falls just outside the client area.
  I.DebutFixeDroite = I.LargeurClient + (FCouleursPersonnalisees ? I.LargeurLigneVerticale : 0);
  for (int C = FColCount - FRightFixedCols; C < FColCount; ++C) {
    const int L = ColWidths(C) + I.LargeurLigneVerticale;
    // A right fixed column that would run over the left ones gets no room, nor do those after it.
    if (I.DebutFixeDroite - L < I.LimiteFixeGauche) break;
    I.DebutFixeDroite -= L;
  }
  int X = I.LimiteFixeGauche;
  I.DerniereColonneVisible = FTopLeft.X;
  // Only columns that fit whole advance the last visible one, though the first always counts. With
  // a client 200 wide and cells of 64 + 1 after a fixed limit of 65, the ends are 130, 195 and
  // 260: columns 1 and 2 are visible, and the limit goes to 200 because the cut third column fills
  // the rest.
  for (int C = FTopLeft.X; C <= DerniereColonneDefilante(); ++C) {
    const int Suivant = X + ColWidths(C) + I.LargeurLigneVerticale;
    if (Suivant > I.DebutFixeDroite) {
      X = I.LargeurClient;
      break;
    }
    X = Suivant;
    I.DerniereColonneVisible = C;
  }
  I.LimiteGrilleHorizontale = X;
  int Y = I.LimiteFixeHaut;
  I.DerniereLigneVisible = FTopLeft.Y;
  for (int R = FTopLeft.Y; R < FRowCount; ++R) {
    const int Suivant = Y + RowHeights(R) + I.LargeurLigneHorizontale;
    // The line under the last row may fall outside: with rows of 19 + 1 and a height of 99, a row
    // ending at 100 still counts as whole.
    if (Suivant > I.HauteurClient + I.LargeurLigneHorizontale) {
      Y = I.HauteurClient;
      break;
    }
    Y = Suivant;
    I.DerniereLigneVisible = R;
  }
  I.LimiteGrilleVerticale = Y;
  return I;
}

int TKrTCustomAbstractList::VisibleColCount() const {
  return std::max(0, CalculerInfosDessin().DerniereColonneVisible - FTopLeft.X + 1);
}
int TKrTCustomAbstractList::VisibleRowCount() const {
  return std::max(0, CalculerInfosDessin().DerniereLigneVisible - FTopLeft.Y + 1);
}

// Left edge of a column by zone: left fixed, right fixed or scrolling. INT_MIN means not on
// screen; 0 or -1 could not say so, since a pixel offset can make a real edge negative.
int TKrTCustomAbstractList::GaucheColonne(int ACol, const TypeInfosDessinListe& I) const {
  const int LV = I.LargeurLigneVerticale;
  int X = 0;
  if (ACol < FFixedCols) {
    for (int C = 0; C < ACol; ++C) X += ColWidths(C) + LV;
    return X;
  }
  if (ACol > DerniereColonneDefilante()) {
    X = I.DebutFixeDroite;
    for (int C = FColCount - FRightFixedCols; C < ACol; ++C) X += ColWidths(C) + LV;
    return X;
  }
  if (ACol < FTopLeft.X) return INT_MIN;
  // Only the scrolling columns move with the pixel offset.
  X = I.LimiteFixeGauche - FDecalageColonne;
  for (int C = FTopLeft.X; C < ACol; ++C) {
    X += ColWidths(C) + LV;
    if (X > I.DebutFixeDroite) return INT_MIN;
  }
  return X > I.DebutFixeDroite ? INT_MIN : X;
}

// Same method for rows, without an offset or a fixed part at the bottom.
int TKrTCustomAbstractList::HautLigne(int ARow, const TypeInfosDessinListe& I) const {
  const int LH = I.LargeurLigneHorizontale;
  int Y = 0;
  if (ARow < FFixedRows) {
    for (int R = 0; R < ARow; ++R) Y += RowHeights(R) + LH;
    return Y;
  }
  if (ARow < FTopLeft.Y) return INT_MIN;
  Y = I.LimiteFixeHaut;
  for (int R = FTopLeft.Y; R < ARow; ++R) {
    Y += RowHeights(R) + LH;
    if (Y > I.HauteurClient) return INT_MIN;
  }
  return Y > I.HauteurClient ? INT_MIN : Y;
}

// The cell without its lines, cut to the client area. Empty for an index out of range or a cell
// not on screen, so callers must test for that.
QRect TKrTCustomAbstractList::RectangleCellule(int ACol, int ARow) const {
  if (ACol < 0 || ACol >= FColCount || ARow < 0 || ARow >= FRowCount) return {};
  const TypeInfosDessinListe I = CalculerInfosDessin();
  const int X = GaucheColonne(ACol, I), Y = HautLigne(ARow, I);
  if (X == INT_MIN || Y == INT_MIN) return {};
  return QRect(X, Y, ColWidths(ACol), RowHeights(ARow)).intersected(QRect(0, 0, I.LargeurClient, I.HauteurClient));
}

QRect TKrTCustomAbstractList::RectangleCelluleEcran(int ACol, int ARow) const {
  const QRect R = RectangleCellule(ACol, ARow);
  return R.isEmpty() ? R : QRect(viewport()->mapToGlobal(R.topLeft()), R.size());
}

// Takes the corners in any order and, unlike RectangleCellule, includes the lines after the cells,
// so that a repaint of the zone covers them.
QRect TKrTCustomAbstractList::RectangleZone(int ACol1, int ARow1, int ACol2, int ARow2) const {
  const TypeInfosDessinListe I = CalculerInfosDessin();
  // A starting corner scrolled out of sight moves to the first visible cell. With 1 fixed column
  // and 5 first visible, column 3 becomes 5 and column 0 stays; a zone from 3 to 4 then ends
  // before it starts and is empty.
  auto Premier = [](int A, int Fixes, int Haut) { return A >= Fixes && A < Haut ? Haut : A; };
  const int C1 = Premier(std::min(ACol1, ACol2), FFixedCols, FTopLeft.X);
  const int R1 = Premier(std::min(ARow1, ARow2), FFixedRows, FTopLeft.Y);
  const int C2 = std::max(ACol1, ACol2), R2 = std::max(ARow1, ARow2);
  if (C2 < C1 || R2 < R1) return {};
  // The + 1 keeps the cell after the last whole one, which may be partly visible. Right fixed
  // columns are exempt, since they lie beyond the last scrolling one.
  if ((C1 > DerniereColonneDefilante() ? false : C1 > I.DerniereColonneVisible + 1) || R1 > I.DerniereLigneVisible + 1)
    return {};
  const int X1 = GaucheColonne(C1, I), Y1 = HautLigne(R1, I);
  if (X1 == INT_MIN || Y1 == INT_MIN) return {};
  int X2 = GaucheColonne(C2, I), Y2 = HautLigne(R2, I);
  // An end cell that is off screen stretches the zone to the edge of the client area.
  X2 = X2 == INT_MIN ? I.LargeurClient : X2 + ColWidths(C2) + I.LargeurLigneVerticale;
  Y2 = Y2 == INT_MIN ? I.HauteurClient : Y2 + RowHeights(R2) + I.LargeurLigneHorizontale;
  return QRect(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1)).intersected(QRect(0, 0, I.LargeurClient, I.HauteurClient));
}

QPoint TKrTCustomAbstractList::CelluleSousPoint(int X, int Y) const {
  int C = -1, R = -1;
  CelluleSousPointXY(X, Y, C, R);
  return QPoint(C, R);
}

// Answers both coordinates or (-1, -1), never one alone: a point under the last row gives no
// column either.
void TKrTCustomAbstractList::CelluleSousPointXY(int X, int Y, int& ACol, int& ARow) const {
  ACol = ARow = -1;
  const TypeInfosDessinListe I = CalculerInfosDessin();
  if (X < 0 || Y < 0 || X > I.LargeurClient || Y > I.HauteurClient) return;
  const int LV = I.LargeurLigneVerticale, LH = I.LargeurLigneHorizontale;
  int C = -1;
  // Adds up sizes until the end passes the point, so a line belongs to the cell before it: with
  // cells of 64 + 1 from 0, position 64 is in the first and 65 in the second. The starts match
  // those of GaucheColonne and HautLigne, which keeps hits in step with the drawing.
  auto Chercher = [](int APos, int ADebut, int APremier, int ADernier, int ALigne, auto ATaille) {
    for (int K = APremier; K <= ADernier; ++K) {
      ADebut += ATaille(K) + ALigne;
      if (APos < ADebut) return K;
    }
    return -1;
  };
  auto Largeur = [this](int K) { return ColWidths(K); };
  auto Hauteur = [this](int K) { return RowHeights(K); };
  if (X < I.LimiteFixeGauche)
    C = Chercher(X, 0, 0, FFixedCols - 1, LV, Largeur);
  else if (X >= I.DebutFixeDroite)
    C = Chercher(X, I.DebutFixeDroite, FColCount - FRightFixedCols, FColCount - 1, LV, Largeur);
  else
    C = Chercher(X, I.LimiteFixeGauche - FDecalageColonne, FTopLeft.X, DerniereColonneDefilante(), LV, Largeur);
  const int R = Y < I.LimiteFixeHaut ? Chercher(Y, 0, 0, FFixedRows - 1, LH, Hauteur)
                                     : Chercher(Y, I.LimiteFixeHaut, FTopLeft.Y, FRowCount - 1, LH, Hauteur);
  if (C < 0 || R < 0) return;
  ACol = C;
  ARow = R;
}

TListCoord TKrTCustomAbstractList::TopLeftMaximum() const {
  const TypeInfosDessinListe I = CalculerInfosDessin();
  TListCoord M{FFixedCols, FFixedRows};
  const int Derniere = DerniereColonneDefilante();
  int Total = 0, C = Derniere;
  // Walks back from the last column until the room is used up. With 135 pixels and columns of 65,
  // columns 4 and 3 fit and 2 does not, so the greatest first column is 3.
  for (; C >= FFixedCols; --C) {
    Total += ColWidths(C) + I.LargeurLigneVerticale;
    if (Total > I.DebutFixeDroite - I.LimiteFixeGauche) break;
  }
  // The inner minimum lets a last column wider than the room still come first.
  M.X = std::max(FFixedCols, std::min(C + 1, Derniere));
  Total = 0;
  int R = FRowCount - 1;
  for (; R >= FFixedRows; --R) {
    Total += RowHeights(R) + I.LargeurLigneHorizontale;
    // Allows the same line outside the client area as CalculerInfosDessin; the two must agree, or
    // the end of the list would be off by a row.
    if (Total > I.HauteurClient - I.LimiteFixeHaut + I.LargeurLigneHorizontale) break;
  }
  M.Y = std::max(FFixedRows, std::min(R + 1, FRowCount - 1));
  return M;
}

int TKrTCustomAbstractList::LargeurNecessaire() const {
  const int LV = LargeurLigneV();
  int L = 1;
  for (int C = 0; C < FColCount; ++C) L += ColWidths(C) + LV;
  // Two pixels of frame on each side, as set with the single border.
  if (FBorderStyle == bsSingle) L += 4;
  if (FScrollBars == ssVertical || FScrollBars == ssBoth) {
    const int LH = LargeurLigneH();
    std::int64_t H = 0;
    // Stops once past the widget's height, since the sum only decides whether to add the width of
    // a vertical bar; a long list is not walked to its end.
    for (int R = 0; R < FRowCount && H <= height(); ++R) H += RowHeights(R) + LH;
    if (H > height()) L += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  }
  return L;
}

void TKrTCustomAbstractList::InvaliderCellule(int ACol, int ARow) { InvaliderZone(ACol, ARow, ACol, ARow); }
void TKrTCustomAbstractList::InvaliderLigne(int ARow) { InvaliderZone(0, ARow, FColCount - 1, ARow); }
// Does nothing for cells off screen, so callers need not check visibility first.
void TKrTCustomAbstractList::InvaliderZone(int ACol1, int ARow1, int ACol2, int ARow2) {
  const QRect R = RectangleZone(ACol1, ARow1, ACol2, ARow2);
  if (!R.isEmpty()) viewport()->update(R);
}

// ---- the cell-level operations ----

void TKrTCustomAbstractList::TopLeftAvantChangement(TListCoord AAncien, TListCoord ANouveau) {
  if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, AAncien, ANouveau);
}
void TKrTCustomAbstractList::TopLeftChange() {
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}
void TKrTCustomAbstractList::ColonneDeplacee(int ADe, int AVers) {
  if (OnColumnMoved) OnColumnMoved(this, ADe, AVers);
}
void TKrTCustomAbstractList::LigneDeplacee(int ADe, int AVers) {
  if (OnRowMoved) OnRowMoved(this, ADe, AVers);
}
void TKrTCustomAbstractList::DessinerCellule(int ACol, int ARow, QRect& ARect, TListKrTDrawState AState) {
  if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
}
bool TKrTCustomAbstractList::SelectionnerCellule(int ACol, int ARow) {
  // Starts at true, so a cell is refused only when a handler says so.
  bool Possible = true;
  if (OnSelectCell) OnSelectCell(this, ACol, ARow, Possible);
  return Possible;
}

}  // namespace qv
