// The list of the screens and its columns: the registry by number with its display, reference
// and edit orders, the grid columns rebuilt from it, each cell drawn by its column, the widths
// the user sets reported into the columns, the columns moved with the mouse, the abscissas of
// the columns and the merged titles.
#include <QPainter>

#include <algorithm>

#include "tables/XiObj.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/KrTListe.h"

namespace qv {

// ---- the columns ----

TInfoColonne::TInfoColonne(const QString& ANom, int ALargeur, const QString& ADefaultHintCelluleTitre)
    : Nom(ANom), Largeur(ALargeur), FDefaultHintCelluleTitre(ADefaultHintCelluleTitre) {}

TInfoColonne::TInfoColonne(const QString& ANom, int ALargeur, int ALargeurMM, const QString& ADefaultHintCelluleTitre)
    : Nom(ANom), Largeur(ALargeur), LargeurMM(ALargeurMM), FDefaultHintCelluleTitre(ADefaultHintCelluleTitre) {}

void TInfoColonneCallbacks::DessinerCellule(int ACol, int ARow, QRect& ARect, TListKrTDrawState AState) {
  if (ProcedureDrawCell) ProcedureDrawCell(KrtStringList(), ACol, ARow, ARect, AState);
}
void TInfoColonneCallbacks::DessinerCelluleTitre(int ACol, int ARow, QRect& ARect, TListKrTDrawState AState) {
  if (ProcedureDrawCellTitre) ProcedureDrawCellTitre(KrtStringList(), ACol, ARow, ARect, AState);
}
void TInfoColonneCallbacks::DessinerCelluleCreation(int ACol, int ARow, QRect& ARect, TListKrTDrawState AState) {
  if (ProcedureDrawCellCreation) ProcedureDrawCellCreation(KrtStringList(), ACol, ARow, ARect, AState);
}
void TInfoColonneCallbacks::AppliquerProcedureEdition(int ACol, int ARow, TypeToucheDeValidation& ATouche,
                                                      bool& AContinuer) {
  if (ProcedureEdition) ProcedureEdition(KrtStringList(), ACol, ARow, ATouche, AContinuer);
}

// ---- the registry ----

TKrTStringList::TKrTStringList(QWidget* AParent) : TKrTDrawAbstractList(AParent), NormalCursor(viewport()->cursor()) {}

TKrTStringList::~TKrTStringList() = default;

// The number is the new size of FColonnes, so numbers start at 1 and follow the order of adding;
// the positions in the three order lists hold these numbers, not indexes. The list takes
// ownership, and AColonne must not be null because it is dereferenced at once.
int TKrTStringList::AjouterColonne(std::unique_ptr<TInfoColonne> AColonne) {
  const int Numero = int(FColonnes.size()) + 1;
  AColonne->Numero = Numero;
  AColonne->FKrtStringList = this;
  FColonnes.push_back(std::move(AColonne));
  FOrdreAffichage.push_back(Numero);
  FOrdreReference.push_back(Numero);
  FOrdreEdition.push_back(Numero);
  // Moving the column to the place it already has leaves both orders as they are, but the call
  // ends in ReconstruireColonnes, which gives the grid the new column and its width.
  DeplacerColonneReference(Numero, Numero);
  SetRightFixedCols(0);
  return Numero;
}

// The column is only built here: its number and its link to the list are set by AjouterColonne, so
// it cannot be found by name before that.
std::unique_ptr<TInfoColonneCallbacks> TKrTStringList::CreerColonne(const QString& ANom, int ALargeur,
                                                                    TKrTDrawCellProc ATitre, TKrTDrawCellProc ACreation,
                                                                    TKrTDrawCellProc ACellule, TKrTEditCellProc AEdition,
                                                                    const QString& AHint) {
  if (ANom.isEmpty())
    AfficherMessage(true, u"ATTENTION : impossible de gérer une colonne nommée '' ", {}, GBM_InformationOk, 0);
  else if (NumeroColonne(ANom) > 0)
    AfficherMessage(true, u"ATTENTION : la colonne nommée '" + DepuisQString(ANom) + u"' existe déjà ", {},
                    GBM_InformationOk, 0);
  auto C = std::make_unique<TInfoColonneCallbacks>(ANom, ALargeur, AHint);
  C->ProcedureDrawCellTitre = std::move(ATitre);
  C->ProcedureDrawCellCreation = std::move(ACreation);
  C->ProcedureDrawCell = std::move(ACellule);
  C->ProcedureEdition = std::move(AEdition);
  return C;
}

int TKrTStringList::AjouterColonneProcedures(const QString& ANom, int ALargeur, TKrTDrawCellProc ATitre,
                                             TKrTDrawCellProc ACreation, TKrTDrawCellProc ACellule,
                                             TKrTEditCellProc AEdition, const QString& AHint) {
  return AjouterColonne(CreerColonne(ANom, ALargeur, std::move(ATitre), std::move(ACreation), std::move(ACellule),
                                     std::move(AEdition), AHint));
}

// Numbers start again at 1 after this, so a number kept from before may designate another column.
// The grid's column count is not changed here; the next AjouterColonne rebuilds it, and until then
// loops over the display order must test its size as well as ColCount().
void TKrTStringList::ViderColonnes() {
  FColonnes.clear();
  FOrdreAffichage.clear();
  FOrdreReference.clear();
  FOrdreEdition.clear();
  FGroupesTitres.reset();
}

// Exact, case-sensitive match; if two columns share a name, the one added first is found. An
// unknown name gives -1, whereas the position lookups by number give 0 when nothing is found.
int TKrTStringList::NumeroColonne(const QString& ANom) const {
  for (const auto& C : FColonnes)
    if (C->Nom == ANom) return C->Numero;
  return -1;
}

int TKrTStringList::PositionReferenceColonne(const QString& ANom) const {
  const int N = NumeroColonne(ANom);
  return N < 0 ? -1 : PositionReferenceNumero(N);
}

// Positions are 1-based, and one outside the order gives -1 rather than failing, so callers can
// pass a neighbouring position without testing it first.
int TKrTStringList::NumeroColonneAffichee(int APosition) const {
  return APosition >= 1 && APosition <= int(FOrdreAffichage.size()) ? FOrdreAffichage[size_t(APosition - 1)] : -1;
}

int TKrTStringList::NumeroColonneReference(int APosition) const {
  return APosition >= 1 && APosition <= int(FOrdreReference.size()) ? FOrdreReference[size_t(APosition - 1)] : -1;
}

// The result is 1-based so that 0 can mean that the column is not in the display order;
// DeplacerColonneReference relies on this to skip such columns.
int TKrTStringList::PositionAffichageColonne(int ANumero) const {
  const auto It = std::find(FOrdreAffichage.begin(), FOrdreAffichage.end(), ANumero);
  return It == FOrdreAffichage.end() ? 0 : int(It - FOrdreAffichage.begin()) + 1;
}

int TKrTStringList::PositionReferenceNumero(int ANumero) const {
  const auto It = std::find(FOrdreReference.begin(), FOrdreReference.end(), ANumero);
  return It == FOrdreReference.end() ? 0 : int(It - FOrdreReference.begin()) + 1;
}

// Position 0 or an unknown number changes nothing and does not rebuild. Other positions are
// clamped: among 4 columns, -3 becomes 1 and 9 becomes 4.
void TKrTStringList::DeplacerColonneReference(int ANumero, int APosition) {
  const int Ancienne = PositionReferenceNumero(ANumero);
  if (APosition == 0 || Ancienne == 0) return;
  APosition = std::clamp(APosition, 1, int(FOrdreReference.size()));
  FOrdreReference.erase(FOrdreReference.begin() + (Ancienne - 1));
  FOrdreReference.insert(FOrdreReference.begin() + (APosition - 1), ANumero);
  if (ColonneAffichee(ANumero) && APosition != Ancienne) {
    // The first shown column met from the new place back toward the old one gives its display
    // position.
    const int Pas = APosition < Ancienne ? 1 : -1;
    // With both orders at 1,2,3,4, moving 4 to place 2 makes the reference order 1,4,2,3. The walk
    // starts at place 3, finds column 2 at display position 2, and 4 is inserted there: 1,4,2,3.
    // Were 2 not shown, the walk would go on to column 3. If no shown column lies between the two
    // places, the display order stays as it is.
    for (int P = APosition + Pas; P != Ancienne + Pas; P += Pas) {
      const int Autre = NumeroColonneReference(P);
      const int Place = PositionAffichageColonne(Autre);
      if (Place == 0) continue;
      // Place was read before this erase. When a column moves right, the erase shifts its
      // neighbour one step left, so inserting at Place - 1 puts the column just after that
      // neighbour; when it moves left, just before.
      FOrdreAffichage.erase(FOrdreAffichage.begin() + (PositionAffichageColonne(ANumero) - 1));
      FOrdreAffichage.insert(FOrdreAffichage.begin() + (Place - 1), ANumero);
      break;
    }
  }
  ReconstruireColonnes();
}

int TKrTStringList::LargeurColonne(int ANumero) const {
  if (const TInfoColonne* C = Colonne(ANumero)) return C->Largeur;
  return ColWidths(ANumero - 1);
}

// For a registered column the registry holds the width and the rebuild copies it to the grid. As
// that happens under FReconstructionEnCours, a width set here does not reach
// SurTailleColonneChangee.
void TKrTStringList::SetLargeurColonne(int ANumero, int ALargeur) {
  if (TInfoColonne* C = Colonne(ANumero)) {
    if (C->Largeur == ALargeur) return;
    C->Largeur = ALargeur;
    ReconstruireColonnes();
  } else if (ANumero >= 1 && ANumero < ColCount()) {
    SetColWidths(ANumero - 1, ALargeur);
  }
}

int TKrTStringList::LargeurColonneNom(const QString& ANom) const {
  const int N = NumeroColonne(ANom);
  return N < 0 ? ColWidths(0) : LargeurColonne(N);
}

void TKrTStringList::SetLargeurColonneNom(const QString& ANom, int ALargeur) {
  const int N = NumeroColonne(ANom);
  if (N > 0) SetLargeurColonne(N, ALargeur);
}

QString TKrTStringList::NomColonne(int ANumero) const {
  const TInfoColonne* C = Colonne(ANumero);
  return C ? C->Nom : QString();
}

QString TKrTStringList::NomColonneAffichee(int APosition) const { return NomColonne(NumeroColonneAffichee(APosition)); }

// ---- the grid columns ----

void TKrTStringList::ReconstruireColonnes() {
  // The rebuild is not painted step by step, and reports no width change.
  const bool Peindre = updatesEnabled();
  setUpdatesEnabled(false);
  // While this is set, LargeursColonnesChangees copies nothing back. Without it, a notification in
  // the middle of the rebuild would overwrite Largeur with grid widths not yet set from the
  // columns.
  FReconstructionEnCours = true;
  // A destructor does the restoring so that an exception during the rebuild cannot leave the flag
  // set or painting off. Updates return to their earlier state, not simply to on, so a caller that
  // had disabled them keeps them disabled.
  struct TFin {
    TKrTStringList& L;
    bool Peindre;
    ~TFin() {
      L.FReconstructionEnCours = false;
      L.setUpdatesEnabled(Peindre);
    }
  } Fin{*this, Peindre};
  SetColCount(int(FOrdreAffichage.size()));
  // The column is dereferenced without a test: every number in FOrdreAffichage must belong to a
  // registered column.
  for (int C = 0; C < int(FOrdreAffichage.size()); ++C) SetColWidths(C, ColonneDeGrille(C)->Largeur);
}

void TKrTStringList::LargeursColonnesChangees() {
  if (!FReconstructionEnCours) {
    for (int C = 0; C < int(FOrdreAffichage.size()) && C < ColCount(); ++C) {
      TInfoColonne* Col = ColonneDeGrille(C);
      // Only columns whose grid width differs from the stored one are reported, so a single resize
      // does not raise the event for the others.
      if (Col->Largeur == ColWidths(C)) continue;
      Col->Largeur = ColWidths(C);
      // Cleared together with the change, so that no earlier LargeurMM stays beside the new
      // Largeur. The event comes afterwards, and its handler already reads the new values.
      Col->LargeurMM = 0;
      if (SurTailleColonneChangee) SurTailleColonneChangee(this, Col->Numero);
    }
  }
  TKrTDrawAbstractList::LargeursColonnesChangees();
}

// ADe and AVers are 0-based grid indexes, unlike the 1-based positions used elsewhere. With both
// orders at 1,2,3,4, a move from 0 to 2 displays 2,3,1,4; column 3 now comes before column 1,
// which goes right after 3 in the reference order too.
void TKrTStringList::ColonneDeplacee(int ADe, int AVers) {
  if (ADe >= 0 && ADe < int(FOrdreAffichage.size()) && AVers >= 0 && AVers < int(FOrdreAffichage.size())) {
    const int Numero = FOrdreAffichage[size_t(ADe)];
    FOrdreAffichage.erase(FOrdreAffichage.begin() + ADe);
    FOrdreAffichage.insert(FOrdreAffichage.begin() + AVers, Numero);
    // In the reference order right after the column now before it on the screen.
    FOrdreReference.erase(std::find(FOrdreReference.begin(), FOrdreReference.end(), Numero));
    // A column dropped first on the screen also becomes first in the reference order, ahead of any
    // column that is not shown.
    auto Place = FOrdreReference.begin();
    // Every displayed number must also be in the reference order: if the search failed, adding 1
    // to end() would be undefined.
    if (AVers > 0) Place = std::find(FOrdreReference.begin(), FOrdreReference.end(), FOrdreAffichage[size_t(AVers - 1)]) + 1;
    FOrdreReference.insert(Place, Numero);
  }
  viewport()->update();
  TKrTDrawAbstractList::ColonneDeplacee(ADe, AVers);
}

void TKrTStringList::LigneDeplacee(int ADe, int AVers) {
  viewport()->update();
  TKrTDrawAbstractList::LigneDeplacee(ADe, AVers);
}

// ARect is passed by reference, so what a column's drawing does to it on a title or data row is
// seen by the inherited drawing that follows. The try block covers both.
void TKrTStringList::DessinerCellule(int ACol, int ARow, QRect& ARect, TListKrTDrawState AState) {
  try {
    if (TInfoColonne* Col = ColonneDeGrille(ACol)) {
      // The creation row is the last fixed row, so it must be tested before the title rows, which
      // would also match it. With 3 fixed rows and AvecCreation, rows 0 and 1 are titles, row 2 is
      // creation and data starts at row 3.
      if ((KrTOptions() & AvecCreation) && ARow == FixedRows() - 1) {
        // The creation pictures (drawn by the grid's creation label) keep their room.
        QRect R = ARect;
        // The room is cut from the copy R, so the inherited drawing still receives the full ARect.
        // If there is a single column, it is both first and last and can lose room on both sides.
        const TCreateBitmap Genre = CreateBitmap();
        if (ACol == 0) {
          const QImage Gauche = Genre == cbIndicators ? ChargerGraphiqueRessource(u"CREATIONGAUCHE")
                                : Genre == cbPlus     ? ChargerGraphiqueRessource(u"CREATIONPLUS")
                                : Genre == cbCustom   ? ImageCreation()
                                                      : QImage();
          if (!Gauche.isNull()) R.setLeft(R.left() + Gauche.width() + 2);
        }
        if (Genre == cbIndicators && ACol == ColCount() - 1)
          R.setRight(R.right() - ChargerGraphiqueRessource(u"CREATIONDROITE").width() - 2);
        Col->DessinerCelluleCreation(ACol, ARow, R, AState);
      } else if (ARow < FixedRows()) {
        Col->DessinerCelluleTitre(ACol, ARow, ARect, AState);
      } else {
        Col->DessinerCellule(ACol, ARow, ARect, AState);
      }
    }
    TKrTDrawAbstractList::DessinerCellule(ACol, ARow, ARect, AState);
  } catch (const EExceptionArticleInexistant&) {
    // The row's record vanished: the cell keeps the brush's fill.
    if (QPainter* P = Canvas()) P->fillRect(ARect, P->brush());
  }
}

QString TKrTStringList::HintTitre(int ACol, int ARow) {
  // A non-empty text from the handler wins; an empty one falls back to the column's own hint. A
  // column hint made only of spaces counts as none, but any other is returned untrimmed.
  if (OnKrTHint) {
    const QString T = OnKrTHint(this, ACol, ARow);
    if (!T.isEmpty()) return T;
  }
  const TInfoColonne* Col = ColonneDeGrille(ACol);
  return Col && !Col->HintCelluleTitre().trimmed().isEmpty() ? Col->HintCelluleTitre() : QString();
}

// ---- abscissas and merged titles ----

QString TKrTStringList::NomColonneSousX(int X) const {
  // A negative abscissa gives an empty name. The two other tests guarantee at least one column for
  // the code below.
  if (X < 0 || ColCount() == 0 || FOrdreAffichage.empty()) return {};
  const int LV = CalculerInfosDessin().LargeurLigneVerticale;
  int Total = 0;
  if (BorderStyle() == bsSingle) {
    if (X < 2) return NomColonneAffichee(1);
    Total = 2;
  }
  const int N = std::min(ColCount(), int(FOrdreAffichage.size()));
  // Each column owns its width plus the line after it. With a single border, a line of 1 and
  // widths 50 and 30, Total goes 53 then 84: X = 53 is still the first column, 54 the second.
  for (int C = 0; C < N; ++C) {
    Total += ColWidths(C) + LV;
    if (Total >= X) return NomColonneAffichee(C + 1);
  }
  // An abscissa beyond the last column counts as being on that column.
  return NomColonneAffichee(N);
}

int TKrTStringList::XColonne(const QString& ANom) const {
  const int LV = CalculerInfosDessin().LargeurLigneVerticale;
  // The start is one more than the initial Total of NomColonneSousX, so the two agree: with a
  // border, a line of 1 and a first width of 50, the second column starts at 3 + 51 = 54. An
  // unknown name gives the abscissa after the last column.
  int X = BorderStyle() == bsSingle ? 3 : 1;
  for (int C = 0; C < int(FOrdreAffichage.size()) && C < ColCount(); ++C) {
    if (ColonneDeGrille(C)->Nom == ANom) break;
    X += ColWidths(C) + LV;
  }
  return X;
}

namespace {
// The row comes first and is only digits, so a name containing ## cannot produce another row's
// key. The name is substituted last, so a % sign in it is not taken for a placeholder.
QString CleGroupe(int ALigne, const QString& ANom) { return QStringLiteral("%1##%2").arg(ALigne).arg(ANom); }
}  // namespace

// Groups are stored by column name, so they follow a column when it is moved. Group 0 is the same
// as no group, since GroupeTitre returns 0 for a missing entry.
void TKrTStringList::DefinirGroupeTitre(const QString& ANomColonne, int ALigne, int AGroupe) {
  if (!FGroupesTitres) FGroupesTitres.emplace();
  (*FGroupesTitres)[CleGroupe(ALigne, ANomColonne)] = AGroupe;
}

int TKrTStringList::GroupeTitre(int ALigne, const QString& ANom) const {
  if (!FGroupesTitres) return 0;
  const auto It = FGroupesTitres->find(CleGroupe(ALigne, ANom));
  return It == FGroupesTitres->end() ? 0 : It->second;
}

// ARect comes in as the rectangle of one title cell and is enlarged in place. The result is the
// group number, or 0 for an ungrouped cell, whether or not its rectangle was extended over other
// rows.
Cardinal TKrTStringList::RectangleTitreFusionne(const QString& ANomColonne, int APosition, int ALigne,
                                                QRect& ARect) const {
  // Until a first group is defined, titles are not merged at all, not even vertically.
  if (!FGroupesTitres) return 0;
  const TypeInfosDessinListe I = CalculerInfosDessin();
  const int Groupe = GroupeTitre(ALigne, ANomColonne);
  if (Groupe != 0) {
    // Only an unbroken run of displayed neighbours is merged; the same group further along stays
    // separate. With groups 5,5,5,0, widths 40,50,60,30 and a line of 1, a call for position 2
    // moves the left edge by 41 and the right edge by 61.
    for (int P = APosition - 1; P >= 1 && GroupeTitre(ALigne, NomColonneAffichee(P)) == Groupe; --P)
      ARect.setLeft(ARect.left() - ColWidths(P - 1) - I.LargeurLigneVerticale);
    for (int P = APosition + 1; P <= int(FOrdreAffichage.size()) && GroupeTitre(ALigne, NomColonneAffichee(P)) == Groupe;
         ++P)
      ARect.setRight(ARect.right() + ColWidths(P - 1) + I.LargeurLigneVerticale);
    return Cardinal(Groupe);
  }
  // An ungrouped column's title spans every title row, the creation row apart.
  const int DerniereTitre = FixedRows() - 1 - ((KrTOptions() & AvecCreation) ? 1 : 0);
  // A column with a group on any title row keeps separate cells on its other rows; otherwise its
  // tall title would cover the merged one.
  for (int R = 0; R <= DerniereTitre; ++R)
    if (GroupeTitre(R, ANomColonne) != 0) return 0;
  // With 3 fixed rows including creation, the last title row is 1: from row 0 the rectangle grows
  // down over row 1, from row 1 up over row 0, so both calls yield the same height.
  for (int R = ALigne - 1; R >= 0; --R) ARect.setTop(ARect.top() - RowHeights(R) - I.LargeurLigneHorizontale);
  for (int R = ALigne + 1; R <= DerniereTitre; ++R)
    ARect.setBottom(ARect.bottom() + RowHeights(R) + I.LargeurLigneHorizontale);
  return 0;
}

}  // namespace qv
