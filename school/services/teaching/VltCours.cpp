/*
 * Answers which courses take place in a span of annual places and in which weeks, and carries out
 * changes to courses and their links. The period queries all come down to
 * LeCoursNumeroEstDansLaPeriode, which tests one course week by week; the lists for a class,
 * group, teacher or student only choose the courses to put to it. Changes go through guarded
 * service calls that answer a bool. The larger repairs, such as removing twins or moving to a new
 * grid, are loops over those same calls. A course occupies Duree consecutive places from its
 * start, and places count on through the days of the week.
 */
#include "school/services/teaching/VltCours.h"

#include <algorithm>
#include <optional>

#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/timetable/ServiceRelationCoursRessource.interface.h"
#include "school/services/timetable/ServiceRelationCoursSubstitut.interface.h"
#include "school/services/timetable/VltAnnulationCours.h"
#include "school/services/timetable/VltRelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {

namespace {

// The current base's objects the queries read; all null without a current base.
struct TObjetsCours {
  // Base must stay the first member: members are initialised in the order of their declaration,
  // and the others read it.
  TBaseXiDor* Base = BaseXiDorHelpers();
  TXiCours* Cours = Base ? Base->ChercherTable<TXiCours>() : nullptr;
  TXiRelationCoursRessource* Liens = Base ? Base->ChercherTable<TXiRelationCoursRessource>() : nullptr;
  TRequetesPlaces* Places = Base ? Base->Requetes<TRequetesPlaces>() : nullptr;
  TParametresAnnee* Annee = Base ? Base->Parametres<TParametresAnnee>() : nullptr;
  TParametresGrille* Grille = Base ? Base->Parametres<TParametresGrille>() : nullptr;
  // True only when all five objects exist, which implies a base. Functions that need fewer of them
  // test those members alone, so they still work without a grid or year settings.
  explicit operator bool() const { return Cours && Liens && Places && Annee && Grille; }
};

// Whether the date lies inside the year is dropped here; the caller limits the week number itself.
Integer SemaineDePlace(const TObjetsCours& O, Integer APlace) {
  Boolean LDansAnnee = false;
  return O.Annee->NumeroSemaineDeDate(O.Places->DateDePlace(APlace), LDansAnnee);
}

// The week place of the first annual place from ADepart towards ABorne (ASens +1 or -1) on an
// open day, when it lies in week ASemaine.
bool PlaceOuverteDansSemaine(const TObjetsCours& O, Integer ADepart, Integer ABorne, Integer ASens, Integer ASemaine,
                             Integer& APlaceSemaine) {
  const Integer PJ = O.Grille->PlacesParJour();
  if (PJ <= 0) return false;
  for (Integer p = ADepart; ASens > 0 ? p <= ABorne : p >= ABorne;) {
    Integer S = 0;
    bool LOuvert = false;
    const Integer q = O.Places->PlaceEtSemaineDePlaceAnnuelle(p, S, LOuvert);
    // Leaving the week ends the search with false, so a first or last week with no open day left
    // in the span counts for nothing.
    if (SemaineDePlace(O, p) != ASemaine) return false;
    if (LOuvert) {
      APlaceSemaine = q;
      return true;
    }
    // The next day's first place, or the day before's last.
    const Integer LJour = p >= 0 ? p / PJ : (p - PJ + 1) / PJ;
    // LJour is rounded down, also below zero. With 10 places a day, place 13 on a closed day leads
    // to 20 going forward and to 9 going back. Place -3 belongs to day -1 and leads to 0, where
    // plain division would give day 0 and jump to 10.
    p = ASens > 0 ? (LJour + 1) * PJ : LJour * PJ - 1;
  }
  return false;
}

// Joins the weeks course by course. A course not yet in ADestination starts from an empty domain,
// and the result is cut to the weeks of the year.
void FusionnerDomaines(TypeDomainesParCours& ADestination, const TypeDomainesParCours& ASource) {
  for (const auto& [C, D] : ASource) {
    TypeDomaine& X = ADestination[C];
    X = (X + D) * DomaineAnneeComplete;
  }
}

// A template so that it accepts whatever list type the links table returns. Courses with no active
// week get no entry, so each domain in the result holds at least one week.
template <class TListe>
TypeDomainesParCours DomainesDeCours(const TListe& ACours, Integer ADebut, Integer AFin, bool AAvecCoursAnnule) {
  TypeDomainesParCours R;
  for (const Cardinal C : ACours) {
    TypeDomaine D;
    if (TCours::LeCoursNumeroEstDansLaPeriode(C, ADebut, AFin, D, AAvecCoursAnnule)) R[C] = D;
  }
  return R;
}

// Keeps the order of the links table and only the numbers; the weeks worked out for each course
// are thrown away.
TCardinalDynArray CoursDeRessourceSurLaPeriode(TypeGenreRessource AGenre, Cardinal ARessource, Integer ADebut,
                                               Integer AFin, bool AAvecCoursAnnule) {
  TObjetsCours O;
  TCardinalDynArray R;
  if (!O) return R;
  for (const Cardinal C : O.Liens->CoursDeRessource(ARessource, AGenre)) {
    TypeDomaine D;
    if (TCours::LeCoursNumeroEstDansLaPeriode(C, ADebut, AFin, D, AAvecCoursAnnule)) R.push_back(C);
  }
  return R;
}

// The pupil's classes, then his groups, between the dates of the two places.
void RessourcesDEleve(const TObjetsCours& O, Cardinal AEleve, Integer ADebut, Integer AFin, TCardinalDynArray& AClasses,
                      TCardinalDynArray& AGroupes) {
  // Without the relations table both lists stay as the caller passed them, so callers hand in
  // empty ones.
  TXiRelationRessourceEleve* R = O.Base->ChercherTable<TXiRelationRessourceEleve>();
  if (!R) return;
  const TDateTime D1 = O.Places->DateDePlace(ADebut), D2 = O.Places->DateDePlace(AFin);
  AClasses = R->RessourcesDElevePourGenreSurPeriode(TypeGenreRessource::Classe, AEleve, D1, D2).GetTableau();
  AGroupes = R->RessourcesDElevePourGenreSurPeriode(Groupe, AEleve, D1, D2).GetTableau();
}

}  // namespace

