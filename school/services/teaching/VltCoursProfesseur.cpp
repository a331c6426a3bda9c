/*
 * Links teachers and courses through the relation table of the current base, fetched anew on each
 * call; a missing table gives an empty or false answer. The simple lookups read the teachers of
 * one course and search or copy that list. The two walks start from the current teacher instead:
 * one visits the courses in a sorted order, the other expands each course into weekly occurrences
 * and filters them. Both hand control to a callback whose true answer ends the walk and becomes
 * the result.
 */
#include "school/services/teaching/VltCoursProfesseur.h"

#include <algorithm>
#include <limits>

#include "school/services/core/AideServicesVlt.h"
#include "school/services/teaching/VltCours.h"
#include "school/services/life/VltGlobaleGrilleAbsence.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/people/RequetesVisu_Professeur.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {

namespace {

TXiCours* TableCours() { return TableCourante<TXiCours>(); }
TXiRelationCoursRessource* Liens() { return TableCourante<TXiRelationCoursRessource>(); }

// Searches the course's own teacher list. Teacher 0 is refused before the search; whether the
// course exists is not tested here, so ProfesseurEnseigneDansCours does that first.
bool DonneLeCours(Cardinal AProfesseur, Cardinal ACours) {
  const TXiRelationCoursRessource* L = Liens();
  if (!L || AProfesseur == 0) return false;
  const TCardinalDynArray P = L->ProfesseursDeCours(ACours);
  return std::find(P.begin(), P.end(), AProfesseur) != P.end();
}

// The week place (over the seven days) of the first place from ADepart towards ABorne whose day is
// open, as an open place; -1 when none.
Integer PlaceOuverteDepuis(const TRequetesPlaces& P, Int64 ADepart, Int64 ABorne, Integer ASens) {
  // ASens is both the step and the choice of end test, so it must be 1 or -1. The 64-bit counter
  // can step below 0 or past the largest Integer before the test stops it.
  for (Int64 p = ADepart; ASens > 0 ? p <= ABorne : p >= ABorne; p += ASens) {
    Integer S = 0;
    bool Ouvert = false;
    const Integer q = P.PlaceEtSemaineDePlaceAnnuelle(Integer(p), S, Ouvert);
    // The result is q, the place within its week, and not the annual place p; callers compare it
    // directly with places of a week.
    if (Ouvert) return q;
  }
  return -1;
}

}  // namespace

void ProfesseursDuCours(Cardinal ANumeroCours, TypeEnsembleCardinal& AProfesseurs) {
  // Emptied before the checks, so a missing table or course leaves an empty set and not the
  // caller's earlier content.
  AProfesseurs.Initialiser();
  const TXiCours* C = TableCours();
  const TXiRelationCoursRessource* L = Liens();
  if (!C || !L || ANumeroCours == 0 || !C->ArticleExiste(ANumeroCours)) return;
  for (const Cardinal P : L->ProfesseursDeCours(ANumeroCours)) AProfesseurs.Ajouter(P);
}

String StrProfesseursDuCoursCourant(TypeModeNomEtPrenom AFormat, const String& ASeparateur) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesVisuProfesseur* V = B ? B->Requetes<TRequetesVisuProfesseur>() : nullptr;
  return V ? V->StrListeProfesseurs(ProfesseursDuCoursCourant(), AFormat, ASeparateur, false, false) : String();
}

bool ProfesseurEnseigneDansCoursCourant(Cardinal ANumeroProfesseur) {
  return DonneLeCours(ANumeroProfesseur, NumeroCourant<TXiCours>());
}

bool ProfesseurEnseigneDansCours(Cardinal ANumeroProfesseur, Cardinal ANumeroCours) {
  const TXiCours* C = TableCours();
  // The course is checked before its links are read, so links left under an unknown course number
  // can't give a true answer.
  return C && ANumeroCours != 0 && C->ArticleExiste(ANumeroCours) && DonneLeCours(ANumeroProfesseur, ANumeroCours);
}

bool ParcourirCoursDuProfesseurCourant(const TRappelCours& ARappel, void* AData) {
  TXiCours* C = TableCours();
  const TXiRelationCoursRessource* L = Liens();
  const Cardinal T = NumeroCourant<TXiProfesseur>();
  if (!C || !L || T == 0) return false;
  TCardinalDynArray Cours = L->CoursDeProfesseur(T);
  // Sorting by number lets unique drop a course linked to the teacher more than once. It also
  // fixes the order of ties: links 7, 3, 7 become 3, 7, and the stable sort below keeps 3 before 7
  // when subject and place are equal.
  std::sort(Cours.begin(), Cours.end());
  Cours.erase(std::unique(Cours.begin(), Cours.end()), Cours.end());
  std::stable_sort(Cours.begin(), Cours.end(), [&](Cardinal A, Cardinal B) {
    const TypeCours &X = C->Lire(A), &Y = C->Lire(B);
    return std::pair(X.NumeroMatiere, X.Place) < std::pair(Y.NumeroMatiere, Y.Place);
  });
  return VisiterArticles(*C, Cours, ARappel, AData);
}

