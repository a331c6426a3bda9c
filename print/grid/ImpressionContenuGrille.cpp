/*
 * Lays out the courses of one timetable grid and works out which columns, rows and time labels it
 * shows. The courses sit in an unsorted table reached through sorted lists of positions, so the
 * layout can write into the records while going through them in order. It groups overlapping
 * courses into blocks, collects their places and tranches, derives the useful rows and columns
 * from these and the options, then assigns lanes. The walk that follows turns the current course
 * into a cell measured in fractions of a column. The concrete grid must have filled the table
 * first.
 */
#include "print/grid/ImpressionContenuGrille.h"

#include <algorithm>
#include <tuple>

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionCoursImpInexistant)

namespace {

QV_RESOURCESTRING(SCoursImpInexistant, u"Cours inexistant dans la grille")

// Inserts the value at its place in a sorted array without duplicates.
void InsererTrie(std::vector<Cardinal>& ATableau, Cardinal AValeur) {
  // The lower bound is both the insertion point and the one spot where an equal value could be, so
  // a single search settles both questions.
  const auto I = std::lower_bound(ATableau.begin(), ATableau.end(), AValeur);
  if (I == ATableau.end() || *I != AValeur) ATableau.insert(I, AValeur);
}

bool ContientTrie(const std::vector<Cardinal>& ATableau, Cardinal AValeur) {
  return std::binary_search(ATableau.begin(), ATableau.end(), AValeur);
}

// The index found serves as a row or column number; -1 when the value is absent.
Integer IndiceTrie(const std::vector<Cardinal>& ATableau, Cardinal AValeur) {
  const auto I = std::lower_bound(ATableau.begin(), ATableau.end(), AValeur);
  return I != ATableau.end() && *I == AValeur ? Integer(I - ATableau.begin()) : -1;
}

// The same key sorts the table and detects duplicates in Ajouter, so two courses of one tranche
// and place are both accepted when their numbers differ.
auto CleTranchePlace(const TypeCoursImp& C) { return std::make_tuple(C.Tranche, C.Place, C.NumeroCours); }

bool Avant(TypeIndexCoursImp AIndex, const TypeCoursImp& A, const TypeCoursImp& B) {
  switch (AIndex) {
    case TriTranchePlace:
      return CleTranchePlace(A) < CleTranchePlace(B);
    case TriBlocRangs:
      return std::tie(A.IdBlocHoraire, A.Frequence, A.RangChrono, A.RangAlpha, A.Place, A.Duree) <
             std::tie(B.IdBlocHoraire, B.Frequence, B.RangChrono, B.RangAlpha, B.Place, B.Duree);
    case TriBlocCouloir:
      // The greater block number comes first, hence the reversed comparison; lanes still rise
      // within a block.
      if (A.IdBlocHoraire != B.IdBlocHoraire) return A.IdBlocHoraire > B.IdBlocHoraire;
      return A.NumeroCouloir < B.NumeroCouloir;
    case TriNumeroCours:
      return std::tie(A.NumeroCours, A.Place, A.Duree, A.Frequence, A.SeulCours, A.NombreCouloirs, A.NumeroCouloir,
                      A.IdLiaison) < std::tie(B.NumeroCours, B.Place, B.Duree, B.Frequence, B.SeulCours,
                                              B.NombreCouloirs, B.NumeroCouloir, B.IdLiaison);
  }
  return false;
}

bool SeRecoupent(const TypeIntervallePlaces& A, const TypeIntervallePlaces& B) {
  // Ends are exclusive, so courses that merely touch do not overlap: [2, 4) and [4, 6) are apart,
  // [2, 5) and [4, 6) are not.
  return A.Debut < B.Fin && B.Debut < A.Fin;
}

bool CouloirLibre(const TypeOccupationCouloir& ACouloir, const TypeIntervallePlaces& AIntervalle) {
  return std::none_of(ACouloir.Intervalles.begin(), ACouloir.Intervalles.end(),
                      [&](const TypeIntervallePlaces& I) { return SeRecoupent(I, AIntervalle); });
}

}  // namespace