// Needs the courses table only. An unknown course answers false, just like a course of another
// status.
bool TCours::EstUnCoursNormal(Cardinal ANumero) {
  TObjetsCours O;
  TypeCours C;
  return O.Cours && O.Cours->LireArticle(ANumero, C) && C.StatutCours == EnseignementNormal;
}

// A course linked to both a class and a group answers false: the class must be there without any
// group.
bool TCours::EstEnClasse(Cardinal ANumero) {
  TObjetsCours O;
  return O.Cours && O.Liens && O.Cours->ArticleExiste(ANumero) && O.Liens->ClasseDeCours(ANumero) != 0 &&
         O.Liens->GroupeDeCours(ANumero) == 0;
}

TypeDomaine TCours::GetDomaineCours(Cardinal ANumero) {
  TObjetsCours O;
  return O.Cours ? O.Cours->GetDomaineCours(ANumero) : TypeDomaine{};
}

// Goes through the weeks of the span and keeps those where the course is planned, falls on a
// working place, overlaps the open part of the span and, unless asked otherwise, is not cancelled.
// The answer is true when at least one week is kept.
bool TCours::LeCoursNumeroEstDansLaPeriode(Cardinal ANumeroCours, Integer APlaceAnnuelleDebut,
                                           Integer APlaceAnnuelleFin, TypeDomaine& ADomaineActif,
                                           bool AAvecCoursAnnule) {
  // Cleared before anything can fail, so a false answer always comes with an empty domain.
  ADomaineActif = {};
  TObjetsCours O;
  TypeCours C;
  if (!O || !O.Cours->LireArticle(ANumeroCours, C)) return false;
  // Weeks are held within 1 to 52, the range the domains are read with elsewhere in this code.
  const Integer S1 = std::max(SemaineDePlace(O, APlaceAnnuelleDebut), 1);
  const Integer S2 = std::min(SemaineDePlace(O, APlaceAnnuelleFin), 52);
  TRequetesSubstituts* LSubstituts = O.Base->Requetes<TRequetesSubstituts>();
  // Signed 64-bit values keep the sum P + D - 1 and the comparisons with the signed bounds free of
  // unsigned wrap-around.
  const Int64 P = O.Cours->PlaceReelle(C), D = C.Duree;
  for (Integer i = S1; i <= S2; ++i) {
    if (!C.DomaineCours.Contient(i) ||
        !O.Places->EstPlaceTravaillee(O.Places->PlaceAnnuelleDePlaceEtSemaine(static_cast<Integer>(P), i)))
      continue;
    // L and U bound the week in week places. A week in the middle of the span keeps the full
    // width; only the first and last weeks are narrowed below, and both limits apply when the span
    // lies in a single week.
    Integer L = 0, U = O.Grille->PlacesParSemaine();
    if (i == S1 && !PlaceOuverteDansSemaine(O, APlaceAnnuelleDebut, APlaceAnnuelleFin, 1, i, L)) continue;
    if (i == S2 && !PlaceOuverteDansSemaine(O, APlaceAnnuelleFin, APlaceAnnuelleDebut, -1, i, U)) continue;
    // An overlap is enough. With L = 20, a course at 18 lasting 2 places ends at 19 and is left
    // out, while one lasting 3 ends at 20 and is kept.
    if (P + D - 1 < L || P > U) continue;
    // The cancellation test is given a single week, so a course cancelled in week 5 loses only
    // week 5.
    TypeDomaine LSemaine;
    LSemaine.Inclure(i);
    if (!AAvecCoursAnnule && LSubstituts && LSubstituts->EstCoursIndisponibleSurDomaine(ANumeroCours, LSemaine, ToutesCauses))
      continue;
    ADomaineActif.Inclure(i);
  }
  return !ADomaineActif.EstVide();
}

TCardinalDynArray TCours::GetListeArticleDeClasseSurLaPeriode(Cardinal AClasse, Integer ADebut, Integer AFin,
                                                              bool AAvecCoursAnnule) {
  return CoursDeRessourceSurLaPeriode(TypeGenreRessource::Classe, AClasse, ADebut, AFin, AAvecCoursAnnule);
}

TCardinalDynArray TCours::GetListeArticleDeGroupeSurLaPeriode(Cardinal AGroupe, Integer ADebut, Integer AFin,
                                                              bool AAvecCoursAnnule) {
  return CoursDeRessourceSurLaPeriode(Groupe, AGroupe, ADebut, AFin, AAvecCoursAnnule);
}

