/*
 * Holds the state behind the one selection screen: a table of candidate lines, the filter settings
 * of each kind of list, and the results of the user's actions. PreparerSelection replaces the
 * table and has the registered provider fill it; SurSelection then decides whether validating is
 * allowed, and SurValider or SurDesactivation sets the modal result. Rows are ranks in the display
 * index, where the extracted lines form an unbroken head, so row lookups go through
 * NombreLignesExtraites. The sizing and text functions touch none of this state.
 */
#include "imports/timetable/Selection.h"

#include <algorithm>
#include <array>

namespace qv {

// The leading !EstExtrait key must stay first: NombreLignesExtraites bisects on it and is wrong as
// soon as extracted and other lines mix.
TXiSelection::TXiSelection() {
  FIndexAffichage = CreerIndex(true, {u"!EstExtrait", u"ValeurTriSelection", u"ChaineTri1", u"ChaineTri2",
                                      u"NumeroPointeur"});
  FIndexPointeur = CreerIndex(false, {u"NumeroPointeur"});
  FIndexValeurTri = CreerIndex(false, {u"ValeurTriSelection"});
  FIndexSelectionne = CreerIndex(false, {u"EstSelectionne"});
}

namespace {

// Subjects show the extracted filter but start with it off; teachers, groups and classes start
// with it on.
TOptionsSelection OptionsDeDepart(TypeGenreSelection AGenre) {
  TOptionsSelection O;
  switch (AGenre) {
    case SelectionMatieres:
      O.AvecFiltreExtrait = true;
      break;
    case SelectionProfesseurs:
    case SelectionGroupes:
    case SelectionClasses:
      O.AvecFiltreExtrait = true;
      O.FiltreExtrait = true;
      break;
    case SelectionCorrespondanceCahierTexte:
      O.AvecFiltreExtrait = true;
      O.AvecFiltreTousProfs = true;
      O.AvecFiltreToutesMatieres = true;
      break;
    default:
      break;
  }
  return O;
}

std::array<TOptionsSelection, cNombreGenresSelection>& Options() {
  static std::array<TOptionsSelection, cNombreGenresSelection> LOptions = [] {
    std::array<TOptionsSelection, cNombreGenresSelection> A;
    for (Integer I = 0; I < cNombreGenresSelection; ++I) A[I] = OptionsDeDepart(static_cast<TypeGenreSelection>(I));
    return A;
  }();
  return LOptions;
}

}  // namespace

TOptionsSelection& OptionsSelection(TypeGenreSelection AGenre) {
  // A kind past the last slot shares that slot, so 85 reads index 79.
  return Options()[std::min<Integer>(static_cast<Integer>(AGenre), cNombreGenresSelection - 1)];
}

void ReinitialiserOptionsSelection() {
  for (Integer I = 0; I < cNombreGenresSelection; ++I) Options()[I] = OptionsDeDepart(static_cast<TypeGenreSelection>(I));
}

TTailleSelection CalculerTailleSelection(const TMesuresSelection& M) {
  TTailleSelection T;
  const Integer Lignes = std::max<Integer>(M.NombreLignes, 0);
  const Integer Hauteur = std::max<Integer>(M.HauteurLigne, 0);
  // Room for at least eight rows: 3 lines of 17 pixels still take 136, while 10 take 170.
  const Integer C = (Lignes > 7 ? Lignes : 8) * Hauteur;
  const Integer D = (M.PanelVisible ? M.HauteurPanel + 2 : 0) + M.HauteurPanelBoutons +
                    (M.NouveauVisible ? M.HauteurNouveau + 2 : 0) + 2;
  const Integer E = C + D;
  const Integer DeuxTiersMoniteur = M.HauteurMoniteur * 2 / 3;
  const Integer BasMoniteur = M.HautMoniteur + M.HauteurMoniteur;
  Integer F;
  // Reached only when the wanted height exceeds two thirds of the monitor and runs past its
  // bottom. Monitor at 0, 900 high, screen top at 300, E = 700: 300 + 600 is not below 900, so F =
  // 900 - 300 - 10 = 590.
  if (M.AvecFenetrePrincipale && E > DeuxTiersMoniteur && M.HautEcran + E > BasMoniteur) {
    if (M.HautEcran + DeuxTiersMoniteur < BasMoniteur)
      F = DeuxTiersMoniteur;
    else if (M.HauteurMoniteur - M.HautEcran - 10 > 150)
      F = M.HauteurMoniteur - M.HautEcran - 10;
    else
      F = 330;
  } else {
    F = M.AvecFenetrePrincipale ? M.HauteurFenetrePrincipale * 2 / 3 : E;
  }
  T.HauteurMaximale = F;

  T.LargeursColonnes = M.LargeursColonnes;
  Integer Largeur = 0;
  for (Integer L : T.LargeursColonnes) Largeur += L;
  // The last column takes the whole shortfall: widths 60 and 80 become 60 and 140.
  if (Largeur < 200 && M.PremierFiltreOuListeVisible) {
    if (T.LargeursColonnes.empty()) T.LargeursColonnes.push_back(0);
    T.LargeursColonnes.back() += 200 - Largeur;
    Largeur = 200;
  }
  Largeur = std::max(Largeur, M.LargeurValider + M.LargeurAnnuler);
  T.LargeurClient = Largeur + 4;
  // With C = 170, D = 50 and F = 200, the list is cut to 150 and the client height is F; a shorter
  // list keeps its full height E.
  T.HauteurClient = C < F - D ? E : F;
  T.HauteurListe = std::min(C, F - D);
  return T;
}

TTextesFiltresSelection TextesFiltresSelection(TypeGenreSelection AGenre) {
  TTextesFiltresSelection T;
  switch (AGenre) {
    case SelectionClasses:
    case SelectionMatieres:
      T.Extrait = u"Uniquement les extraites";
      break;
    case SelectionCorrespondanceCahierTexte:
      T.Extrait = u"Toutes les classes";
      T.TousLesProfs = u"Tous les jours";
      T.ToutesLesMatieres = u"Toutes les matières";
      break;
    default:
      break;
  }
  return T;
}

void TSelection::Remplir() {
  // Set before the provider runs, which clears it on adding a line; ListeAbsente reads it
  // afterwards.
  ListeVide = true;
  const auto LRemplir = [this] {
    if (RemplirListeSelection) RemplirListeSelection(FGenre);
  };
  if (FGenre == SelectionSimple) return;
  if (AttenteRemplissage)
    AttenteRemplissage(LRemplir);
  else
    LRemplir();
}

void TSelection::PreparerSelection(TypeGenreSelection AGenre, bool AModale, bool AAvecNouveau, bool AAvecAucun) {
  // Destroys the former table, so a pointer taken earlier from Table(), or one of its indexes,
  // must not be kept across this call.
  FTable = std::make_unique<TXiSelection>();
  ListeVide = true;
  FModale = AModale;
  FGenre = AGenre;
  FAvecNouveau = AAvecNouveau;
  FAvecAucun = AAvecAucun;
  if (ChoisirRechercheSelection) ChoisirRechercheSelection(AGenre);
  Remplir();
  ValiderActif = false;
  ValiderParDefaut = false;
  // Must return to 0, since SurDesactivation records a cancel only over 0.
  ResultatModal = 0;
}

Integer TSelection::NombreLignesExtraites() const {
  // The extracted lines come first in the display order: the rank of the first other one, less 1.
  TIndexComparaison<TypeSelection>* I = FTable->FIndexAffichage;
  const Integer N = I->NombreArticles();
  Integer Bas = 0, Haut = N;  // the extracted lines are ranks 1..Bas
  while (Bas < Haut) {
    // Rounded up so that the loop ends: with Bas = 3 and Haut = 4 the middle is 4, whereas 3 would
    // leave Bas unchanged for ever.
    const Integer Milieu = (Bas + Haut + 1) / 2;
    TypeSelection L;
    FTable->LireArticle(I->NumeroDeRang(Milieu), L);
    if (L.EstExtrait)
      Bas = Milieu;
    else
      Haut = Milieu - 1;
  }
  return Bas;
}

Cardinal TSelection::LigneDeRang(Integer ARang) const {
  // The index also ranks the lines that are not extracted; those ranks are no rows and answer 0.
  if (ARang < 1 || ARang > NombreLignesExtraites()) return 0;
  return FTable->FIndexAffichage->NumeroDeRang(ARang);
}

Integer TSelection::RangDeLigne(Cardinal ALigne) const {
  const Integer R = ALigne == 0 ? 0 : FTable->FIndexAffichage->RangDeNumero(ALigne);
  return R <= NombreLignesExtraites() ? R : 0;
}

Integer TSelection::RangDePointeur(Cardinal APointeur) const {
  TypeSelection Cle;
  Cle.NumeroPointeur = APointeur;
  bool Existe = false;
  TIndexComparaison<TypeSelection>* I = FTable->FIndexPointeur;
  // Existe is not consulted: the walk starts at the item's place in the index and passes over
  // lines that are not shown.
  for (Integer R = I->RangDeCle(&Cle, 1, Existe); R <= I->NombreArticles(); ++R) {
    const Integer Rang = RangDeLigne(I->NumeroDeRang(R));
    if (Rang > 0) return Rang;
  }
  return 0;
}

bool TSelection::ListeAbsente(Integer AEnTables) const {
  if (NombreLignesExtraites() != 0) return false;
  switch (FGenre) {
    case SelectionMatieres:
    case SelectionProfesseurs:
    case SelectionGroupes:
    case SelectionClasses:
      // Lines added but all filtered out, from a table of 12 records, answer false, so the filter
      // can still be changed.
      return ListeVide || AEnTables <= 1;
    case SelectionCorrespondanceCahierTexte:
      return false;
    default:
      return true;
  }
}

std::vector<Integer> TSelection::SurSelection(const std::vector<Integer>& ARangs) {
  std::vector<Integer> Rangs;
  for (Integer R : ARangs)
    if (LigneDeRang(R) != 0) Rangs.push_back(R);
  // With no usable row, the current line and ValiderActif stay as they were.
  if (!Rangs.empty()) {
    TGestionCourant<TypeSelection>& C = FTable->Courant();
    C.Acceder(LigneDeRang(Rangs.front()));
    const auto Libre = [&](Integer R) {
      const TypeSelection L = FTable->Lire(LigneDeRang(R));
      return L.EstLibre || L.EstDispo;
    };
    const bool TousLibres = std::all_of(Rangs.begin(), Rangs.end(), Libre);
    // Several rows stand together only if each is free or available. Rows 2 (free) and 5 (neither)
    // come back as row 2 alone, with validation enabled by row 2.
    if (!TousLibres && Rangs.size() > 1) Rangs.resize(1);
    ValiderActif = TousLibres || Libre(Rangs.front()) || FGenre == SelectionCorrespondanceCahierTexte;
  }
  if (ValiderActif) ValiderParDefaut = true;
  return Rangs;
}

bool TSelection::SurRequeteModification() {
  if (ValiderActif) ResultatModal = cResultatSelectionOK;
  return ValiderActif;
}

bool TSelection::SurValider() {
  // A modal screen accepts without calling Validation.
  const bool Cache = FModale || !Validation || Validation();
  if (Cache) ResultatModal = cResultatSelectionOK;
  return Cache;
}

void TSelection::SurDesactivation(bool ACtrlEnfonce) {
  CtrlEnfonce = ACtrlEnfonce;
  if (ResultatModal == 0) ResultatModal = cResultatSelectionAnnuler;
}

Integer TSelection::SurParseur(StringView ATexte) const { return Recherche ? Recherche(ATexte) : -1; }

void TSelection::ChangerFiltre(Integer ABoite, bool AEtat) {
  // This is the member function, which hides the file's Options(); the settings it answers outlive
  // the table.
  TOptionsSelection& O = Options();
  if (ABoite == 0)
    O.FiltreExtrait = AEtat;
  else if (ABoite == 1)
    O.FiltreToutesMatieres = AEtat;
  else if (ABoite == 2)
    O.FiltreTousProfs = AEtat;
  else
    return;
  // The new state is stored before the refill, and an unknown box has returned earlier with the
  // table intact.
  FTable = std::make_unique<TXiSelection>();
  Remplir();
  ValiderActif = false;
  ValiderParDefaut = false;
}

TSelection& Selection() {
  static TSelection LSelection;
  return LSelection;
}

}  // namespace qv