// ---------------------------------------------------------------------------------------------

bool TXiCoursImp::Ajouter(const TypeCoursImp& ACours) {
  // A course of no place, or one beyond the places a grid holds, has no cell.
  if (ACours.Duree == 0 || ACours.Place >= Cardinal(NbPlacesMaxGrille) ||
      ACours.Duree > Cardinal(NbPlacesMaxGrille) - ACours.Place)
    return false;
  for (const TypeCoursImp& C : FArticles)
    if (CleTranchePlace(C) == CleTranchePlace(ACours)) return false;
  FArticles.push_back(ACours);
  // The saved order no longer covers the whole table, so adding a course ends any walk in
  // progress: none is current until a walk is started again.
  FOrdre.clear();
  FRang = -1;
  return true;
}

void TXiCoursImp::Vider() {
  FArticles.clear();
  FOrdre.clear();
  FRang = -1;
}

std::vector<Integer> TXiCoursImp::Ordre(TypeIndexCoursImp AIndex) const {
  // Positions are sorted rather than records, so the table itself never moves and a caller may
  // change the records while following the result.
  std::vector<Integer> R(FArticles.size());
  for (size_t I = 0; I < R.size(); ++I) R[I] = Integer(I);
  // Stable, so courses equal under the chosen keys keep the order in which they were added.
  std::stable_sort(R.begin(), R.end(),
                   [&](Integer A, Integer B) { return Avant(AIndex, FArticles[size_t(A)], FArticles[size_t(B)]); });
  return R;
}

void TXiCoursImp::InitialiserParcours(TypeIndexCoursImp AIndex) {
  FOrdre = Ordre(AIndex);
  FRang = -1;
}

bool TXiCoursImp::Premier(TypeIndexCoursImp AIndex) {
  InitialiserParcours(AIndex);
  return Suivant();
}

bool TXiCoursImp::Suivant() {
  // The rank goes from -1 to 0 on the first call and stops one past the last course, so further
  // calls keep answering false.
  if (FRang < Integer(FOrdre.size())) ++FRang;
  return EstPositionne();
}

TypeCoursImp& TXiCoursImp::Courant() {
  if (!EstPositionne()) throw EExceptionCoursImpInexistant(Texte(SCoursImpInexistant));
  return FArticles[size_t(FOrdre[size_t(FRang)])];
}

const TypeCoursImp& TXiCoursImp::Courant() const { return const_cast<TXiCoursImp*>(this)->Courant(); }

// ---------------------------------------------------------------------------------------------

void TCoordsUtilesGrille::Reinitialiser() {
  // The places per day and FAfficheTousHoraires stay as they are: they are settings of the grid,
  // not results of a layout.
  for (auto* T : {&FTranchesRemplies, &FPlacesRemplies, &FCoupuresDebut, &FCoupuresFin, &FTranchesUtiles, &FPlacesUtiles})
    T->clear();
  FTranchesUtilesBis.clear();
  FHoraireParcours = 0;
}

void TCoordsUtilesGrille::AjouterPlaces(Cardinal APlace, Cardinal ADuree) {
  if (ADuree == 0 || APlace >= Cardinal(NbPlacesMaxGrille)) return;
  // A course running past the last place a grid holds is cut there; the test above keeps the
  // subtraction from going below zero.
  ADuree = std::min(ADuree, Cardinal(NbPlacesMaxGrille) - APlace);
  InsererTrie(FCoupuresDebut, APlace);
  // An end is stored as the last place occupied: place 10 with a duration of 3 gives start 10, end
  // 12 and filled places 10, 11 and 12.
  InsererTrie(FCoupuresFin, APlace + ADuree - 1);
  for (Cardinal P = APlace; P < APlace + ADuree; ++P) InsererTrie(FPlacesRemplies, P);
}

void TCoordsUtilesGrille::AjouterTrancheRemplie(TypeTrancheImp ATranche) {
  InsererTrie(FTranchesRemplies, Cardinal(ATranche));
}