// The lists are simply appended, classes first. A course linked to both a class and a group of the
// student appears twice; the domain form below merges such repeats.
TCardinalDynArray TCours::GetListeArticleDELeveSurLaPeriode(Cardinal AEleve, Integer ADebut, Integer AFin,
                                                            bool AAvecCoursAnnule) {
  TObjetsCours O;
  TCardinalDynArray R, LClasses, LGroupes;
  if (!O) return R;
  RessourcesDEleve(O, AEleve, ADebut, AFin, LClasses, LGroupes);
  for (const Cardinal K : LClasses)
    for (const Cardinal C : GetListeArticleDeClasseSurLaPeriode(K, ADebut, AFin, AAvecCoursAnnule)) R.push_back(C);
  for (const Cardinal G : LGroupes)
    for (const Cardinal C : GetListeArticleDeGroupeSurLaPeriode(G, ADebut, AFin, AAvecCoursAnnule)) R.push_back(C);
  return R;
}

TypeDomainesParCours TCours::GetListeArticleDomaineDeClasseSurLaPeriode(Cardinal AClasse, Integer ADebut, Integer AFin,
                                                                         bool AAvecCoursAnnule) {
  TObjetsCours O;
  // Calls the shared helper only when all objects are there; otherwise the map is empty, which
  // callers cannot tell from a resource without courses.
  return O ? DomainesDeCours(O.Liens->CoursDeClasse(AClasse), ADebut, AFin, AAvecCoursAnnule) : TypeDomainesParCours{};
}

TypeDomainesParCours TCours::GetListeArticleDomaineDeGroupeSurLaPeriode(Cardinal AGroupe, Integer ADebut, Integer AFin,
                                                                         bool AAvecCoursAnnule) {
  TObjetsCours O;
  return O ? DomainesDeCours(O.Liens->CoursDeGroupe(AGroupe), ADebut, AFin, AAvecCoursAnnule) : TypeDomainesParCours{};
}

TypeDomainesParCours TCours::GetListeArticleDomaineDeProfesseurSurLaPeriode(Cardinal AProfesseur, Integer ADebut,
                                                                             Integer AFin, bool AAvecCoursAnnule) {
  TObjetsCours O;
  return O ? DomainesDeCours(O.Liens->CoursDeProfesseur(AProfesseur), ADebut, AFin, AAvecCoursAnnule)
           : TypeDomainesParCours{};
}

TypeDomainesParCours TCours::GetListeArticleDomaineDELeveSurLaPeriode(Cardinal AEleve, Integer ADebut, Integer AFin,
                                                                       bool AAvecCoursAnnule) {
  TObjetsCours O;
  TypeDomainesParCours R;
  TCardinalDynArray LClasses, LGroupes;
  if (!O) return R;
  RessourcesDEleve(O, AEleve, ADebut, AFin, LClasses, LGroupes);
  // Merged rather than inserted, because a course can be reached by two ways: weeks {3, 4} through
  // a class and {4, 5} through a group give {3, 4, 5}.
  for (const Cardinal K : LClasses)
    FusionnerDomaines(R, GetListeArticleDomaineDeClasseSurLaPeriode(K, ADebut, AFin, AAvecCoursAnnule));
  for (const Cardinal G : LGroupes)
    FusionnerDomaines(R, GetListeArticleDomaineDeGroupeSurLaPeriode(G, ADebut, AFin, AAvecCoursAnnule));
  return R;
}

// Adds up places, not minutes: each week in which the student really attends adds the course's
// Duree. A course of 2 places active in 3 weeks, one of them covered by a dispensation, counts for
// 4.
Integer TCours::GetDureeDesCoursDeLElevePourLaPeriode(Cardinal AEleve, Integer ADebut, Integer AFin) {
  TObjetsCours O;
  if (!O) return 0;
  TXiRelationRessourceEleve* LMembres = O.Base->ChercherTable<TXiRelationRessourceEleve>();
  TXiDispense* LDispenses = O.Base->ChercherTable<TXiDispense>();
  Integer R = 0;
  // Cancelled weeks are already left out by the false argument, so the loop only has to deal with
  // dispensations and membership.
  for (const auto& [C, W] : GetListeArticleDomaineDELeveSurLaPeriode(AEleve, ADebut, AFin, false)) {
    TypeCours L;
    if (!O.Cours->LireArticle(C, L)) continue;
    const Cardinal K = O.Liens->ClasseDeCours(C), G = O.Liens->GroupeDeCours(C);
    for (Integer i = 1; i <= 52; ++i) {
      if (!W.Contient(i)) continue;
      // The time is dropped, so the comparisons with dispensation dates and with membership are
      // made on whole days.
      const TDateTime d = DateOf(O.Places->DateDePlace(O.Places->PlaceAnnuelleDePlaceEtSemaine(static_cast<Integer>(L.Place), i)));
      bool LDispense = false;
      if (LDispenses)
        for (const Cardinal N : LDispenses->GetListeDispensesDEleve(AEleve)) {
          const TypeDispense& X = LDispenses->Lire(N);
          // The subject must match and both end dates are included. One matching dispensation is
          // enough, and later ones cannot undo it.
          LDispense = LDispense || (X.NumeroMatiere == L.NumeroMatiere && X.DateDebut <= d && d <= X.DateFin);
        }
      // Without the membership table attendance cannot be established, so nothing is added.
      if (LDispense || !LMembres) continue;
      // Membership is checked again for the day itself, because the courses were chosen from the
      // classes and groups of the whole span and the student may have changed in between. The
      // class decides when the course has one, otherwise the group.
      const bool LPresent = K != 0 ? LMembres->EleveEstDansRessourceSurPeriode(AEleve, TypeGenreRessource::Classe, K, d, d)
                                   : LMembres->EleveEstDansRessourceSurPeriode(AEleve, Groupe, G, d, d);
      if (LPresent) R += static_cast<Integer>(L.Duree);
    }
  }
  return R;
}

