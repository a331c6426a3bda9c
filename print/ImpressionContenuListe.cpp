/*
 * Keeps the column widths of a printable list and walks the list by rows and by slices of columns
 * that fit the visible width. Columns are added first, then stretched if wanted; the slice logic
 * reads their widths at each step, so a width changed during a traversal moves the slice borders.
 * Two indices, the slice's first column and the current row, hold the position in a list. A run
 * over several lists goes on to the next once the current one is exhausted, and the page numbers
 * noted in each list lead from a page back to its list.
 */
#include "print/ImpressionContenuListe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/base/Format.h"

namespace qv {

namespace {
// A width brought back within the range of Integer.
Integer EnLargeur(long long AValeur) {
  // Saturates instead of wrapping: a sum above the largest Integer becomes that largest value.
  return Integer(std::clamp<long long>(AValeur, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()));
}
}  // namespace

// ---- TColonnesImprimableListe

Integer TColonnesImprimableListe::PositionColonne(Integer ANum) const {
  // Widths 100, 50 and 70 give 0, 100, 150 and 220 for positions 0 to 3; a larger position still
  // gives 220, which is how LargeurDesColonnes gets the total.
  if (ANum <= 0) return 0;
  const Integer N = std::min(ANum, GetNbColonnes());
  long long S = 0;
  for (Integer I = 0; I < N; ++I) S += FColonnes[size_t(I)]->Largeur;
  return EnLargeur(S);
}

Integer TColonnesImprimableListe::LargeurColonne(Integer ANum) const {
  return ANum >= 0 && ANum < GetNbColonnes() ? FColonnes[size_t(ANum)]->Largeur : 0;
}

Integer TColonnesImprimableListe::LargeurDesColonnes() const { return PositionColonne(GetNbColonnes()); }

Integer TColonnesImprimableListe::LargeurEnPixels(double ALargeur) const {
  TConvertisseurUnitesImp* C = ConvertisseurUnitesCourant();
  // The width is divided by 100 to get centimetres, so 250 stands for 2.5 cm.
  if (C) return C->CentimetresEnPixelsX(ALargeur / 100.0);
  // With no current converter, a default one made for this call does the conversion.
  return TConvertisseurUnitesImp().CentimetresEnPixelsX(ALargeur / 100.0);
}

void TColonnesImprimableListe::SupprimerColonnes() { FColonnes.clear(); }

TColonne& TColonnesImprimableListe::AjouterColonne() {
  FColonnes.push_back(CreerColonne());
  // Each column is its own heap object, so this reference stays good when later insertions move
  // the vector's pointers; it ends with SupprimerColonnes.
  return *FColonnes.back();
}

TColonne& TColonnesImprimableListe::InsererColonne(Integer APosition) {
  // A position outside the list is brought to the nearest end: with 3 columns, 7 inserts at 3 and
  // -2 at 0.
  const Integer P = std::clamp<Integer>(APosition, 0, GetNbColonnes());
  auto It = FColonnes.insert(FColonnes.begin() + P, CreerColonne());
  return **It;
}

TColonne& TColonnesImprimableListe::AjouterColonne(Integer AIdentifiant, Integer ALargeurPixel,
                                                   TypeOptionsColonne AOptionsColonne) {
  // With 500 visible and 420 already taken, a column of 120 is cut to 80; once nothing remains it
  // is still added, with width 0.
  Integer Largeur = ALargeurPixel;
  if (!AOptionsColonne.Contient(impHorsCadreAutorise))
    Largeur = std::min(Largeur, std::max<Integer>(0, FLargeurVisible - LargeurDesColonnes()));
  TColonne& C = AjouterColonne();
  C.Identifiant = AIdentifiant;
  C.Largeur = Largeur;
  C.OptionsColonne = AOptionsColonne;
  return C;
}

TColonne& TColonnesImprimableListe::AjouterColonneMM(Integer AIdentifiant, double ALargeurMM,
                                                     TypeOptionsColonne AOptionsColonne) {
  return AjouterColonne(AIdentifiant, LargeurEnPixels(ALargeurMM), AOptionsColonne);
}

Integer TColonnesImprimableListe::GetNumColonneParIdent(Integer AIdent) const {
  // When two columns share an identifier, the first one in print order is found.
  for (Integer I = 0; I < GetNbColonnes(); ++I)
    if (FColonnes[size_t(I)]->Identifiant == AIdent) return I;
  return -1;
}

TColonne* TColonnesImprimableListe::GetColonneParNum(Integer ANum) const {
  return ANum >= 0 && ANum < GetNbColonnes() ? FColonnes[size_t(ANum)].get() : nullptr;
}

TColonne* TColonnesImprimableListe::GetColonneParIdent(Integer AIdent) const {
  // An unknown identifier gives -1, which GetColonneParNum turns into a null pointer, so the
  // caller has to test the result.
  return GetColonneParNum(GetNumColonneParIdent(AIdent));
}

std::vector<Integer> TColonnesImprimableListe::GetListeIdentifiants() const {
  std::vector<Integer> R;
  for (const auto& C : FColonnes) R.push_back(C->Identifiant);
  return R;
}

bool TColonnesImprimableListe::AdapterColonnesSurLargeur() {
  // Sums in 64 bits: the widths come from the list's own declaration but a weight may be large.
  long long S = 0, T = 0;
  // The last adaptive column, kept aside to absorb the rounding differences.
  Integer Derniere = -1;
  for (Integer I = 0; I < GetNbColonnes(); ++I) {
    const TColonne& C = *FColonnes[size_t(I)];
    if (C.OptionsColonne.Contient(impLargeurAdaptative)) {
      S += C.Largeur;
      Derniere = I;
    } else {
      T += C.Largeur;
    }
  }
  // Without any weight there is nothing to divide by; the widths are left untouched.
  if (S <= 0) return false;
  // Fixed widths of 400 in 1000 visible leave 600, which weights 1 and 2 share as 200 and 400.
  // Both sums are complete before any width is overwritten.
  const long long Reste = std::llabs(FLargeurVisible - T);
  for (auto& C : FColonnes)
    if (C->OptionsColonne.Contient(impLargeurAdaptative))
      C->Largeur = EnLargeur(std::llround(double(C->Largeur) * double(Reste) / double(S)));
  // The last adaptive column takes what the others leave: three weights of 1 over 1000 round to
  // 333 each, and the last becomes 334. When its index is 0 it is the sole adaptive column and
  // already received the whole remainder.
  if (Derniere > 0) {
    long long Autres = 0;
    for (Integer I = 0; I < GetNbColonnes(); ++I)
      if (I != Derniere) Autres += FColonnes[size_t(I)]->Largeur;
    FColonnes[size_t(Derniere)]->Largeur = EnLargeur(std::llabs(FLargeurVisible - Autres));
  }
  return true;
}

namespace {
String CleGroupe(Cardinal ARow, Integer AIdentifiant) {
  // Row 0 and identifier 12 give "0##12". Writing and lookup both build the key here, so they must
  // keep sharing this function.
  return Format(u"%d##%d", {Integer(ARow), AIdentifiant});
}
}  // namespace

void TColonnesImprimableListe::AjouterColonneDansGroupeColonnes(Integer AIdentifiant, Cardinal AIDSurColonne,
                                                                Cardinal ARow) {
  // The map exists only once a group is defined; its absence means no groups. Defining the same
  // row and column again replaces the group.
  if (!FDefinitionGroupeColonnes) FDefinitionGroupeColonnes = std::make_unique<std::map<String, Cardinal>>();
  (*FDefinitionGroupeColonnes)[CleGroupe(ARow, AIdentifiant)] = AIDSurColonne;
}

// AGroupe is written only when the answer is true.
bool TColonnesImprimableListe::GroupeDe(Integer ANumColonne, Cardinal ARow, Cardinal& AGroupe) const {
  const TColonne* C = GetColonneParNum(ANumColonne);
  if (!C || !FDefinitionGroupeColonnes) return false;
  auto It = FDefinitionGroupeColonnes->find(CleGroupe(ARow, C->Identifiant));
  if (It == FDefinitionGroupeColonnes->end()) return false;
  AGroupe = It->second;
  return true;
}

Cardinal TColonnesImprimableListe::CalculerTitreColonnes(const TBlocImpression& ABloc, Integer AIdentifiant,
                                                         Cardinal ARow, Cardinal ANombreLignes,
                                                         TRectImp& ARect) const {
  // Take columns 10, 11, 12 and a title of 2 rows where row 0 puts 11 and 12 in group 5. Column 11
  // in row 0 gets a cell over both columns and the answer 5; column 10, in no group, gets a cell
  // two rows high.
  const Integer N = GetNumColonneParIdent(AIdentifiant);
  Integer Col1 = N, Col2 = N, Lig1 = Integer(ARow), Lig2 = Integer(ARow);
  Cardinal Resultat = 0;
  if (FDefinitionGroupeColonnes && N >= 0) {
    Cardinal G = 0;
    if (GroupeDe(N, ARow, G)) {
      // The cell widens to adjacent columns of the same group, left then right, and stops at the
      // first that differs; members of a group that are not side by side get separate cells.
      Resultat = G;
      Cardinal Autre = 0;
      while (Col1 > 0 && GroupeDe(Col1 - 1, ARow, Autre) && Autre == G) --Col1;
      while (Col2 + 1 < GetNbColonnes() && GroupeDe(Col2 + 1, ARow, Autre) && Autre == G) ++Col2;
    } else {
      // Outside a group in this row, the column may be grouped in another one. It then keeps a
      // single cell here, since a full-height cell would cover the group's title.
      bool DansUnGroupe = false;
      for (Cardinal R = 0; R < ANombreLignes && !DansUnGroupe; ++R) DansUnGroupe = GroupeDe(N, R, G);
      if (!DansUnGroupe && ANombreLignes > 0) {
        Lig1 = 0;
        Lig2 = Integer(ANombreLignes) - 1;
      }
    }
  }
  ARect = ABloc.GetCellulesParRange(Lig1, Col1, Lig2, Col2);
  return Resultat;
}

// ---- TListe

TListe::TListe(std::unique_ptr<TColonnesImprimableListe> AColonnesImprimable) : FColonnes(std::move(AColonnesImprimable)) {
  // A null argument becomes an empty column set, so the other methods use FColonnes without a
  // test.
  if (!FColonnes) FColonnes = std::make_unique<TColonnesImprimableListe>();
  FPages.Initialiser();
  TListe::Vider();
}

void TListe::Vider() {
  FIndiceParcoursHorizontal = 0;
  FIndiceParcoursVertical = 0;
  FPages.Initialiser();
}

bool TListe::EstEpuiseVertical() const {
  // The foot counts as one more row: with 10 rows, index 10 is the foot and the list is exhausted
  // at 11.
  return FIndiceParcoursVertical >= NombreElementsVertical + (AvecPiedDeListe ? 1 : 0);
}

bool TListe::EstEpuiseHorizontal() const {
  if (!PositionnementBloc.Contient(impActionSautHorizontalAvantSautVertical) &&
      !PositionnementBloc.Contient(impActionSautVerticalAvantSautHorizontal))
    return true;
  // True as soon as the current slice reaches the last column, while that slice is still being
  // printed; the vertical test turns true only past the last row.
  return FIndiceParcoursHorizontal + NombreColonnesTranche() >= FColonnes->GetNbColonnes();
}

bool TListe::EstDernierVertical(bool AAvecPiedDeListe) const {
  return FIndiceParcoursVertical + 1 >= NombreElementsVertical + ((AAvecPiedDeListe && AvecPiedDeListe) ? 1 : 0);
}

Integer TListe::NombreColonnesTranche() const {
  const Integer Nb = FColonnes->GetNbColonnes();
  const Integer Visible = FColonnes->LargeurVisible();
  Integer N = 0;
  long long Cumul = 0;
  // A column that starts inside the visible width belongs to the slice even if it ends outside:
  // three columns of 300 in 500 visible make a slice of 2.
  for (Integer I = std::max<Integer>(0, FIndiceParcoursHorizontal); I < Nb && Cumul < Visible; ++I) {
    Cumul += FColonnes->LargeurColonne(I);
    ++N;
  }
  // A slice always moves on by one column at least, so that a traversal ends.
  return std::max<Integer>(N, 1);
}

void TListe::AvancerHorizontal() { FIndiceParcoursHorizontal += NombreColonnesTranche(); }

void TListe::Avancer() {
  // Across the slices of a row, then the next row from the first slice; or down the rows of a
  // slice, then the next slice from the first row. The last step leaves both exhausted.
  if (PositionnementBloc.Contient(impActionSautHorizontalAvantSautVertical)) {
    if (EstEpuiseHorizontal()) {
      if (EstEpuiseVertical()) return;
      AvancerVertical();
      // After the last row the slice is not reset; going back to column 0 could make EstEpuise
      // false again and restart the traversal.
      if (!EstEpuiseVertical()) InitialiserParcoursHorizontal(0);
    } else {
      AvancerHorizontal();
    }
  } else if (PositionnementBloc.Contient(impActionSautVerticalAvantSautHorizontal)) {
    // Changing slice takes a call of its own: the call that passes the last row leaves the slice
    // as it was.
    if (EstEpuiseVertical()) {
      if (!EstEpuiseHorizontal()) {
        InitialiserParcoursVertical(0);
        AvancerHorizontal();
      }
    } else {
      AvancerVertical();
    }
  } else {
    AvancerVertical();
  }
}

std::vector<Integer> TListe::GetIndicesColonnes() const {
  std::vector<Integer> R;
  const Integer Premiere = std::max<Integer>(0, FIndiceParcoursHorizontal);
  const Integer N = NombreColonnesTranche();
  // The second bound is needed because a slice counts at least one column even when its start is
  // past the last one.
  for (Integer I = Premiere; I < Premiere + N && I < FColonnes->GetNbColonnes(); ++I) R.push_back(I);
  return R;
}

TRectImp TListe::GetColonneDeLigne(const TBlocImpression& ABloc, Integer ANumCol, Integer ANumLigne,
                                   Integer ANbLignes) const {
  TRectImp R = ABloc.GetCellulesParNombre(ANumLigne, ANumCol, ANbLignes, 1);
  // Cells are laid out as if all columns stood side by side; with a slice starting at 600, a cell
  // from 700 to 900 comes to 100 to 300.
  const Integer Decalage = FColonnes->PositionColonne(FIndiceParcoursHorizontal);
  R.Left -= Decalage;
  R.Right -= Decalage;
  R.Right = std::min(R.Right, ABloc.Rect().Right);
  return R;
}

// ---- TSourcesListes

void TSourcesListes::Avancer() {
  TListe* L = GetListeCourante();
  // The current list is null before InitialiserParcours and after the last list, and then nothing
  // moves.
  if (L && L->EstEpuise()) AvancerListe();
}

Integer TSourcesListes::AjouterListe(std::unique_ptr<TListe> AListe, bool ASupprimerListeEpuise) {
  if (!AListe) return -1;
  // A refused list is destroyed on return, since this function owns it.
  if (ASupprimerListeEpuise && AListe->EstEpuise()) return -1;
  FListes.push_back(std::move(AListe));
  return Count() - 1;
}

void TSourcesListes::AjouterNumeroPageDansListeCourante(Integer ANumeroPage) {
  if (TListe* L = GetListeCourante()) L->Pages().Ajouter(ANumeroPage);
}

TListe* TSourcesListes::PremiereListePageNumero(Integer ANumeroPage) const {
  // Several lists may share a page; the one added first is answered.
  for (const auto& L : FListes)
    if (L->Pages().Contient(ANumeroPage)) return L.get();
  return nullptr;
}

bool TSourcesListes::ListeCouranteEstNouveauDocument() const {
  // The first list always opens a document, and this test also protects the access to the previous
  // list below. Later lists open one when they declare themselves different from their
  // predecessor.
  if (FIndiceParcours <= 0) return true;
  if (FIndiceParcours >= Count()) return false;
  return !FListes[size_t(FIndiceParcours)]->ListeDeDocumentIdentique(*FListes[size_t(FIndiceParcours) - 1]);
}

}  // namespace qv
