/*
 * Relates council sessions to the timetable: it turns grid places into session places, finds the
 * dates on which a weekly course falls inside a session, and deduces the weeks that a course
 * loses. DomaineAnnulationCours relies on CoursGeneSession, which starts from
 * PlacementsDansSession, itself built on ConvertirEnPlacesDeSession. ListeConseilsHorsDates goes
 * the opposite way, from a council's session place back to a date. The class keeps no results
 * between calls; it reads the tables and settings each time through pointers it does not own.
 */
#include "school/tables/assessment/Requetes_SessionsConseil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/timetable/Requetes_CoursDeRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {

namespace {

// Drops the time of day, the fractional part of a TDateTime, so that dates can be compared and
// stepped by whole days.
TDateTime JourEntierSession(TDateTime ADate) { return std::floor(static_cast<Double>(ADate)); }

bool EstCoursConseilPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

}  // namespace

TRequetesSessionsConseil::TRequetesSessionsConseil(TXiSessionConseil* ASessions, TXiConseilDeClasse* AConseils,
                                                   TXiCours* ACours, TXiCoursGenantSession* ACoursGenants,
                                                   TXiRelationCoursRessource* ALiens, TParametresGrille* AGrille,
                                                   TParametresAnnee* AAnnee, TRequetesPlaces* APlaces,
                                                   TRequetesCoursDeRessource* ACoursDeRessource)
    : FSessions(ASessions),
      FConseils(AConseils),
      FCours(ACours),
      FCoursGenants(ACoursGenants),
      FLiens(ALiens),
      FGrille(AGrille),
      FAnnee(AAnnee),
      FPlaces(APlaces),
      FCoursDeRessource(ACoursDeRessource) {}

// With 4 grid places per sequence, 4 and 8 qualify but 2, 6 and 0 do not; the N >= G test is what
// excludes 0, which the modulo alone would accept.
bool TRequetesSessionsConseil::EstMultipleDeSequence(Cardinal N) const {
  const Cardinal G = FGrille->GetPlacesParSequence();
  return G != 0 && N >= G && N % G == 0;
}

// With G = 4, g = 10 and k = 1, s = 8 gives 2 * (10 - 4) = 12, keeping the place within the
// sequence, while s = 2 gives 2 * (2 - 1) = 2, the start of the sequence. The subtractions are
// unsigned, so k must not exceed g / G.
Cardinal TRequetesSessionsConseil::PlaceSessionDePlaceGrille(Cardinal g, Cardinal s, Cardinal k) const {
  const Cardinal G = FGrille->GetPlacesParSequence();
  if (G == 0) return 0;
  if (EstMultipleDeSequence(s)) return (s / G) * (g - k * G);
  return s * (g / G - k);
}

// Cuts off what precedes the session's start while still in grid places, then rescales and trims
// at the end of the session day. With a start of 8, G = 4, 2 session places per sequence and J =
// 10, p = 6 and d = 5 become 0 and 3, then 0 and 2. A missing session leaves both arguments
// untouched.
bool TRequetesSessionsConseil::ConvertirEnPlacesDeSession(Cardinal ASession, Cardinal& p, Cardinal& d) const {
  TypeSessionConseil S;
  if (!FSessions->LireArticle(ASession, S)) return false;
  const Cardinal R = S.PlaceRelativeAKrT, G = FGrille->GetPlacesParSequence(), J = S.DureeParJour;
  if (G == 0) {
    d = 0;
    return false;
  }
  if (p >= R)
    p -= R;
  else if (Int64{R} >= Int64{p} + d) {
    d = 0;
    return false;
  } else {
    d = static_cast<Cardinal>(Int64{p} + d - R);
    p = 0;
  }
  // The place rounds down and the duration rounds up, so a short course does not shrink to
  // nothing; the 64-bit products keep large values from overflowing.
  p = static_cast<Cardinal>(std::uint64_t{p} * S.PlacesParSequence / G);
  d = static_cast<Cardinal>((std::uint64_t{d} * S.PlacesParSequence + G - 1) / G);
  if (p >= J) {
    d = 0;
    return false;
  }
  if (std::uint64_t{p} + d > J) d = J - p;
  return true;
}