namespace {

// The courses of the service's class or group (AEnClasse) of its subject given by its teacher.
TCardinalDynArray CoursDeService(Cardinal ANumeroService, bool AEnClasse) {
  TObjetsCours O;
  const TXiService* Services = O.Base ? O.Base->ChercherTable<TXiService>() : nullptr;
  TypeService S;
  TCardinalDynArray R;
  if (!O.Cours || !O.Liens || !Services || !Services->LireArticle(ANumeroService, S)) return R;
  const Cardinal Ressource = AEnClasse ? S.NumeroClasse : S.NumeroGroupe;
  // A service without a class gives nothing when asked for its class courses, and likewise for its
  // group.
  if (Ressource == 0) return R;
  for (const Cardinal C : O.Liens->CoursDeRessource(Ressource, AEnClasse ? qv::Classe : Groupe)) {
    TypeCours K;
    if (!O.Cours->LireArticle(C, K) || K.NumeroMatiere != S.NumeroMatiere) continue;
    const TCardinalDynArray P = O.Liens->ProfesseursDeCours(C);
    // The service's teacher has to be one of the course's teachers, not the only one, so courses
    // shared with colleagues count as well.
    if (std::find(P.begin(), P.end(), S.NumeroProfesseur) != P.end()) R.push_back(C);
  }
  // Puts the result in number order and removes repeats; unique only drops neighbours, so the sort
  // has to come first.
  std::sort(R.begin(), R.end());
  R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

}  // namespace

TCardinalDynArray TCours::GetListeArticleDeServiceEnClasseNumero(Cardinal ANumeroService) {
  return CoursDeService(ANumeroService, true);
}

TCardinalDynArray TCours::GetListeArticleDeServiceEnGroupeNumero(Cardinal ANumeroService) {
  return CoursDeService(ANumeroService, false);
}

// Compares everything read here except the rooms; the weeks of the two courses are not compared
// either. An unknown course on either side answers false.
bool TCours::EstIdentiqueALaSallePres(Cardinal ANumero1, Cardinal ANumero2) {
  TObjetsCours O;
  TypeCours A, B;
  if (!O.Cours || !O.Liens || !O.Cours->LireArticle(ANumero1, A) || !O.Cours->LireArticle(ANumero2, B)) return false;
  if (A.NumeroMatiere != B.NumeroMatiere || O.Liens->ClasseDeCours(ANumero1) != O.Liens->ClasseDeCours(ANumero2) ||
      O.Liens->GroupeDeCours(ANumero1) != O.Liens->GroupeDeCours(ANumero2))
    return false;
  if (A.Place != B.Place || A.Duree != B.Duree || A.Periode != B.Periode || A.StatutCours != B.StatutCours) return false;
  TCardinalDynArray P1 = O.Liens->ProfesseursDeCours(ANumero1), P2 = O.Liens->ProfesseursDeCours(ANumero2);
  // Sorted so that the order in which teachers were linked to each course does not matter.
  std::sort(P1.begin(), P1.end());
  std::sort(P2.begin(), P2.end());
  return P1 == P2;
}

// Converts a start and a length from the old grid to the new one, keeping the day and rescaling
// the time within it. APlace and ADuree are written only on success.
bool PlaceCoursNouvelleGrille(const TypeCours& ACours, Integer AAnciennesPlacesParJour, Integer AAncienneLongueur,
                              Integer ANouvellesPlacesParJour, Integer ANouvelleLongueur, Cardinal& APlace,
                              Cardinal& ADuree) {
  if (AAnciennesPlacesParJour <= 0 || ANouvellesPlacesParJour <= 0 || ANouvelleLongueur <= 0 || AAncienneLongueur < 0)
    return false;
  // Widened to 64 bits before multiplying, since minutes times places could overflow the 32-bit
  // types.
  const Int64 P = ACours.Place, D = ACours.Duree, A = AAnciennesPlacesParJour, F = AAncienneLongueur,
              N = ANouvellesPlacesParJour, U = ANouvelleLongueur;
  // From 10 places of 60 minutes to 20 of 30: place 13 is day 1, offset 3, so 60 * 3 / 30 + 1 * 20
  // = 26, and a length of 2 becomes 4. Divisions round down, so a start between two new places
  // moves to the earlier one.
  const Int64 LPlace = (F * (P % A)) / U + (P / A) * N, LDuree = (F * D) / U;
  // Refuses a length that rounds to nothing (30 minutes on a 60-minute grid) and a course that
  // would run past the end of the day its new place falls in: with 8 places a day, offset 7 and
  // length 2 need 9.
  if (LDuree == 0 || N < LDuree + LPlace % N || LPlace > Int64(UINT32_MAX)) return false;
  APlace = static_cast<Cardinal>(LPlace);
  ADuree = static_cast<Cardinal>(LDuree);
  return true;
}

namespace {

// Shared by the single, list and journalled deletions, so all three treat locked courses and
// closed weeks alike.
const TypeOptionsSuppressionCours cOptionsSuppressionCours{cAutoriserSuppressionVerrouilles,
                                                           cSupprimerAussiSurDomaineCloture};

Cardinal CoursCourant() {
  const TXiCours* T = TableCourante<TXiCours>();
  return T ? T->Courant().NumeroArticleCourant() : 0;
}

// The course deleted through the course API; true when the service answered no refusal. Each
// course so deleted is journalled with its ident and the reason.
bool SupprimerCoursJournalise(Cardinal ANumeroCours, const String& ARaison) {
  const TXiCours* T = TableCourante<TXiCours>();
  // Read before the deletion, because the journal entry needs the ident once the course is gone.
  TypeCours C;
  if (!T || !T->LireArticle(ANumeroCours, C)) return false;
  TypeRefus Refus;
  // Two separate failures: the call itself may not succeed, or it may succeed and come back with a
  // refusal. Neither is journalled.
  if (!AppelGarde(&GetServiceCours, [&](IServiceCours& S) { Refus = S.Supprimer(ANumeroCours, cOptionsSuppressionCours); }) ||
      !Refus.EstVide())
    return false;
  AjouterEvenementSiPublie(u"Base", u"Information", u"Cours supprimé : " + IntToStr(static_cast<Integer>(C.Ident)),
                           ARaison, 1);
  return true;
}

// The places of the day's half, as the first and last week places; false when the grid has none.
bool PlacesDemiJournee(const TObjetsCours& O, Integer AJour, Integer ADemiJournee, Integer& ADebut, Integer& AFin) {
  const Integer PJ = O.Grille->PlacesParJour();
  if (PJ <= 0 || AJour < 0) return false;
  // The midday cut is limited to the length of the day. With 10 places a day and a cut at 4, day 2
  // has its morning on 20 to 23 and its afternoon on 24 to 29.
  const Integer LCoupure = std::min<Integer>(static_cast<Integer>(O.Grille->GetPlaceDemiJourneeAbsence()), PJ);
  ADebut = AJour * PJ + (ADemiJournee == ApresMidi ? LCoupure : 0);
  AFin = AJour * PJ + (ADemiJournee == ApresMidi ? PJ : LCoupure) - 1;
  // A cut at 0 leaves no morning, and a cut at the end of the day leaves no afternoon; both answer
  // false.
  return AFin >= ADebut;
}

// The courses whose places meet those of the day's half, in number order.
TCardinalDynArray CoursSurPlacesJour(Integer AJour, Integer ADemiJournee) {
  TObjetsCours O;
  TCardinalDynArray R;
  Integer Debut = 0, Fin = 0;
  if (!O || !PlacesDemiJournee(O, AJour, ADemiJournee, Debut, Fin)) return R;
  for (Cardinal N : O.Cours->ListeNumeros()) {
    const TypeCours C = O.Cours->Lire(N);
    // A course without length occupies no place, and its end would come before its start.
    if (C.Duree == 0) continue;
    const Int64 P = C.Place, Q = Int64(C.Place) + C.Duree - 1;
    // A course across midday belongs to both halves: one on places 23 and 24 meets a morning
    // ending at 23 and an afternoon starting at 24.
    if (P <= Fin && Q >= Debut) R.push_back(N);
  }
  return R;
}

}  // namespace

void TGestionCours::RechercheCahiersDeTextesAssociesADesCoursSansDomaine(TCardinalDynArray& ATabDesCDTAPbme) {
  TObjetsCours O;
  const TXiCahierDeTexte* Cahiers = O.Base ? O.Base->ChercherTable<TXiCahierDeTexte>() : nullptr;
  if (!O.Cours || !Cahiers) return;
  for (Cardinal N : O.Cours->ListeNumeros()) {
    const TypeDomaine D = O.Cours->Lire(N).DomaineCours * DomaineAnneeComplete;
    // Lists every entry of a course that has no week left, and otherwise the entries with a week
    // the course does not have: entry {4, 5} against course {3, 4} leaves 5 and is listed.
    for (Cardinal E : Cahiers->NumerosCahiersDeTexteDeCours(N))
      if (D.EstVide() || !((Cahiers->Lire(E).Domaine * DomaineAnneeComplete) - D).EstVide())
        ATabDesCDTAPbme.push_back(E);
  }
  // Results are added to what the caller's array already held, so the sort and the removal of
  // repeats cover both.
  std::sort(ATabDesCDTAPbme.begin(), ATabDesCDTAPbme.end());
  ATabDesCDTAPbme.erase(std::unique(ATabDesCDTAPbme.begin(), ATabDesCDTAPbme.end()), ATabDesCDTAPbme.end());
}

void TGestionCours::NettoyerLesCoursSansDomaine() {
  const TXiCours* T = TableCourante<TXiCours>();
  if (!T) return;
  // Existence is tested again for each number, since courses are being deleted while the list is
  // walked. Only weeks of the year count: a domain lying wholly outside it is treated as empty.
  for (Cardinal N : T->ListeNumeros())
    if (T->ArticleExiste(N) && (T->Lire(N).DomaineCours * DomaineAnneeComplete).EstVide())
      SupprimerCoursJournalise(N, u"cours sans semaine");
}

bool ModifierDomaineCours(Cardinal ANumeroCours, const TypeDomaine& ADomaine) {
  return AppelGarde(&GetServiceCoursVlt, [&](IServiceCoursVlt& S) { S.ModifierDomaine(ANumeroCours, ADomaine); });
}

// Passes on 0 when there is no courses table.
bool ModifierDomaineCours(const TypeDomaine& ADomaine) { return ModifierDomaineCours(CoursCourant(), ADomaine); }

bool ModifierPlaceEtDureeCours(Cardinal ANumeroCours, Cardinal APlace, Cardinal ADuree) {
  return AppelGarde(&GetServiceCoursVlt,
                    [&](IServiceCoursVlt& S) { S.ModifierPlaceEtDuree(ANumeroCours, APlace, ADuree); });
}

bool ModifierSemaineDansDomaineAppelCours(Cardinal ANumeroCours, Cardinal ASemaine, bool ASaisieProfesseur) {
  return AppelGarde(&GetServiceCoursVlt, [&](IServiceCoursVlt& S) {
    S.ModifierSemaineDansDomaineAppel(ANumeroCours, ASemaine, ASaisieProfesseur);
  });
}

bool ModifierSemaineDansDomaineAppelCours(Cardinal ASemaine, bool ASaisieProfesseur) {
  return ModifierSemaineDansDomaineAppelCours(CoursCourant(), ASemaine, ASaisieProfesseur);
}

// The answer tells only whether the call went through. A refusal returned by the service is not
// looked at, whereas SupprimerCoursJournalise takes it into account.
bool SupprimerCours(Cardinal ANumeroCours) {
  return AppelGarde(&GetServiceCours, [&](IServiceCours& S) { S.Supprimer(ANumeroCours, cOptionsSuppressionCours); });
}

bool SupprimerListeCours(const TCardinalDynArray& AListeCours) {
  // Nothing to delete counts as success, and the service is not called.
  if (AListeCours.empty()) return true;
  return AppelGardeSpecial(&GetServiceCours, [&](IServiceCours& S) {
    // True only if the service returns an empty list, so a single entry in it makes the whole
    // answer false.
    return S.Supprimer(AListeCours, cOptionsSuppressionCours).empty();
  });
}

// The service is told to continue after an error, so a false answer does not mean that no relation
// was created.
bool CreerRelationsDepuisTableau(Cardinal ANumeroCours, TypeGenreRessource AGenre, const TCardinalDynArray& ARessources) {
  return AppelGardeSpecial(&GetServiceRelationCoursRessource, [&](IServiceRelationCoursRessource& S) {
    return ResultatSansErreur(S.CreerDepuisTableauRessources(ANumeroCours, AGenre, ARessources, OOT_ContinuerSiErreur));
  });
}

// Not guarded like its neighbours: it needs a current base, and whatever the service raises
// reaches the caller.
void CreerRelationPourLibelleSalle(Cardinal ANumeroCours, const String& ALibelleSalle) {
  GetServiceRelationCoursRessource(BaseXiDorCourante().Services())->CreerPourLibelleSalle(ANumeroCours, ALibelleSalle);
}

bool SupprimerTableauRelationsCoursRessource(const TCardinalDynArray& ARelations) {
  return AppelGardeTableau(&GetServiceRelationCoursRessource, ARelations,
                           [&](IServiceRelationCoursRessource& S, const TCardinalDynArray& A,
                               TypeOptionOperationTableau AOption) { return S.SupprimerTableau(A, AOption); });
}

bool SupprimerAutresProfesseursDuCours(Cardinal ANumeroCours, Cardinal AProfesseur) {
  TObjetsCours O;
  TCardinalDynArray Autres;
  if (O.Liens)
    for (Cardinal R : O.Liens->NumerosRelationsDeCours(ANumeroCours)) {
      const TypeRelationCoursRessource L = O.Liens->Lire(R);
      // Collects the numbers of the relations, not of the teachers, as the deletion expects.
      // Classes, groups and rooms linked to the course are left alone.
      if (L.GenreRessource == Professeur && L.NumeroRessource != AProfesseur) Autres.push_back(R);
    }
  return SupprimerTableauRelationsCoursRessource(Autres);
}

// AProfesseur is the teacher to keep and AProfesseurs are those to add. Removal comes first and
// stops everything if it fails; if the creation then fails, nothing here puts the removed teachers
// back.
bool RemplacerProfesseursDuCoursCourant(const TCardinalDynArray& AProfesseurs, Cardinal AProfesseur) {
  const Cardinal C = CoursCourant();
  if (!SupprimerAutresProfesseursDuCours(C, AProfesseur)) return false;
  return AProfesseurs.empty() || CreerRelationsDepuisTableau(C, Professeur, AProfesseurs);
}

// Sorted and without repeats, so two results can be compared directly.
TCardinalDynArray ProfesseursDuCoursCourant() {
  TObjetsCours O;
  if (!O.Liens) return {};
  TCardinalDynArray R = O.Liens->ProfesseursDeCours(CoursCourant());
  std::sort(R.begin(), R.end());
  R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

void SupprimerCoursEnDouble() {
  TObjetsCours O;
  if (!O.Cours || !O.Liens) return;
  // The courses in the order of status then place, so that twins sit side by side; one deleted
  // is no one's twin any more.
  TCardinalDynArray Ordre = O.Cours->ListeNumeros();
  std::vector<TypeCours> Lus(Ordre.size());
  // Every course is read once up front, so the comparisons below work on these copies and not on
  // the table that the deletions change.
  for (size_t I = 0; I < Ordre.size(); ++I) O.Cours->LireArticle(Ordre[I], Lus[I]);
  std::vector<size_t> Rangs(Ordre.size());
  for (size_t I = 0; I < Rangs.size(); ++I) Rangs[I] = I;
  // Sorts ranks rather than the courses, so that numbers and contents can be rearranged in the
  // same way. Being stable, it leaves courses with equal status and place in the table's list
  // order.
  std::stable_sort(Rangs.begin(), Rangs.end(), [&](size_t A, size_t B) {
    return std::tie(Lus[A].StatutCours, Lus[A].Place) < std::tie(Lus[B].StatutCours, Lus[B].Place);
  });
  {
    TCardinalDynArray Tries(Ordre.size());
    std::vector<TypeCours> LusTries(Ordre.size());
    for (size_t I = 0; I < Rangs.size(); ++I) {
      Tries[I] = Ordre[Rangs[I]];
      // Moving out of Lus is possible because each rank occurs exactly once.
      LusTries[I] = std::move(Lus[Rangs[I]]);
    }
    Ordre = std::move(Tries);
    Lus = std::move(LusTries);
  }
  std::vector<bool> Supprime(Ordre.size(), false);
  for (size_t I = 0; I < Ordre.size(); ++I) {
    const TypeCours& X = Lus[I];
    for (size_t J = I + 1; J < Ordre.size(); ++J) {
      const TypeCours& Y = Lus[J];
      // Thanks to the sort, the first course with another status or place ends the search for this
      // one.
      if (Y.StatutCours != X.StatutCours || Y.Place != X.Place) break;
      // Beyond status and place, twins must share period, weeks, class and group; a course that
      // differs is skipped, because a real twin may come after it.
      if (Supprime[J] || Y.Periode != X.Periode || !(Y.DomaineCours == X.DomaineCours) ||
          O.Liens->ClasseDeCours(Ordre[J]) != O.Liens->ClasseDeCours(Ordre[I]) ||
          O.Liens->GroupeDeCours(Ordre[J]) != O.Liens->GroupeDeCours(Ordre[I]))
        continue;
      // The earlier course goes and the later one stays. Of three twins, the first is deleted
      // because of the second, the second because of the third, and the third remains.
      Supprime[I] = SupprimerCoursJournalise(Ordre[I], u"cours en double");
      break;
    }
  }
}

bool ExisteCoursSurPlacesJour(Integer AJour, Integer ADemiJournee) {
  return !CoursSurPlacesJour(AJour, ADemiJournee).empty();
}

void SupprimerCoursSurPlacesJour(Integer AJour, Integer ADemiJournee) {
  // The list is complete before the first deletion, so removing courses does not affect which ones
  // are chosen.
  for (Cardinal N : CoursSurPlacesJour(AJour, ADemiJournee))
    SupprimerCoursJournalise(N, u"cours sur une demi-journée retirée de la grille");
}

// The arguments describe the old grid, while the new one is read from the base, so the grid
// settings must already be changed. Run it once per change: a second run would convert the new
// places again.
void ConvertirPlacesTousCours(Integer AAnciennesPlacesParJour, Integer AAncienneLongueur) {
  TObjetsCours O;
  if (!O) return;
  for (Cardinal N : O.Cours->ListeNumeros()) {
    if (!O.Cours->ArticleExiste(N)) continue;
    Cardinal P = 0, D = 0;
    // A course that does not fit the new grid keeps its place and length as they were.
    if (PlaceCoursNouvelleGrille(O.Cours->Lire(N), AAnciennesPlacesParJour, AAncienneLongueur,
                                 O.Grille->PlacesParJour(), O.Grille->MinutesParPlace(), P, D))
      ModifierPlaceEtDureeCours(N, P, D);
  }
}

bool CreerRelationCoursSubstitut(Cardinal ANumeroCoursNormal, Cardinal ANumeroCoursSubstitut, const TypeDomaine& ADomaine) {
  return AppelGardeCreation<TXiRelationCoursSubstitut>(
      &GetServiceRelationCoursSubstitut, [&](IServiceRelationCoursSubstitut& S, Cardinal& N) {
        S.Creer(ANumeroCoursNormal, ANumeroCoursSubstitut, ADomaine, N);
      });
}

bool ModifierDomaineRelationCoursSubstitut(Cardinal ANumeroRelation, const TypeDomaine& ADomaine) {
  // The service takes weeks to remove and weeks to add. Passing the complement as the first makes
  // ADomaine the final result whatever the relation held: for {3, 4}, all other weeks are removed
  // and those two added.
  const TypeDomaine LEnleve = DomaineAnneeComplete - ADomaine;
  return AppelGarde(&GetServiceRelationCoursSubstitut,
                    [&](IServiceRelationCoursSubstitut& S) { S.ModifierDomaine(ANumeroRelation, LEnleve, ADomaine); });
}

bool SupprimerRelationCoursSubstitut(Cardinal ANumeroRelation) {
  return AppelGarde(&GetServiceRelationCoursSubstitut,
                    [&](IServiceRelationCoursSubstitut& S) { S.Supprimer(ANumeroRelation); });
}

// Cuts weeks from everything that hangs on a course before cutting the courses themselves.
// Cancellations, substitute links and labels are thus compared with courses that still have their
// old weeks.
void RetirerSemainesAuxCours(const TypeDomaine& ADomaine, TDateTime ADateHeure) {
  TObjetsCours O;
  if (!O) return;
  const std::optional<Integer> LPlace = O.Places->PlaceDeDateHeure(ADateHeure);
  // When the date and time match no place, the first place of that date is used instead.
  const Integer Q = LPlace.value_or(O.Places->PremierePlaceDeDate(ADateHeure));
  EnleverDomaineDesAnnulations(Q, ADomaine);
  // The substitute links: the weeks cut from the normal course, or else from the substitute.
  if (auto* Substituts = O.Base->ChercherTable<TXiRelationCoursSubstitut>())
    for (Cardinal R : Substituts->ListeNumeros()) {
      TypeRelationCoursSubstitut L;
      if (!Substituts->LireArticle(R, L)) continue;
      TypeDomaine T;
      // The substitute is asked only when the normal course has no week touched, so T always comes
      // from a single course.
      if (!CalculerSemainesTouchees(L.NumeroCoursNormal, Q, ADomaine, T) &&
          !CalculerSemainesTouchees(L.NumeroCoursSubstitut, Q, ADomaine, T))
        continue;
      // A link on weeks {10, 11, 12} with 11 and 12 touched keeps {10}. When nothing remains, the
      // link is deleted rather than kept without weeks.
      const TypeDomaine Reste = (L.Domaine - T) * DomaineAnneeComplete;
      if (Reste.EstVide())
        SupprimerRelationCoursSubstitut(R);
      else
        ModifierDomaineRelationCoursSubstitut(R, Reste);
    }
  // The labels by week whose week is cut from their course, in one call.
  if (auto* Etiquettes = O.Base->ChercherTable<TXiRelationCoursEtiquette>()) {
    // Gathered first and deleted afterwards, so the table is not changed while it is being walked.
    TCardinalDynArray Touchees;
    for (Cardinal R : Etiquettes->ListeNumeros()) {
      TypeRelationCoursEtiquette L;
      TypeDomaine T;
      if (Etiquettes->LireArticle(R, L) && CalculerSemainesTouchees(L.NumeroCours, Q, ADomaine, T) &&
          T.Contient(static_cast<Integer>(L.Semaine)))
        Touchees.push_back(R);
    }
    SupprimerTableauRelationsCoursEtiquette(Touchees);
  }
  // A course may end up here with no week at all. It is not deleted; NettoyerLesCoursSansDomaine
  // does that when called.
  for (Cardinal N : O.Cours->ListeNumeros()) {
    TypeDomaine T;
    TypeCours C;
    if (O.Cours->LireArticle(N, C) && CalculerSemainesTouchees(N, Q, ADomaine, T))
      ModifierDomaineCours(N, (C.DomaineCours - T) * DomaineAnneeComplete);
  }
}

void AppliquerNouvelleGrilleAuxCours(Integer AAnciennesPlacesParJour, Integer AAncienneLongueur,
                                     const TypeDomaine& ADomaine, TDateTime ADateHeure) {
  TObjetsCours O;
  if (!O) return;
  // Converts only if the day's length or the place's length changed, but the weeks are cut in
  // either case. Conversion comes first, so that the courses and the place worked out from
  // ADateHeure are counted on the same grid.
  if (AAnciennesPlacesParJour != O.Grille->PlacesParJour() || AAncienneLongueur != O.Grille->MinutesParPlace())
    ConvertirPlacesTousCours(AAnciennesPlacesParJour, AAncienneLongueur);
  RetirerSemainesAuxCours(ADomaine, ADateHeure);
}

// Adapts a callback without data to the general table walk, so the pointer passed along is null
// and ignored.
bool ParcourirCours(const std::function<bool()>& ARappel) {
  return ParcourirTableCourante<TXiCours>([&](void*) { return ARappel(); }, nullptr);
}

bool ParcourirProfesseursDuCoursCourant(const std::function<bool(void* AData)>& ARappel, void* AData) {
  TXiRelationCoursRessource* Relations = TableCourante<TXiRelationCoursRessource>();
  TXiProfesseur* Professeurs = TableCourante<TXiProfesseur>();
  const Cardinal Cours = NumeroCourant<TXiCours>();
  // Without a current course the answer is false and no teacher is visited. The teachers' cursor
  // is not saved here, unlike in the walks over classes.
  return Relations && Professeurs && Cours != 0 &&
         VisiterArticles(*Professeurs, Relations->ProfesseursDeCours(Cours), ARappel, AData);
}

Cardinal NumeroCoursDIdent(Cardinal AIdent) { return NumeroDeIdentCourant<TXiCours>(AIdent); }

bool CoursAccepteSubstitution(Cardinal ASubstitut, const TypeDomaine& ADomaine) {
  // Same start and end (1), duration (4), weeks within (8), classes and groups (32), subject (512)
  // and teachers (4096); equal rooms (8192) would make it the same course, not a room change.
  constexpr TypeComparaisonSubstitut Requis = 0x1 | 0x4 | 0x8 | 0x20 | 0x200 | 0x1000, Exclus = 0x2000;
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesSubstituts* R = B ? B->Requetes<TRequetesSubstituts>() : nullptr;
  if (!R) return false;
  const TypeComparaisonSubstitut F = R->ComparaisonSubstitut(ASubstitut, ADomaine);
  // All required bits must be present and the excluded one absent. The required bits add up to
  // 0x122D, which is accepted; 0x322D also has equal rooms and is refused, and 0x102D lacks the
  // subject and is refused.
  return (F & Requis) == Requis && (F & Exclus) == 0;
}

}  // namespace qv