// Relies on the filled places and tranches already collected by DeterminerBlocs. It may add day
// limits to the starts and ends, which the time segments read later.
void TCoordsUtilesGrille::ConfigurerUtiles(const TOptionsImprimableGrille& AOptions) {
  const TRenduGrille& R = AOptions.FRenduGrille;
  // Tranches.
  FTranchesUtiles.clear();
  const std::vector<TypeTrancheImp> Tranches = GetTranchesGrille(AOptions);
  // Without any course the filter is dropped, so an empty grid still shows its columns.
  const bool FiltrerTranches = R.FSeulementTranchesUtiles && !FTranchesRemplies.empty();
  for (size_t I = 0; I < Tranches.size() && Integer(FTranchesUtiles.size()) < NbTranchesMaxGrille; ++I)
    if (!FiltrerTranches || ContientTrie(FTranchesRemplies, Cardinal(Tranches[I])))
      InsererTrie(FTranchesUtiles, Cardinal(Tranches[I]));
  // The same columns in the same order, back in the tranche type for TrancheUtile.
  FTranchesUtilesBis.assign(FTranchesUtiles.begin(), FTranchesUtiles.end());

  // Places.
  FPlacesUtiles.clear();
  const Integer PPJ = FPlacesParJour;
  // The range is checked in 64 bits before narrowing, so a day offset that is too large is dropped
  // instead of wrapping to a valid place.
  auto AjouterUtile = [&](Int64 APlace) {
    if (APlace >= 0 && APlace < Int64(NbPlacesMaxGrille)) InsererTrie(FPlacesUtiles, Cardinal(APlace));
  };
  auto JourUtile = [&](Int64 AJour) {
    return std::find(R.FJoursUtiles.begin(), R.FJoursUtiles.end(), AJour) != R.FJoursUtiles.end();
  };
  // Leaves the grid with no row at all, after its columns have been set.
  if (FPlacesRemplies.empty() && R.FSeulementHorairesUtiles && R.FIgnorerLegendesHorairesSiGrilleVide) return;
  if (R.FSeulementHorairesUtiles && !FPlacesRemplies.empty()) {
    if (PPJ > 0) {
      std::vector<Cardinal> Candidats;
      // Non-proportional rows keep just the places where something starts or ends. Courses on
      // places 10 to 13 and 16 to 17 give rows 10, 13 and 16.
      if (R.FNonProportionnel) {
        Candidats = FCoupuresDebut;
        // Every course end but the greatest one.
        for (size_t I = 0; I + 1 < FCoupuresFin.size(); ++I) InsererTrie(Candidats, FCoupuresFin[I]);
      } else {
        Candidats = FPlacesRemplies;
      }
      for (Cardinal P : Candidats) {
        // The hour limits apply within the day: with 20 places per day, place 47 is place 7 of day
        // 2, and both parts must pass.
        const Integer DansJour = Integer(P % Cardinal(PPJ));
        if (DansJour >= R.FHeureDebut && DansJour <= R.FHeureFin && JourUtile(P / Cardinal(PPJ))) AjouterUtile(P);
      }
    } else if (R.FHeureFin >= 0) {
      // Without encoded days the rows form one unbroken range, gaps between courses included:
      // courses on 5 to 8 and 12 to 14 with a last hour of 13 give rows 5 to 13.
      const Int64 Debut = std::max<Int64>(FPlacesRemplies.front(), R.FHeureDebut);
      const Int64 Fin = std::min<Int64>(FPlacesRemplies.back(), R.FHeureFin);
      for (Int64 P = Debut; P <= Fin; ++P) AjouterUtile(P);
    }
    return;
  }
  const Int64 Debut = std::max(R.FHeureDebut, 0);
  const Int64 Fin = std::min(R.FHeureFin, NbPlacesMaxGrille - 1);
  if (Fin < Debut) return;
  // A sorted copy without duplicates; the options keep their own list. With no useful day listed,
  // no row is added.
  std::vector<Integer> Jours = R.FJoursUtiles;
  std::sort(Jours.begin(), Jours.end());
  Jours.erase(std::unique(Jours.begin(), Jours.end()), Jours.end());
  for (Integer Jour : Jours) {
    if (Jour < 0) continue;
    // With 0 places per day each day has base 0, so the days add the same rows and InsererTrie
    // drops the repeats.
    const Int64 Base = Int64(Jour) * PPJ;
    if (Base + Debut >= NbPlacesMaxGrille) continue;
    for (Int64 P = Debut; P <= Fin; ++P) AjouterUtile(Base + P);
    if (PPJ > 0) {
      // The edges of a shown day count as a start and an end, so time segments break between days
      // even without courses. With 20 places per day and hours 2 to 9, day 1 gives rows 22 to 29,
      // start 22 and end 29.
      InsererTrie(FCoupuresDebut, Cardinal(Base + Debut));
      if (Base + Fin < NbPlacesMaxGrille) InsererTrie(FCoupuresFin, Cardinal(Base + Fin));
    }
  }
}

