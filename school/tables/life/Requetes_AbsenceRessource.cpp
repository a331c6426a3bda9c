/*
 * Finds the absences of a resource (a class, part of a class, teacher and so on) and relates
 * teachers' absences to the class outings they accompany. EstAbsenceDAccompagnement holds the rule
 * for a pair of absences; AccompagneUniquement, the list of absences to delete and the search for
 * links without an absence all build on it. The link between a teacher and a class absence is a
 * separate record, so a link can exist without the teacher's absence. The remaining methods move
 * places onto worked days and test whether two absences are continuous.
 */
#include "school/tables/life/Requetes_AbsenceRessource.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/timetable/Requetes_Ressource.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/life/TableDor_RelationAbsenceRessourceProf.h"

namespace qv {

namespace {

// Division rounded down, for B above 0, where the language's own would round towards zero. Place
// -3 with 10 places a day gives day -1, so that day's first place is -10 and not 0.
Int64 DivisionEntiere(Int64 A, Int64 B) { return A >= 0 ? A / B : -((-A + B - 1) / B); }

}  // namespace

TCardinalDynArray TRequetesAbsenceRessource::GetListeAbsencesDeRessource(
    TypeGenreRessource AGenre, Cardinal ANumero, Integer ATri, TypeOptionsParcoursAbsenceRessource AOptions) const {
  TypeListeGenreRessourceEtNumero LRessources;
  // Each option widens the search for its own genre only, and only when the resource queries are
  // there; otherwise the resource is searched alone.
  if (AGenre == TypeGenreRessource::Classe && (AOptions & OptionParcours(opaAvecComposantes)) && FRessources)
    LRessources = FRessources->RessourcesAssociees(TypeGenreRessource::Classe, ANumero, false, true, false, true);
  else if (AGenre == PartieDivision && (AOptions & OptionParcours(opaAvecClasseMere)) && FRessources)
    LRessources = FRessources->RessourcesAssociees(PartieDivision, ANumero, false, false, true, false);
  else
    LRessources.Ajouter(GenreRessourceEtNumero(AGenre, ANumero));
  TCardinalDynArray R;
  for (const TypeGenreRessourceEtNumero& G : LRessources.GetTableau()) {
    const TCardinalDynArray L = FAbsences->GetListeAbsencesDeRessource(G.Numero, G.Genre);
    R.insert(R.end(), L.begin(), L.end());
  }
  // The absence's number closes the key, so two different absences never compare equal and the
  // order is the same on each call. ATri 1 puts the start before the motive; any other value puts
  // the motive first.
  const auto Cle = [&](Cardinal N) {
    const TypeAbsenceRessource& A = FAbsences->Existante(N);
    return ATri == 1 ? std::make_tuple(A.GenreRessource, A.NumeroRessource, A.PlaceDebut, A.NumeroMotif, N)
                     : std::make_tuple(A.GenreRessource, A.NumeroRessource, A.NumeroMotif, A.PlaceDebut, N);
  };
  std::sort(R.begin(), R.end(), [&](Cardinal A, Cardinal B) { return Cle(A) < Cle(B); });
  // Removes only neighbours, so it relies on the sort above having brought repeated numbers
  // together.
  R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

// Each absence is tested on its own: two absences that follow each other are not joined to cover
// the places.
bool TRequetesAbsenceRessource::EstRessourceAbsenteSurPlaces(TypeGenreRessource AGenre, Cardinal ANumero,
                                                             Cardinal APlaceDebut, Cardinal APlaceFin,
                                                             bool AAvecClasseMere) const {
  const TCardinalDynArray L = GetListeAbsencesDeRessource(
      AGenre, ANumero, 0, AAvecClasseMere ? OptionParcours(opaAvecClasseMere) : TypeOptionsParcoursAbsenceRessource(0));
  return std::any_of(L.begin(), L.end(),
                     [&](Cardinal N) { return FAbsences->AbsenceContientPlaces(N, APlaceDebut, APlaceFin); });
}

TypeStatutMotif TRequetesAbsenceRessource::StatutDAbsence(Cardinal AAbsence) const {
  const TypeAbsenceRessource* A = FAbsences->Chercher(AAbsence);
  return A ? FMotifs->GetStatutMotif(A->NumeroMotif, A->GenreRessource) : SMAucun;
}

// Gives 0 without a grid; callers test for it before dividing by the number of places.
Integer TRequetesAbsenceRessource::PlacesParJour() const { return FGrille ? std::max(FGrille->PlacesParJour(), 0) : 0; }

// AJour is counted from the date of place 0, as a place divided by the places of a day gives it.
bool TRequetesAbsenceRessource::EstJourOuvreDeJour(Int64 AJour) const {
  return FGrille && FPlaces && FGrille->EstJourOuvre(FPlaces->DateDePlace(0) + static_cast<double>(AJour));
}

// Continuous means touching places, or whole days separated only by closed ones. With P = 8, an
// absence ending at place 39 (day 4) and one starting at 56 (day 7) are continuous if days 5 and 6
// are closed: J goes from 5 to 7, and 56 / 8 <= 7.
bool TRequetesAbsenceRessource::SontAbsencesContinues(const TypeAbsenceRessource& APrecedente,
                                                      Cardinal ANumeroSuivante) const {
  const TypeAbsenceRessource* S = FAbsences->Chercher(ANumeroSuivante);
  if (!S) return false;
  const bool LMemes = APrecedente.NumeroMotif == S->NumeroMotif && APrecedente.GenreRessource == S->GenreRessource &&
                      APrecedente.NumeroRessource == S->NumeroRessource;
  if (!LMemes) return false;
  if (Int64(APrecedente.PlaceFin) + 1 == Int64(S->PlaceDebut)) return true;
  const Int64 P = PlacesParJour();
  if (P == 0 || APrecedente.PlaceFin % P != P - 1 || S->PlaceDebut % P != 0) return false;
  Int64 J = APrecedente.PlaceFin / P + 1;
  // A grid without any open day stops after a week.
  for (Integer I = 0; I < 7 && !EstJourOuvreDeJour(J); ++I) ++J;
  return S->PlaceDebut / P <= J;
}

// A place on a worked day is returned as it is. Otherwise the search goes to the start of its day
// and advances by whole days: with P = 10, place 57 on an unworked day 5 gives 50, then 60 if day
// 6 is worked.
Integer TRequetesAbsenceRessource::PremierePlaceOuvreeDepuis(Integer APlaceSemaine, Integer ASemaine) const {
  Integer LPlace = FPlaces->PlaceAnnuelleDePlaceEtSemaine(APlaceSemaine, ASemaine);
  const Int64 P = PlacesParJour();
  if (P == 0 || FPlaces->EstJourTravailleDePlace(LPlace)) return LPlace;
  Int64 Q = DivisionEntiere(LPlace, P) * P;
  const Int64 LJours = FAnnee ? Int64(std::floor(FAnnee->GetDerniereDate()) -
                                      std::floor(FPlaces->DateDePlace(0))) + 1
                              : 0;
  // Bounds the search by the year's last date. When no worked day is found, the place returned
  // lies past this bound, so a caller cannot take the result as worked.
  const Int64 LNombre = std::max<Int64>(LJours, 0) * P;
  while (Q <= LNombre && !FPlaces->EstJourTravailleDePlace(static_cast<Integer>(Q))) Q += P;
  return static_cast<Integer>(Q);
}

Integer TRequetesAbsenceRessource::DernierePlaceOuvreeJusqua(Integer APlaceSemaine, Integer ASemaine) const {
  Integer LPlace = FPlaces->PlaceAnnuelleDePlaceEtSemaine(APlaceSemaine, ASemaine);
  const Int64 P = PlacesParJour();
  if (P == 0 || FPlaces->EstJourTravailleDePlace(LPlace)) return LPlace;
  // The mirror search, from the last place of the day backwards: place 57 gives 59, then 49. It
  // stops on reaching day 0, whose last place is returned without being tested.
  Int64 Q = DivisionEntiere(LPlace, P) * P + P - 1;
  while (Q >= P && !FPlaces->EstJourTravailleDePlace(static_cast<Integer>(Q))) Q -= P;
  return static_cast<Integer>(Q);
}

// The teacher's absence must cover the whole class absence, with the same motive, and that motive
// must have the accompanying status for teachers. An absence from 10 to 29 accompanies an outing
// from 12 to 20, but not one from 12 to 30.
bool TRequetesAbsenceRessource::EstAbsenceDAccompagnement(Cardinal AAbsenceProf, Cardinal AAbsenceClasse,
                                                          bool AVerifierLien) const {
  const TypeAbsenceRessource& P = FAbsences->Existante(AAbsenceProf);
  const TypeAbsenceRessource& C = FAbsences->Existante(AAbsenceClasse);
  // A relation number of 0 means that the teacher is not linked to this class absence.
  if (AVerifierLien && (!EstGenreRessourceClasse(C.GenreRessource) ||
                        FRelations->GetNumeroRelation(AAbsenceClasse, P.NumeroRessource) == 0))
    return false;
  return EstGenreRessourceClasse(C.GenreRessource) && P.GenreRessource == Professeur &&
         P.PlaceDebut <= C.PlaceDebut && P.PlaceFin >= C.PlaceFin && P.NumeroMotif == C.NumeroMotif &&
         FMotifs->GetStatutMotif(P.NumeroMotif, Professeur) == Accompagnateur;
}

// The absences a teacher's absence could accompany: with the link checked, those its teacher is
// linked to; otherwise those of its motive (an accompanied absence has the same).
TCardinalDynArray TRequetesAbsenceRessource::AbsencesAccompagnablesPar(const TypeAbsenceRessource& AProf,
                                                                      bool AVerifierLien) const {
  if (!AVerifierLien) return FAbsences->GetListeAbsencesDeMotif(AProf.NumeroMotif);
  TCardinalDynArray R;
  for (const Cardinal L : FRelations->GetListeRelationsDeProfesseur(AProf.NumeroRessource))
    R.push_back(FRelations->Lire(L).NumeroAbsenceRessource);
  std::sort(R.begin(), R.end());
  return R;
}

bool TRequetesAbsenceRessource::AccompagneUniquement(Cardinal AAbsenceProf, Cardinal AAbsenceClasse,
                                                     bool AVerifierLien) const {
  const TypeAbsenceRessource& P = FAbsences->Existante(AAbsenceProf);
  // The list only narrows the candidates; the full rule is applied to each. One other accompanied
  // outing is enough to answer false.
  for (const Cardinal N : AbsencesAccompagnablesPar(P, AVerifierLien))
    if (N != AAbsenceClasse && EstAbsenceDAccompagnement(AAbsenceProf, N, AVerifierLien)) return false;
  return EstAbsenceDAccompagnement(AAbsenceProf, AAbsenceClasse, AVerifierLien);
}

// AProfesseurs are the teachers whose absences stay; the other linked teachers are examined. An
// absence that also accompanies another linked outing is left out, because deleting it would leave
// that outing without its teacher's absence.
TCardinalDynArray TRequetesAbsenceRessource::GetAbsencesDAccompagnementASupprimer(
    Cardinal AAbsenceClasse, const TCardinalDynArray& AProfesseurs) const {
  // Only a linked teacher's absence passes the checked link: the outing's teachers' absences.
  TCardinalDynArray R;
  const TypeAbsenceRessource* C = FAbsences->Chercher(AAbsenceClasse);
  if (!C || !EstGenreRessourceClasse(C->GenreRessource)) return R;
  for (const Cardinal L : FRelations->GetListeRelationsDAbsence(AAbsenceClasse)) {
    const Cardinal LProf = FRelations->Lire(L).NumeroProf;
    if (std::find(AProfesseurs.begin(), AProfesseurs.end(), LProf) != AProfesseurs.end()) continue;
    for (const Cardinal N : FAbsences->GetListeAbsencesDeRessource(LProf, Professeur))
      if (AccompagneUniquement(N, AAbsenceClasse, true)) R.push_back(N);
  }
  // Sorted by start, then by number, so the result does not depend on the order of the links.
  const auto Cle = [&](Cardinal N) { return std::make_pair(FAbsences->Existante(N).PlaceDebut, N); };
  std::sort(R.begin(), R.end(), [&](Cardinal A, Cardinal B) { return Cle(A) < Cle(B); });
  return R;
}

bool TRequetesAbsenceRessource::ProfesseurAAbsenceDAccompagnement(Cardinal AProfesseur, Cardinal AAbsenceClasse,
                                                                  bool AVerifierLien) const {
  const TypeAbsenceRessource* C = FAbsences->Chercher(AAbsenceClasse);
  if (!C || !EstGenreRessourceClasse(C->GenreRessource)) return false;
  Cardinal LAbsence = 0;
  // Looking at the outing's first place is enough: an absence that accompanies it has to cover
  // that place. EstAbsenceDAccompagnement then checks the rest of the span and the motive.
  return FAbsences->GetAbsenceDeRessourceALaPlace(Professeur, AProfesseur, C->PlaceDebut, LAbsence) &&
         EstAbsenceDAccompagnement(LAbsence, AAbsenceClasse, AVerifierLien);
}

// Returns the numbers of the links, not of the absences: those whose class absence overlaps the
// given places while the teacher has no absence accompanying it.
TypeListeCardinal TRequetesAbsenceRessource::GetRelationsSansAbsenceDAccompagnement(Cardinal APlaceDebut,
                                                                                   Cardinal APlaceFin,
                                                                                   Cardinal AProfesseur) const {
  TypeListeCardinal R;
  for (const Cardinal L : FRelations->GetListeRelationsDeProfesseur(AProfesseur)) {
    const Cardinal LAbsence = FRelations->Lire(L).NumeroAbsenceRessource;
    const TypeAbsenceRessource* A = FAbsences->Chercher(LAbsence);
    // A link whose absence no longer exists, or does not concern a class, is passed over.
    if (!A || !EstGenreRessourceClasse(A->GenreRessource) ||
        !FAbsences->AbsenceChevauchePlaces(LAbsence, APlaceDebut, APlaceFin))
      continue;
    if (!ProfesseurAAbsenceDAccompagnement(AProfesseur, LAbsence, true)) R.Ajouter(L);
  }
  return R;
}

template <>
TRequetesAbsenceRessource* TBaseXiDor::CreerRequetesReellesVlt<TRequetesAbsenceRessource>() {
  return EnregistrerRequetes(std::make_unique<TRequetesAbsenceRessource>(
      Table<TXiAbsenceRessource>(), Table<TXiMotifAbsenceRessource>(), Parametres<TParametresGrille>(),
      Parametres<TParametresAnnee>(), Table<TXiRelationAbsenceRessourceProf>(), Requetes<TRequetesPlaces>(),
      Requetes<TRequetesRessource>()));
}

}  // namespace qv