TPlaceEtDureeDynArray TRequetesSessionsConseil::PlacementsDansSession(Cardinal ASession,
                                                                      const TypePlaceEtDuree& T) const {
  const Integer PPJ = FGrille->PlacesParJour();
  TypeSessionConseil S;
  if (PPJ <= 0 || !FSessions->LireArticle(ASession, S)) return {};
  Cardinal p = T.Place % static_cast<Cardinal>(PPJ), d = T.Duree;
  if (!ConvertirEnPlacesDeSession(ASession, p, d)) return {};
  const TDateTime LDebut = JourEntierSession(S.DateDebut), LFin = JourEntierSession(S.DateFin);
  const Integer a = FGrille->IndiceGrilleDeDate(LDebut);
  const Integer c = FGrille->IndiceGrilleDeJourOuvre(static_cast<Integer>(T.Place / static_cast<Cardinal>(PPJ)));
  // First date on or after the session's start that falls on the course's weekday. If the session
  // starts at grid index 3 and the course is at index 1, D is two days too early and moves on to
  // five days after the start.
  TDateTime D = LDebut + c - a;
  if (D < LDebut) D = D + 7;
  // No week of the year lies beyond the 52nd: a session stretching further adds nothing.
  const TDateTime LFinAnnee = std::min<TDateTime>(LFin, FAnnee->GetPremiereDateSemaine() + 52 * 7);
  TPlaceEtDureeDynArray R;
  for (; D <= LFinAnnee; D = D + 7) {
    const TypeDomaine LSemaine = TMethodesDomaine::CreerDepuisDate(D, FAnnee->GetPremiereDateSemaine(), false, true);
    // Weeks in which the course does not run are skipped, so each placement kept carries exactly
    // one week's domain.
    if ((LSemaine * T.Domaine * DomaineAnneeComplete).EstVide()) continue;
    // Session places run on from day to day over open days only. With n = 3, 10 places a day and p
    // = 4, the placement starts at 2 * 10 + 4 = 24.
    const Cardinal n = static_cast<Cardinal>(FGrille->NombreJoursOuvresEntre(LDebut, D));
    R.push_back({(n - 1) * S.DureeParJour + p, d, T.Periode, LSemaine});
  }
  return R;
}

void TRequetesSessionsConseil::ListeConseilsHorsDates(Cardinal ASession, TDateTime ADateDebut, TDateTime ADateFin,
                                                      TCardinalDynArray& AHors, TCardinalDynArray& AImposesHors,
                                                      bool ATous) const {
  AHors.clear();
  AImposesHors.clear();
  TypeSessionConseil S;
  if (!FSessions->LireArticle(ASession, S) || S.DureeParJour == 0) return;
  for (const Cardinal N : FConseils->GetListeConseilsDeSession(ASession)) {
    TypeConseilDeClasse C;
    TypeCours LCours;
    // Councils whose record or course cannot be read, or whose course is not placed, have no date
    // to test and go to neither list.
    if (!FConseils->LireArticle(N, C) || !FCours->LireArticle(C.NumeroCours, LCours) || !EstCoursConseilPlace(LCours.Etat)) continue;
    // Beyond some forty years of open days a council's day lies outside any range.
    const Cardinal LJours = std::min<Cardinal>(LCours.Place / S.DureeParJour, 10000);
    // The day is counted from the stored start of the session, not from ADateDebut: place 25 with
    // 10 places a day is two open days after that start.
    const TDateTime D = FGrille->AjouterJoursOuvres(JourEntierSession(S.DateDebut), static_cast<Integer>(LJours));
    if (D >= ADateDebut && D <= ADateFin) continue;
    (ATous || LCours.Etat != Impose ? AHors : AImposesHors).push_back(N);
  }
  std::sort(AHors.begin(), AHors.end());
  std::sort(AImposesHors.begin(), AImposesHors.end());
}

TypeDomaine TRequetesSessionsConseil::DomaineDeSession(Cardinal ASession) const {
  const TypeSessionConseil S = FSessions->Lire(ASession);
  return TMethodesDomaine::CreerDepuisDates(JourEntierSession(S.DateDebut), JourEntierSession(S.DateFin), FAnnee->GetPremiereDateSemaine());
}