Integer TCoordsUtilesGrille::HorairePlace(Cardinal APlace) const { return IndiceTrie(FPlacesUtiles, APlace); }

Integer TCoordsUtilesGrille::IndiceTranche(TypeTrancheImp ATranche) const {
  return IndiceTrie(FTranchesUtiles, Cardinal(ATranche));
}

Integer TCoordsUtilesGrille::PlaceDansJour(Integer AHoraire) const {
  // PlaceHoraire throws on a row outside the useful places, so the caller must stay below
  // NbHoraires.
  const Cardinal P = PlaceHoraire(AHoraire);
  return Integer(FPlacesParJour > 0 ? P % Cardinal(FPlacesParJour) : P);
}

Integer TCoordsUtilesGrille::Jour(TypeTrancheImp ATranche, Integer AHoraire) const {
  if (FPlacesParJour > 0) return Integer(PlaceHoraire(AHoraire) / Cardinal(FPlacesParJour));
  // Without encoded days the tranche itself is taken as the day, a negative one as day 0.
  return std::max(ATranche, 0);
}

bool TCoordsUtilesGrille::EstDebutCours(Cardinal APlace) const { return ContientTrie(FCoupuresDebut, APlace); }
bool TCoordsUtilesGrille::EstFinCours(Cardinal APlace) const { return ContientTrie(FCoupuresFin, APlace); }

bool TCoordsUtilesGrille::DiscontinuiteHeures(Cardinal APlace) {
  const Integer H = HorairePlace(APlace);
  // The first row has no row before it and a place that is not shown gives -1; both count as a
  // break.
  if (H <= 0) return true;
  // Compares the start of this place with the end of the row shown just before it, which need not
  // be the preceding place when rows are left out. Equal labels mean that time runs on.
  return GetLibelleHoraire(false, Integer(APlace), true) != GetLibelleHoraire(true, Integer(PlaceHoraire(H - 1)), true);
}

bool TCoordsUtilesGrille::BesoinDifferencierHorairesDebutFin() {
  if (FPlacesParJour != 0) return true;
  for (Integer H = 0; H + 1 < NbHoraires(); ++H) {
    // An empty end label says nothing and is skipped; one end differing from the next row's start
    // is enough.
    const String Fin = GetLibelleHoraire(true, PlaceDansJour(H), false);
    if (!Fin.empty() && Fin != GetLibelleHoraire(false, PlaceDansJour(H + 1), false)) return true;
  }
  return false;
}