bool ParcourirCoursDuProfesseurCourantEntrePlaces(const TRappelCours& ARappel, Cardinal APlaceDebut, Cardinal APlaceFin,
                                                  bool AAvecCoursIndisponibles, bool AAvecSemaine, void* AData) {
  TBaseXiDor* B = BaseXiDorHelpers();
  TXiCours* C = TableCours();
  TXiRelationCoursRessource* L = Liens();
  const TRequetesPlaces* P = RequetesCourantes<TRequetesPlaces>();
  const TRequetesSubstituts* Substituts = RequetesCourantes<TRequetesSubstituts>();
  const TParametresGrille* G = B ? B->Parametres<TParametresGrille>() : nullptr;
  const Cardinal T = NumeroCourant<TXiProfesseur>();
  // A positive number of places per day keeps the divisions by N below valid. The upper limit on
  // APlaceFin, which also bounds APlaceDebut, lets annual places be cast to Integer without loss.
  if (!C || !L || !P || !G || T == 0 || G->PlacesParJour() <= 0 || APlaceFin < APlaceDebut ||
      APlaceFin > Cardinal(std::numeric_limits<Integer>::max()))
    return false;
  // N is the number of places in a seven-day week. With 10 places per day N is 70, and annual
  // place 75 falls in week 75 / 70 + 1 = 2, at offset 5.
  const Int64 N = Int64{G->PlacesParJour()} * 7;
  const Integer W1 = Integer(APlaceDebut / N + 1), W2 = Integer(APlaceFin / N + 1);
  // Moves the start forward to an open place without leaving its week, and the end backward
  // likewise. With N = 70 and both in week 2, the scans stop at 139 and at 70. A result of -1
  // means that this part of the week has no open place.
  const Integer Lo1 = PlaceOuverteDepuis(*P, APlaceDebut, Int64{W1} * N - 1, 1);
  const Integer Hi2 = PlaceOuverteDepuis(*P, APlaceFin, Int64{W2 - 1} * N, -1);
  const TCardinalDynArray Relations = L->NumerosRelationsDeRessource(Professeur, T);
  // Both cursors are saved because the loop moves the link and the course together. Occurrences
  // come link by link, then by rising week, so they are not in date order across courses.
  return AvecCurseurSauve(*L, [&] {
    return AvecCurseurSauve(*C, [&] {
      for (const Cardinal R : Relations) {
        if (!L->ArticleExiste(R) || !L->Courant().Acceder(R)) continue;
        const Cardinal NumeroCours = L->Lire(R).NumeroCours;
        if (!C->ArticleExiste(NumeroCours) || !C->Courant().Acceder(NumeroCours)) continue;
        // A copy, so the place, duration and domain stay the same for all weeks even if the
        // callback changes the course.
        const TypeCours Cours = C->Lire(NumeroCours);
        // Fin is the last place occupied, inclusive: a course at place 12 lasting 3 places covers
        // 12 to 14.
        const Int64 Debut = Cours.Place, Fin = Int64{Cours.Place} + Cours.Duree - 1;
        for (Integer W = W1; W <= W2 && W <= 55; ++W) {
          if (!Cours.DomaineCours.Contient(W)) continue;
          if (!P->EstPlaceTravaillee(P->PlaceAnnuelleDePlaceEtSemaine(Integer(Cours.Place), W))) continue;
          if (EstDemiJourneeLibreDePlace(Cardinal(P->PlaceSemaineDePlaceOuvree(Integer(Cours.Place))))) continue;
          // The domain holds this week alone, so a course unavailable in week 5 can still be
          // reported for week 6. Without the substitutes' queries the test is skipped and the
          // occurrence is kept.
          TypeDomaine Semaine;
          Semaine.Inclure(W);
          if (!AAvecCoursIndisponibles && Substituts &&
              Substituts->EstCoursIndisponibleSurDomaine(NumeroCours, Semaine, ToutesCauses))
            continue;
          const Int64 Lo = W == W1 ? Lo1 : 0, Hi = W == W2 ? Hi2 : N;
          // Only the first and last weeks are trimmed. With Lo = 5, a course at 3 lasting 2 places
          // ends at 4 and is skipped, while one lasting 3 reaches 5 and is kept. The -1 of Lo1
          // needs its own test, since as a lower limit it would let everything through.
          if ((W == W1 && Lo1 < 0) || (W == W2 && Hi2 < 0) || Fin < Lo || Hi < Debut) continue;
          // Lives on the stack for this one call: the callback may read it but must not keep its
          // address.
          TypeSemaineEtDonnee Paire{W, AData};
          if (ARappel(AAvecSemaine ? static_cast<void*>(&Paire) : AData)) return true;
        }
      }
      return false;
    });
  });
}

}  // namespace qv