bool TRequetesSessionsConseil::CoursUtiliseRessource(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal ACours,
                                                     TypeDomaine ADomaine) const {
  TCardinalDynArray LCours{ACours};
  if (FCours->EstCoursPere(ACours))
    for (const Cardinal F : FCours->NumerosCoursFils(ACours)) LCours.push_back(F);
  const TRequetesCoursDeRessource::TypeAssociees LAssociees{true, true, true, true};
  Cardinal L = 0;
  // The course itself is tried before its sons, and the first relation found ends the search; L
  // only receives its number and is not used.
  for (const Cardinal C : LCours)
    if (FCoursDeRessource->TrouverRelationParmiRessourcesAssociees(AGenre, ARessource, C, ADomaine, {}, 0, LAssociees, L))
      return true;
  return false;
}

bool TRequetesSessionsConseil::CoursGeneSession(Cardinal ACours, Cardinal ASession,
                                                TPlaceEtDureeDynArray& APlacements) const {
  // Filled before any test on participants, because callers read the placements even when the
  // answer is false.
  APlacements = PlacementsDansSession(ASession, FCours->GetPlacement(ACours));
  if (APlacements.empty()) return false;
  // The links of the course and of its sons, as CoursUtiliseRessource looks through them, read
  // once for every resource of the session's councils.
  TCardinalDynArray LCours{ACours};
  if (FCours->EstCoursPere(ACours))
    for (const Cardinal F : FCours->NumerosCoursFils(ACours)) LCours.push_back(F);
  // Holds addresses of the table's relations, not copies, so the links must not be changed while
  // the loops below run.
  std::vector<const TypeRelationCoursRessource*> LLiens;
  for (const Cardinal C : LCours)
    for (const Cardinal L : FLiens->NumerosRelationsDeCours(C)) LLiens.push_back(&FLiens->Relation(L));
  const TRequetesCoursDeRessource::TypeAssociees LAssociees{true, true, true, true};
  const TCardinalDynArray LConseils = FConseils->GetListeConseilsDeSession(ASession);
  // The council's own hour is not compared: one resource shared, directly or by association, in a
  // week where the course meets the session's day is enough, and the search stops there.
  for (const TypePlaceEtDuree& W : APlacements)
    for (const Cardinal N : LConseils) {
      TypeConseilDeClasse C;
      if (!FConseils->LireArticle(N, C)) continue;
      for (const TypeGenreRessourceEtNumero& R :
           FLiens->ListeRessourcesDeCours(C.NumeroCours, false, false, false, DomaineAnneeComplete).GetTableau())
        if (FCoursDeRessource->LienParmiRessourcesAssociees(R.Genre, R.Numero, LLiens, W.Domaine, LAssociees)) return true;
    }
  return false;
}

TypeDomaine TRequetesSessionsConseil::DomaineAnnulationCours(Cardinal ACours) const {
  TypeDomaine R;
  for (const Cardinal N : FCoursGenants->GetListeCoursGenantsDeCours(ACours)) {
    const TypeCoursGenantSession& G = FCoursGenants->GetArticle(N, gaException)->FContenu;
    if (G.Priorite != pcgAnnule) continue;
    TPlaceEtDureeDynArray W;
    // A single clash makes the weeks of every placement in W count as cancelled, not just the week
    // where it was found.
    if (CoursGeneSession(ACours, G.NumeroSession, W))
      for (const TypePlaceEtDuree& P : W) R = R + P.Domaine;
  }
  return R * DomaineAnneeComplete;
}

template <>
TRequetesSessionsConseil* TBaseXiDor::CreerRequetesReellesVlt<TRequetesSessionsConseil>() {
  return EnregistrerRequetes(std::make_unique<TRequetesSessionsConseil>(
      Table<TXiSessionConseil>(), Table<TXiConseilDeClasse>(), Table<TXiCours>(), Table<TXiCoursGenantSession>(),
      Table<TXiRelationCoursRessource>(), Parametres<TParametresGrille>(), Parametres<TParametresAnnee>(),
      Requetes<TRequetesPlaces>(), Requetes<TRequetesCoursDeRessource>()));
}

}  // namespace qv