void TCoordsUtilesGrille::AjouterSegmentsHoraires(TypeSegmentsHoraires& ASegments) {
  const Integer N = NbHoraires();
  // Two ways to cut the rows: by the labels the grid prints, or by the starts and ends of courses.
  const bool ParLibelles = FPlacesParJour == 0 || FAfficheTousHoraires;
  auto Libelle = [&](bool AFin, Integer AHoraire, bool AForcer) {
    return GetLibelleHoraire(AFin, Integer(PlaceHoraire(AHoraire)), AForcer);
  };
  // The list may already hold segments; this index keeps them from being retagged and marks the
  // first one added here.
  const size_t Premier = ASegments.size();
  // The loop advances at its end by the whole segment, since one segment can cover several rows.
  for (FHoraireParcours = 0; FHoraireParcours < N;) {
    TypeSegmentHoraire S;
    Integer H = FHoraireParcours;
    S.HoraireDebut = H;
    if (ParLibelles) {
      // The very first start and the very last end are forced, so the column is labelled at both
      // ends. Between them, rows merge while no label falls on their border: if among rows 0 to 3
      // only row 2 has a start label, the segments are 0 to 1 and 2 to 3.
      S.TexteHoraireDebut = Libelle(false, H, H == 0);
      while (H + 1 < N && Libelle(true, H, false).empty() && Libelle(false, H + 1, false).empty()) ++H;
      S.TexteHoraireFin = Libelle(true, H, H == N - 1);
    } else {
      // A segment that begins in a gap between courses gets no start text; it runs up to the next
      // course end or to the row before the next course start.
      if (EstDebutCours(PlaceHoraire(H))) S.TexteHoraireDebut = Libelle(false, H, true);
      while (H + 1 < N && !EstFinCours(PlaceHoraire(H)) && !EstDebutCours(PlaceHoraire(H + 1))) ++H;
      if (EstFinCours(PlaceHoraire(H))) S.TexteHoraireFin = Libelle(true, H, true);
      // When the next segment starts with the same label, the end text is dropped so that the time
      // is not written twice at one border.
      if (H + 1 < N && EstDebutCours(PlaceHoraire(H + 1)) && Libelle(false, H + 1, true) == S.TexteHoraireFin)
        S.TexteHoraireFin.clear();
    }
    S.HoraireFin = H;
    S.TypeSegments = {ASegments.size() == Premier ? tscuPremier : tscuIntermediaire};
    ASegments.push_back(std::move(S));
    FHoraireParcours = H + 1;
  }
  // The last segment added loses the intermediate mark; a lone segment ends up both first and
  // last.
  if (ASegments.size() > Premier) {
    TypeSegmentsCoordsUtiles& Dernier = ASegments.back().TypeSegments;
    Dernier.Exclure(tscuIntermediaire);
    Dernier.Inclure(tscuDernier);
  }
}

// ---------------------------------------------------------------------------------------------

TCoursDansGrille::TCoursDansGrille(std::unique_ptr<TCoordsUtilesGrille> ACoordsUtiles)
    : FCoordsUtiles(std::move(ACoordsUtiles)) {}

// The order matters: blocks collect the filled places that the useful rows come from, lanes need
// the block numbers, and times inside courses need the useful rows.
void TCoursDansGrille::PositionnerCoursDansGrille(const TOptionsImprimableGrille& AOptions) {
  DeterminerBlocs();
  FCoordsUtiles->ConfigurerUtiles(AOptions);
  DeterminerCouloirs();
  DeterminerHorairesDansCours(AOptions);
  InitialiserParcours();
}

// A block is a chain of overlapping courses in one tranche. In order of place, a course joins
// while it starts before the furthest end so far: with [0, 3), [2, 5) and [5, 6), the first two
// form block 1 and the third block 2.
void TCoursDansGrille::DeterminerBlocs() {
  FCoordsUtiles->Reinitialiser();
  // Tells the first course apart, since tranche 0 is a legitimate key.
  bool AvecTranche = false;
  TypeTrancheImp Tranche = 0;
  Cardinal FinBloc = 0, Bloc = 0;
  for (Integer Pos : FTableCoursImp.Ordre(TriTranchePlace)) {
    TypeCoursImp& C = FTableCoursImp.Article(Pos);
    const Cardinal Fin = C.Place + C.Duree;
    if (AvecTranche && C.Tranche == Tranche && C.Place < FinBloc) {
      // An earlier course may last longer than this one, so the end of the block never moves back.
      FinBloc = std::max(FinBloc, Fin);
    } else {
      ++Bloc;
      AvecTranche = true;
      Tranche = C.Tranche;
      FCoordsUtiles->AjouterTrancheRemplie(Tranche);
      FinBloc = Fin;
    }
    FCoordsUtiles->AjouterPlaces(C.Place, C.Duree);
    C.IdBlocHoraire = Bloc;
  }
}

