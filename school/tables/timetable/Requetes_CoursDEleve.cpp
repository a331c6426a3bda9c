/*
 * Finds a student's courses by way of the groups, classes and class parts he belongs to. One path
 * lists the courses by membership dates, then filters them by a time window given as date-times or
 * as annual places. The other starts from one course, collects which of his resources are in it,
 * and draws from them the main resource, the subject or the course's other resources. The methods
 * are const and work through the tables and query objects handed to the constructor.
 */
#include "school/tables/timetable/Requetes_CoursDEleve.h"

#include <algorithm>

#include "core/base/DateHeure.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/Requetes_CoursDeRessource.h"
#include "school/tables/timetable/Requetes_Substituts.h"

namespace qv {

namespace {

// The genres through which a student attends courses, in the order they are asked.
constexpr TypeGenreRessource cGenresEleve[] = {Groupe, TypeGenreRessource::Classe, PartieDivision};

}  // namespace

TRequetesCoursDEleve::TRequetesCoursDEleve(TParametresAnnee* AAnnee, TParametresGrille* AGrille, TXiCours* ACours,
                                           TXiRelationCoursRessource* ALiens,
                                           TRequetesCoursDeRessource* ACoursDeRessource, TRequetesEleveVlt* AEleves,
                                           TRequetesPlaces* APlaces, TRequetesSubstituts* ASubstituts)
    : FAnnee(AAnnee),
      FGrille(AGrille),
      FCours(ACours),
      FLiens(ALiens),
      FCoursDeRessource(ACoursDeRessource),
      FEleves(AEleves),
      FPlaces(APlaces),
      FSubstituts(ASubstituts) {}

bool TRequetesCoursDEleve::EstPoseOuImpose(Cardinal ACours) const {
  const TypeEtatCours E = FCours->EtatReel(ACours);
  return E == TypeEtatCours::Impose || E == TypeEtatCours::Pose;
}

// The substitution query works on a set of weeks, so the single week is put in a set of its own.
bool TRequetesCoursDEleve::EstDisponible(Cardinal ACours, Integer ASemaine) const {
  TypeDomaine LSemaine;
  LSemaine.Inclure(ASemaine);
  return !FSubstituts->EstCoursIndisponibleSurDomaine(ACours, LSemaine, ToutesCauses);
}

TCardinalDynArray TRequetesCoursDEleve::CoursDEleve(Cardinal AEleve, TypeStatutsCours AStatuts,
                                                    TypeParentesCours AParentesExclues, Byte AOption,
                                                    TDateTime ADebut, TDateTime AFin) const {
  // A course can be reached through several of his resources; the set keeps it once.
  TypeEnsembleCardinal R;
  for (const TypeGenreRessource G : cGenresEleve)
    for (const Cardinal Ressource : FEleves->RessourcesDEleveDeGenre(G, AEleve, AOption, ADebut, AFin).GetTableau()) {
      // W limits the resource's courses to his own weeks in it: for a group he attended in weeks 1
      // to 10, a course held only in weeks 20 to 30 is not taken.
      const TypeDomaine W = FEleves->DomaineDEleveDansRessource(AEleve, G, AOption, true, ADebut, AFin, Ressource);
      R.AjouterTableau(FLiens->CoursDeRessourceFiltres(G, Ressource, AStatuts, W, AParentesExclues, false));
    }
  return R.GetTableau();
}

TCardinalDynArray TRequetesCoursDEleve::CoursEffectifsEntreDates(const TCardinalDynArray& ACours,
                                                                 bool AGarderIndisponibles, TDateTime ADebut,
                                                                 TDateTime AFin) const {
  TCardinalDynArray R;
  const std::optional<Integer> LDebut = FPlaces->PlaceDeDateHeure(ADebut), LFin = FPlaces->PlaceDeDateHeure(AFin);
  // A bound without an annual place gives an empty list, not an error.
  if (!LDebut || !LFin) return R;
  // ws and we are the weeks of the two bounds, ps and pe their places within those weeks; P below
  // is a place of the week too, so they compare directly.
  Integer ws = 0, we = 0;
  bool LOuvert = false;
  const Integer ps = FPlaces->PlaceEtSemaineDePlaceAnnuelle(*LDebut, ws, LOuvert);
  const Integer pe = FPlaces->PlaceEtSemaineDePlaceAnnuelle(*LFin, we, LOuvert);
  for (const Cardinal C : ACours) {
    if (!EstPoseOuImpose(C)) continue;
    TypeCours L;
    if (!FCours->LireArticle(C, L)) continue;
    const Int64 P = FCours->PlaceReelle(L), D = L.Duree;
    // Weeks are held to 1 to 52; a window whose last week comes before its first runs no turn.
    for (Integer g = std::max(ws, 1); g <= std::min(we, 52); ++g) {
      bool LDansFenetre;
      // The bounds matter only in the first and last weeks; a week between them is wholly inside.
      // With ps = 10, a course at P = 8 with D = 4 covers 8 to 11 and counts in the first week, as
      // 11 >= 10.
      if (ws == we)
        LDansFenetre = P + D - 1 >= ps && P < pe;
      else if (g == ws)
        LDansFenetre = P + D - 1 >= ps;  // a course the window starts within is in it
      else if (g == we)
        LDansFenetre = P <= pe;
      else
        LDansFenetre = true;
      // A fitting place is not enough: the course must also be held in week g.
      if (!LDansFenetre || !L.DomaineCours.Contient(g)) continue;
      if (!AGarderIndisponibles && !EstDisponible(C, g)) continue;
      // One week is enough; stopping here keeps the course from being listed again for its other
      // weeks.
      R.push_back(C);
      break;
    }
  }
  return R;
}

// The two steps use the bounds differently: whole days for the memberships, full date-times for
// the filter.
TCardinalDynArray TRequetesCoursDEleve::CoursDEleveEntreDates(Cardinal AEleve, TypeStatutsCours AStatuts,
                                                              TypeParentesCours AParentes, Byte AOption,
                                                              bool AGarderIndisponibles, TDateTime ADebut,
                                                              TDateTime AFin) const {
  // His memberships over the window's days: a membership holds its last day whole.
  return CoursEffectifsEntreDates(CoursDEleve(AEleve, AStatuts, AParentes, AOption, DateOf(ADebut), DateOf(AFin)),
                                  AGarderIndisponibles, ADebut, AFin);
}

// Tests week by week whether the course's span, P to P + D - 1, meets the part of the window lying
// in that week, after the window's ends have been moved inward to open places.
bool TRequetesCoursDEleve::CoursALieuEntrePlaces(Cardinal ACours, Integer APremiere, Integer ADerniere,
                                                 bool AGarderIndisponibles) const {
  if (!EstPoseOuImpose(ACours)) return false;
  TypeCours L;
  if (!FCours->LireArticle(ACours, L)) return false;
  // Places of a week count from 0: 5 open days of 10 places make 49 the last one.
  const Integer PJ = FGrille->PlacesParJour(), LFinSemaine = FGrille->NombreJoursOuvres() * PJ - 1;
  // Guards the divisions by PJ in the lambda below.
  if (PJ <= 0) return false;
  // The first open place at or after A in its week (past the week's end when none), and the
  // last at or before B (-1 when none).
  const auto OuvreeDepuis = [&](Integer APlace, Integer ASens) {
    Integer LJour = 0;
    bool LOuvert = false;
    const Integer LDepart = FPlaces->SemaineDePlace(APlace, LJour);
    for (Integer p = APlace;;) {
      Integer S = 0;
      const Integer q = FPlaces->PlaceEtSemaineDePlaceAnnuelle(p, S, LOuvert);
      // Leaving the week gives a bound that no course inside the week can meet: a start past its
      // last place, or an end before place 0.
      if (S != LDepart) return ASens > 0 ? LFinSemaine + 1 : Integer(-1);
      if (LOuvert) return q;
      // A closed place moves the search to another day, not to the next place. With PJ = 10, place
      // 23 goes on to 30 forwards and to 19 backwards. Each turn changes the day, so the loop ends
      // at an open place or outside the week.
      p = ASens > 0 ? (p / PJ + 1) * PJ : (p / PJ) * PJ - 1;
    }
  };
  Boolean LDansAnnee = false;
  const Integer LSemaineA = FAnnee->NumeroSemaineDeDate(FPlaces->DateDePlace(APremiere), LDansAnnee);
  const Integer LSemaineB = FAnnee->NumeroSemaineDeDate(FPlaces->DateDePlace(ADerniere), LDansAnnee);
  const Int64 P = FCours->PlaceReelle(L), D = L.Duree;
  // Only the first and last weeks take a bound from the window; when they are the same week, both
  // bounds apply to it.
  for (Integer i = std::max(LSemaineA, 1); i <= std::min(LSemaineB, 52); ++i) {
    if (!L.DomaineCours.Contient(i)) continue;
    const Int64 LDebut = i == LSemaineA ? OuvreeDepuis(APremiere, 1) : 0;
    const Int64 LFin = i == LSemaineB ? OuvreeDepuis(ADerniere, -1) : LFinSemaine;
    // If the start has moved to place 30, a course at 28 lasting 3 reaches 30 and counts, while
    // one lasting 2 stops at 29 and does not.
    if (P <= LFin && P + D - 1 >= LDebut && (AGarderIndisponibles || EstDisponible(ACours, i))) return true;
  }
  return false;
}

TCardinalDynArray TRequetesCoursDEleve::CoursDEleveEntrePlaces(Cardinal AEleve, Integer APremiere, Integer ADerniere,
                                                               TypeStatutsCours AStatuts, TypeParentesCours AParentes,
                                                               Byte AOption, bool AGarderIndisponibles) const {
  // The days of the two places choose the memberships; the filter that follows works on the places
  // themselves.
  TCardinalDynArray R = CoursDEleve(AEleve, AStatuts, AParentes, AOption, FPlaces->DateDePlace(APremiere),
                                    FPlaces->DateDePlace(ADerniere));
  // Removing in place keeps the ascending order given by CoursDEleve.
  std::erase_if(R, [&](Cardinal C) { return !CoursALieuEntrePlaces(C, APremiere, ADerniere, AGarderIndisponibles); });
  return R;
}

bool TRequetesCoursDEleve::RessourcesDEleveDansCours(Cardinal ACours, Cardinal AEleve, Byte AOption,
                                                     TypeEnsemblesCardinalParGenre& AEnsembles,
                                                     TypeDomaine ADomaine) const {
  // Earlier content of AEnsembles is dropped even when the student turns out not to be in the
  // course.
  ViderEnsemblesParGenre(AEnsembles);
  TDateTime LDebut = 0, LFin = 0;
  FAnnee->DatesDeDomaine(ADomaine, LDebut, LFin);
  bool R = false;
  for (const TypeGenreRessource G : cGenresEleve)
    for (const Cardinal Ressource : FEleves->RessourcesDEleveDeGenre(G, AEleve, AOption, LDebut, LFin).GetTableau())
      if (FCoursDeRessource->RessourceEstDansCours(G, Ressource, ACours, ADomaine)) {
        AEnsembles[G].Ajouter(Ressource);
        R = true;
      }
  return R;
}

bool TRequetesCoursDEleve::RessourcePrincipaleDEleveDansCours(Cardinal ACours, Cardinal AEleve, bool AUnique,
                                                              Byte AOption, TypeGenreRessource& AGenre,
                                                              Cardinal& ARessource, TypeDomaine& ASemaines,
                                                              TypeDomaine ADomaine) const {
  // The outputs get neutral values first, so a return of false leaves the class genre, 0 and no
  // weeks.
  ASemaines = {};
  AGenre = TypeGenreRessource::Classe;
  ARessource = 0;
  TypeEnsemblesCardinalParGenre E;
  if (!RessourcesDEleveDansCours(ACours, AEleve, AOption, E, ADomaine)) return false;
  const TypeGenreRessource G = E[TypeGenreRessource::Classe].Count() > 0 ? TypeGenreRessource::Classe
                               : E[PartieDivision].Count() > 0             ? PartieDivision
                                                                           : Groupe;
  // Every genre he can attend through is checked, not just the chosen one: a student present by
  // one class and two groups is refused, though the class would be the one chosen.
  if (AUnique)
    for (const TypeGenreRessource X : cGenresEleve)
      if (E[X].Count() > 1) return false;
  AGenre = G;
  ARessource = E[G].GetElement(0);
  TDateTime LDebut = 0, LFin = 0;
  FAnnee->DatesDeDomaine(ADomaine, LDebut, LFin);
  // Cut to his own weeks in the chosen resource, so a caller that goes on with ASemaines does not
  // cover weeks when he was not in it.
  ASemaines = ADomaine * FEleves->DomaineDEleveDansRessource(AEleve, G, AOption, true, LDebut, LFin, ARessource);
  return true;
}

Cardinal TRequetesCoursDEleve::MatiereDEleveDansCours(Cardinal ACours, Cardinal AEleve, Byte AOption,
                                                      TypeDomaine ADomaine) const {
  TypeGenreRessource G;
  Cardinal LRessource = 0;
  TypeDomaine LSemaines;
  // Several resources of one genre are accepted here, as AUnique is false; the subject is read for
  // the main one, over his weeks in it.
  if (!RessourcePrincipaleDEleveDansCours(ACours, AEleve, false, AOption, G, LRessource, LSemaines, ADomaine)) return 0;
  return FCoursDeRessource->MatiereDeRessourceDansCours(ACours, G, LRessource, LSemaines);
}

void TRequetesCoursDEleve::RessourcesDuCoursPourEleve(Cardinal ACours, Cardinal AEleve,
                                                      TypeGenreRessource AGenreDemande, bool AGarderComposantes,
                                                      Byte AOption, bool AAjouter, TypeDomaine ADomaine,
                                                      TypeEnsemblesCardinalParGenre& AEnsembles) const {
  // Done before the membership test, so without AAjouter a student who is not in the course gives
  // empty sets.
  if (!AAjouter) ViderEnsemblesParGenre(AEnsembles);
  TypeEnsemblesCardinalParGenre LSiennes;
  if (!RessourcesDEleveDansCours(ACours, AEleve, AOption, LSiennes, ADomaine)) return;
  TDateTime LDebut = 0, LFin = 0;
  FAnnee->DatesDeDomaine(ADomaine, LDebut, LFin);
  for (const TypeGenreRessource G : cGenresEleve)
    for (const Cardinal Ressource : LSiennes[G].GetTableau()) {
      const TypeDomaine W =
          ADomaine * FEleves->DomaineDEleveDansRessource(AEleve, G, AOption, true, LDebut, LFin, Ressource);
      // Adding is true here whatever AAjouter says: with false, each of his resources would wipe
      // out what the one before it gave.
      FCoursDeRessource->RessourcesDuCoursPourRessource(ACours, AGenreDemande, Ressource, G, {}, W,
                                                        AGarderComposantes, true, AEnsembles);
    }
}

// The school base's student course queries.
template <>
TRequetesCoursDEleve* TBaseXiDor::CreerRequetesReellesVlt<TRequetesCoursDEleve>() {
  return EnregistrerRequetes(std::make_unique<TRequetesCoursDEleve>(
      Parametres<TParametresAnnee>(), Parametres<TParametresGrille>(), Table<TXiCours>(),
      Table<TXiRelationCoursRessource>(), Requetes<TRequetesCoursDeRessource>(), Requetes<TRequetesEleveVlt>(),
      Requetes<TRequetesPlaces>(), Requetes<TRequetesSubstituts>()));
}

}  // namespace qv