// Within a block each unplaced course takes the lowest lane free over its places, or opens a new
// one. With A on [0, 4), B on [0, 2) and C on [2, 4) in rank order, A gets lane 1, B lane 2, and C
// lane 2 after B.
void TCoursDansGrille::DeterminerCouloirs() {
  const std::vector<Integer> Ordre = FTableCoursImp.Ordre(TriBlocRangs);
  for (size_t Debut = 0; Debut < Ordre.size();) {
    // The courses of one block follow each other in this order.
    const Cardinal Bloc = FTableCoursImp.Article(Ordre[Debut]).IdBlocHoraire;
    size_t Fin = Debut;
    while (Fin < Ordre.size() && FTableCoursImp.Article(Ordre[Fin]).IdBlocHoraire == Bloc) ++Fin;
    TypeOccupationCouloirs Occ;
    auto Intervalle = [](const TypeCoursImp& C) { return TypeIntervallePlaces{C.Place, C.Place + C.Duree}; };
    auto Entrer = [&](TypeCoursImp& C, Cardinal ACouloir) {
      // Lanes are numbered from 1 and stored from 0, and the lane must already exist.
      TypeOccupationCouloir& L = Occ.OccCouloirs[ACouloir - 1];
      L.Intervalles.push_back(Intervalle(C));
      ++L.NbCours;
      C.NumeroCouloir = ACouloir;
    };
    TypeCoursImp& Premier = FTableCoursImp.Article(Ordre[Debut]);
    // Enough for a block of one course; larger blocks overwrite these values once their lane count
    // is known.
    Premier.NombreCouloirs = 1;
    Premier.SeulCours = true;
    for (size_t I = Debut; I < Fin; ++I) {
      TypeCoursImp& C = FTableCoursImp.Article(Ordre[I]);
      // A lane already given, by the source or through a link, is kept.
      if (C.NumeroCouloir == 0) {
        Cardinal Couloir = 0;
        for (Integer L = 0; L < Occ.NbCouloirs && Couloir == 0; ++L)
          if (CouloirLibre(Occ.OccCouloirs[size_t(L)], Intervalle(C))) Couloir = Cardinal(L + 1);
        if (Couloir == 0) {
          Occ.OccCouloirs.emplace_back();
          Couloir = Cardinal(++Occ.NbCouloirs);
        }
        Entrer(C, Couloir);
      }
      // A lane preset by the source outside the occupation takes no linked course.
      if (C.IdLiaison != 0 && C.NumeroCouloir <= Cardinal(Occ.NbCouloirs)) {
        // Linked courses are drawn into this lane ahead of their own turn. One that does not fit
        // keeps lane 0 and is placed normally when the loop reaches it.
        for (size_t J = Debut; J < Fin; ++J) {
          TypeCoursImp& Lie = FTableCoursImp.Article(Ordre[J]);
          if (J == I || Lie.IdLiaison != C.IdLiaison || Lie.NumeroCouloir != 0) continue;
          if (CouloirLibre(Occ.OccCouloirs[C.NumeroCouloir - 1], Intervalle(Lie))) Entrer(Lie, C.NumeroCouloir);
        }
      }
    }
    // The lane count is known only after the whole block is placed; sharing it gives the courses
    // of the block equal widths.
    if (Fin - Debut >= 2) {
      for (size_t I = Debut; I < Fin; ++I) {
        TypeCoursImp& C = FTableCoursImp.Article(Ordre[I]);
        C.NombreCouloirs = Cardinal(Occ.NbCouloirs);
        C.SeulCours = false;
      }
    }
    Debut = Fin;
  }
}

void TCoursDansGrille::DeterminerHorairesDansCours(const TOptionsImprimableGrille& AOptions) {
  if (AOptions.FHorairesAffiches != impHorairesDansCours || FTableCoursImp.EstVide()) return;
  const std::vector<Cardinal>& Places = FCoordsUtiles->PlacesUtiles();
  const Integer PPJ = FCoordsUtiles->PlacesParJour();
  std::vector<Cardinal> Debuts, Fins;
  // Collects the first and last shown place of each day. With 20 places per day and rows 2 to 9
  // and 22 to 29, the starts are 2 and 22 and the ends 9 and 29. The rows are sorted, so comparing
  // neighbours finds each change of day.
  for (size_t I = 0; I < Places.size(); ++I) {
    if (I == 0) {
      InsererTrie(Debuts, Places[I]);
    } else if (PPJ > 0 && Places[I] / Cardinal(PPJ) != Places[I - 1] / Cardinal(PPJ)) {
      InsererTrie(Debuts, Places[I]);
      InsererTrie(Fins, Places[I - 1]);
    }
  }
  if (!Places.empty()) InsererTrie(Fins, Places.back());
  for (Integer Pos : FTableCoursImp.Ordre(TriBlocCouloir)) {
    TypeCoursImp& C = FTableCoursImp.Article(Pos);
    // A course starting or ending on such an edge needs no label of its own there; others do. With
    // the rows above, a course on 5 to 9 gets a start label but no end label.
    C.HabillerHoraireDebut = !ContientTrie(Debuts, C.Place);
    // Asks about the place just after the course, unlike the end test below, which uses its last
    // place.
    C.DeporterHoraireFin = FCoordsUtiles->DiscontinuiteHeures(C.Place + C.Duree);
    C.HabillerHoraireFin = !ContientTrie(Fins, C.Place + C.Duree - 1);
  }
}

bool TCoursDansGrille::CoursSuivant() { return FTableCoursImp.Suivant(); }

// These three readers answer 0 when no course is current, where CoursCourant would throw.
Cardinal TCoursDansGrille::NumeroCoursCourant() const {
  return FTableCoursImp.EstPositionne() ? FTableCoursImp.Courant().NumeroCours : 0;
}
TypeTrancheImp TCoursDansGrille::TrancheCoursCourant() const {
  return FTableCoursImp.EstPositionne() ? FTableCoursImp.Courant().Tranche : 0;
}
Cardinal TCoursDansGrille::DureeCoursCourant() const {
  return FTableCoursImp.EstPositionne() ? FTableCoursImp.Courant().Duree : 0;
}

// Frequency and lane play no part: a following course in another lane of the same tranche counts
// too.
bool TCoursDansGrille::EstUnCoursSansCoursSuivant() const {
  const TypeCoursImp& C = FTableCoursImp.Courant();
  for (Integer Pos = 0; Pos < FTableCoursImp.Count(); ++Pos) {
    const TypeCoursImp& A = FTableCoursImp.Article(Pos);
    if (A.Tranche == C.Tranche && A.Place == C.Place + C.Duree) return false;
  }
  return true;
}

TypeCelluleCours TCoursDansGrille::CalculerCellulesCoursCourant(const TOptionsImprimableGrille& AOptions) {
  const TypeCoursImp& C = FTableCoursImp.Courant();
  TypeCelluleCours Cellule;
  Cellule.IndexHoraire = FCoordsUtiles->HorairePlace(C.Place);
  Cellule.IndexTranche = FCoordsUtiles->IndiceTranche(C.Tranche);
  Cellule.Duree = Integer(C.Duree);
  // The lower bound of 1 avoids dividing by zero for a course that has not been laid out.
  Cellule.TailleSegmentTranche = 1.0 / std::max<Cardinal>(C.NombreCouloirs, 1);
  Cardinal Couloir = std::max<Cardinal>(C.NumeroCouloir, 1);
  // A lone fortnightly course takes half the column: frequency 1 covers 0 to 0.5, frequency 2
  // covers 0.5 to 1.
  if (C.SeulCours && C.Frequence > 0) {
    Cellule.TailleSegmentTranche /= 2;
    if (C.Frequence == 2) Couloir = 2;
  }
  // Called before the start is computed, so a width changed by the concrete grid shifts the lane
  // accordingly; a start set there is overwritten. Lane 2 of 4 starts at 0.25.
  FusionnerCours(AOptions, Cellule);
  Cellule.DebutSegmentTranche = (Couloir - 1) * Cellule.TailleSegmentTranche;
  return Cellule;
}

void TCoursDansGrille::HabillageHorairesCoursCourant(String& ADebut, String& AFin, bool& ADeporterFin,
                                                     bool AForceDebut) {
  const TypeCoursImp& C = FTableCoursImp.Courant();
  ADeporterFin = C.DeporterHoraireFin;
  ADebut = AForceDebut || C.HabillerHoraireDebut ? FCoordsUtiles->GetLibelleHoraire(false, Integer(C.Place), true)
                                                 : String();
  // The end label belongs to the last place occupied, hence the -1.
  AFin = C.HabillerHoraireFin ? FCoordsUtiles->GetLibelleHoraire(true, Integer(C.Place + C.Duree - 1), true) : String();
}

void TCoursDansGrille::PreparerFondCoursCourant(ICanevasImpression& ACanvas, const TRectImp& ARect,
                                                const TOptionsImprimableGrille& AOptionsGrille) {
  // The colours used when the concrete grid leaves these variables unchanged.
  TColor Fond = clBlanc, Font = clNoir;
  CouleursCoursCourant(AOptionsGrille, Fond, Font);
  // The background goes first, since painting it after the frame would cover the lines.
  TDessinImp::PeindreRect(ACanvas, ARect, Fond);
  TDessinImp::EncadrerRect(ACanvas, ARect, TraitCellule(impTraitCadre));
  ACanvas.Police().Couleur = Font;
}

// ---------------------------------------------------------------------------------------------

TMatriceDisponibilites::TMatriceDisponibilites(Integer ANbTranche, Integer ANbHoraire)
    : FNombreHoraire(std::clamp(ANbHoraire, 0, NbPlacesMaxGrille)),
      FNombreTranche(std::clamp(ANbTranche, 0, NbTranchesMaxGrille)) {
  FMatrice.resize(size_t(FNombreTranche));
  // The cells stay null here, until Remplir or GetDispos creates their objects.
  for (auto& Colonne : FMatrice) Colonne.resize(size_t(FNombreHoraire));
}

// Replaces and destroys objects already in the cells, so pointers obtained earlier from GetDispos
// do not survive a call.
void TMatriceDisponibilites::Remplir() {
  for (auto& Colonne : FMatrice)
    for (auto& Cellule : Colonne) Cellule = CreerDispos();
}

// The matrix keeps ownership of the object returned; callers must check for null when the indices
// may fall outside.
TDisposImp* TMatriceDisponibilites::GetDispos(Integer ANumTranche, Integer ANumHoraire) {
  if (ANumTranche < 0 || ANumTranche >= FNombreTranche || ANumHoraire < 0 || ANumHoraire >= FNombreHoraire)
    return nullptr;
  auto& Cellule = FMatrice[size_t(ANumTranche)][size_t(ANumHoraire)];
  if (!Cellule) Cellule = CreerDispos();
  return Cellule.get();
}

// ---------------------------------------------------------------------------------------------

std::vector<String> TSourcesGrilles::TextesTranche(TypeTrancheImp ATranche, bool ANomLong,
                                                   const TOptionsImprimableGrille& AOptions, bool) {
  return {TexteTranche(ATranche, ANomLong, AOptions)};
}

TFontStyles TSourcesGrilles::StyleTexteTranche(TypeTrancheImp, const TOptionsImprimableGrille& AOptions) {
  return AOptions.FStylePoliceLegendes;
}

bool TSourcesGrilles::GrilleCouranteEstVide(const TOptionsImprimableGrille& AOptions) {
  std::unique_ptr<TCoursDansGrille> Cours = CreerCoursDansGrilleCourante(AOptions);
  // No courses object at all also counts as an empty grid.
  if (!Cours) return true;
  // One course is enough to answer, and neither blocks nor lanes are computed; the object is
  // discarded on return.
  Cours->InitialiserCours(AOptions, true);
  return Cours->EstVide();
}

}  // namespace qv
