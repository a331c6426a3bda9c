/*
 * Councils are reached through the timetable course that carries them: a resource's links lead to
 * courses, and those with council status lead to a council and its session. Summoned people are
 * reached through their summons instead. Clash tests cut a lesson into placements within a
 * session, then compare these with the council's own course in ConseilChevauchePlacement. One path
 * answers yes or no for a session, and another gathers the clashing weeks over the sessions. Lists
 * keep repeats unless they pass through TrierConseils.
 */
#include "school/tables/assessment/Requetes_Conseils.h"

#include <algorithm>
#include <optional>

#include "core/base/DateHeure.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_HoraireSession.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {

namespace {

// Sorting has to come first because unique drops only neighbouring repeats: {7, 3, 7} becomes {3,
// 7, 7}, then {3, 7}. It is also used for summons and class numbers.
void TrierConseils(TCardinalDynArray& A) {
  std::sort(A.begin(), A.end());
  A.erase(std::unique(A.begin(), A.end()), A.end());
}

// Both clash searches look only at these two kinds of link, so a class shared by a lesson and a
// council is not in itself a clash.
bool EstProfOuSalleConseil(TypeGenreRessource G) { return G == Professeur || G == Salle; }

}  // namespace

// The pointers are only stored. The methods use them without a null test, so all but AHoraires
// must be valid, and must outlive this object.
TRequetesConseils::TRequetesConseils(TXiConseilDeClasse* AConseils, TXiSessionConseil* ASessions,
                                     TXiHoraireSession* AHoraires, TXiCours* ACours, TXiClasse* AClasses,
                                     TXiRelationCoursRessource* ALiens, TXiConvocationConseil* AConvocations,
                                     TXiPersonnel* APersonnels, TParametresGrille* AGrille,
                                     TRequetesSessionsConseil* ASessionsRequetes)
    : FConseils(AConseils),
      FSessions(ASessions),
      FHoraires(AHoraires),
      FCours(ACours),
      FClasses(AClasses),
      FLiens(ALiens),
      FConvocations(AConvocations),
      FPersonnels(APersonnels),
      FGrille(AGrille),
      FSessionsRequetes(ASessionsRequetes) {}

// Shared walk behind the council list and the link list. Either output may be null and is then
// left out; entries are appended once per accepted link, so a council linked twice to the resource
// appears twice.
void TRequetesConseils::ConseilsDeRessource(Cardinal ASession, TypeGenreRessource AGenre, Cardinal ARessource,
                                            bool AObligatoiresSeuls, TCardinalDynArray* AConseils,
                                            TCardinalDynArray* ARelations) const {
  for (const Cardinal L : FLiens->NumerosRelationsDeRessource(AGenre, ARessource)) {
    const TypeRelationCoursRessource& R = FLiens->GetArticle(L, gaException)->FContenu;
    if (AObligatoiresSeuls && !R.RessourceObligatoire) continue;
    const TArticle<TypeCours>* LCours = nullptr;
    // Links to a missing course or to an ordinary lesson are dropped here, before any council is
    // looked up.
    if (!FCours->ChercherArticle(R.NumeroCours, LCours) || LCours->FContenu.StatutCours != ConseilDeClasse) continue;
    const Cardinal C = FConseils->GetNumeroConseilDeCours(R.NumeroCours);
    // A course may have no council; that 0 must be ruled out before its session is asked for.
    if (C == 0 || FConseils->GetNumeroSessionDeConseil(C) != ASession) continue;
    if (AConseils) AConseils->push_back(C);
    if (ARelations) ARelations->push_back(L);
  }
}

TCardinalDynArray TRequetesConseils::ListeRelationsDeRessourceDansSession(Cardinal ASession, TypeGenreRessource AGenre,
                                                                          Cardinal ARessource) const {
  TCardinalDynArray R;
  // Passing false keeps optional links as well as mandatory ones.
  ConseilsDeRessource(ASession, AGenre, ARessource, false, nullptr, &R);
  return R;
}

TCardinalDynArray TRequetesConseils::ListeConseilsDeRessourceDansSession(Cardinal ASession, TypeGenreRessource AGenre,
                                                                         Cardinal ARessource,
                                                                         bool AObligatoiresSeuls) const {
  TCardinalDynArray R;
  ConseilsDeRessource(ASession, AGenre, ARessource, AObligatoiresSeuls, &R, nullptr);
  return R;
}

void TRequetesConseils::ListeConseilsDeRessourceDansSession(Cardinal ASession, TypeGenreRessource AGenre,
                                                            Cardinal ARessource, bool AObligatoiresSeuls,
                                                            TypeListeCardinal& AListe) const {
  AListe.AffecterTableauDynamique(ListeConseilsDeRessourceDansSession(ASession, AGenre, ARessource, AObligatoiresSeuls));
}

TCardinalDynArray TRequetesConseils::ListeConseilsDeConvoqueDansSession(Cardinal ASession,
                                                                        TypeGenresConvocationConseil AGenres,
                                                                        Cardinal AConvoque,
                                                                        bool AObligatoiresSeuls) const {
  TCardinalDynArray R;
  // Results come grouped in this fixed order, whatever the content of AGenres, and a genre outside
  // these four is ignored. Someone summoned to one council under two genres yields it twice.
  for (const TypeGenreConvocationConseil G : {GCC_President, GCC_Eleve, GCC_Responsable, GCC_AutrePersonnel}) {
    if (!AGenres.Contient(G)) continue;
    for (const Cardinal N : FConvocations->GetListeConvocationsDeConvoque(AConvoque, G)) {
      const TypeConvocationConseil& C = FConvocations->GetArticle(N, gaException)->FContenu;
      // The council's existence is checked before its session is read, so a summons left on a
      // missing council is passed over.
      if ((!AObligatoiresSeuls || C.EstObligatoire) && FConseils->ArticleExiste(C.NumeroConseil) &&
          FConseils->GetNumeroSessionDeConseil(C.NumeroConseil) == ASession)
        R.push_back(C.NumeroConseil);
    }
  }
  return R;
}

void TRequetesConseils::ListeConseilsDeConvoqueDansSession(Cardinal ASession, TypeGenresConvocationConseil AGenres,
                                                           Cardinal AConvoque, bool AObligatoiresSeuls,
                                                           TypeListeCardinal& AListe) const {
  AListe.AffecterTableauDynamique(ListeConseilsDeConvoqueDansSession(ASession, AGenres, AConvoque, AObligatoiresSeuls));
}

TCardinalDynArray TRequetesConseils::ListeConseilsDeClasse(Cardinal AClasse) const {
  TCardinalDynArray R;
  // Takes the class's council courses over the whole year and turns each into its council; a
  // course that has none gives 0 and is dropped.
  for (const Cardinal C : FLiens->CoursDeRessourceFiltres(qv::Classe, AClasse, TypeStatutsCours{ConseilDeClasse},
                                                          DomaineAnneeComplete, {}, false))
    if (const Cardinal N = FConseils->GetNumeroConseilDeCours(C); N != 0) R.push_back(N);
  TrierConseils(R);
  return R;
}

TCardinalDynArray TRequetesConseils::ListeConvocationsAVenir(TypeGenreConvocationConseil AGenre,
                                                             Cardinal AConvoque) const {
  TCardinalDynArray R;
  // The time is read once, so that all sessions are compared with the same instant.
  const TDateTime LMaintenant = Now();
  TypeParcoursXi P;
  FSessions->InitialiserParcoursIndex(FSessions->FIndexDateFin, P);
  while (FSessions->Suivant(P)) {
    // Stopping here relies on the index order. With ends at 20, 15 and 10 and the present at 12,
    // the first two are taken and the third ends the walk. A session ending exactly now is still
    // kept.
    if (TXiSessionConseil::ArticleParcours(P)->FContenu.DateFin < LMaintenant) break;  // latest end first
    for (const Cardinal N : FConvocations->GetListeConvocationsDansSession(P.FNumero, AConvoque, AGenre)) R.push_back(N);
  }
  // Summons were gathered session by session, so they are put back in ascending order here.
  TrierConseils(R);
  return R;
}

// Quick screen before the costlier placement computation. It rejects lessons that share no week
// with the session or finish too early in the day, and leaves the actual overlap to
// ConseilChevauchePlacement.
bool TRequetesConseils::PlacementPeutGenerSession(const TypePlaceEtDuree& T, Cardinal ASession) const {
  TypeSessionConseil S;
  const Integer PPJ = FGrille->PlacesParJour();
  // A grid with no places per day would make the modulo below divide by zero.
  if (PPJ <= 0 || !FSessions->LireArticle(ASession, S)) return false;
  if ((FSessionsRequetes->DomaineDeSession(ASession) * T.Domaine * DomaineAnneeComplete).EstVide()) return false;
  // The modulo turns the weekly place into a place within the day. With 10 places a day, place 23
  // and duration 2 end at 3 + 2 = 5, so a session value of 4 passes and 5 does not.
  return Int64{S.PlaceRelativeAKrT} < Int64{T.Place % static_cast<Cardinal>(PPJ)} + T.Duree;
}

bool TRequetesConseils::ConseilChevauchePlacement(Cardinal APlace, Cardinal ADuree, Cardinal AConseil) const {
  TypeConseilDeClasse C;
  TypeCours L;
  if (!FConseils->LireArticle(AConseil, C) || !FCours->LireArticle(C.NumeroCours, L)) return false;
  // In any other state the council's course is not treated as placed, so it cannot clash.
  if (L.Etat != Impose && L.Etat != Pose) return false;
  // Both spans are half-open. A council at place 10 with duration 2 clashes with a placement at
  // 11, but not with one at 12, nor with one at 8 lasting 2, whose last place is 9. The 64-bit
  // arithmetic keeps the sums and the -1 from wrapping as unsigned values.
  return Int64{APlace} < Int64{L.Place} + L.Duree && Int64{APlace} + ADuree - 1 >= Int64{L.Place};
}

bool TRequetesConseils::RessourceEnConflitAvecConseil(Cardinal ASession, TypeGenreRessource AGenre,
                                                      Cardinal ARessource, const TypePlaceEtDuree& T,
                                                      bool AObligatoiresSeuls) const {
  // The placements depend only on the session and T, so they are computed once and compared with
  // each council. T's weeks matter only here, as the overlap test below sees places and durations
  // alone.
  const TPlaceEtDureeDynArray W = FSessionsRequetes->PlacementsDansSession(ASession, T);
  for (const Cardinal C : ListeConseilsDeRessourceDansSession(ASession, AGenre, ARessource, AObligatoiresSeuls))
    for (const TypePlaceEtDuree& P : W)
      if (ConseilChevauchePlacement(P.Place, P.Duree, C)) return true;
  return false;
}

bool TRequetesConseils::CoursEnConflitAvecConseils(Cardinal ACours, Cardinal ASession) const {
  TypeCours L;
  // A course that is itself a council is never reported as clashing with councils.
  if (!FCours->LireArticle(ACours, L) || L.StatutCours == ConseilDeClasse) return false;
  const TypeDomaine LSession = FSessionsRequetes->DomaineDeSession(ASession);
  // Place and duration stay those of the course; only the weeks are replaced for each link in the
  // loop.
  TypePlaceEtDuree T = FCours->GetPlacement(ACours);
  for (const Cardinal N : FLiens->NumerosRelationsDeCoursSurDomaine(ACours, LSession)) {
    const TypeRelationCoursRessource& R = FLiens->GetArticle(N, gaException)->FContenu;
    if (!EstProfOuSalleConseil(R.GenreRessource)) continue;
    // Weeks common to the course and the link: a course on weeks 1 to 20 with a teacher linked for
    // 10 to 30 is tested on 10 to 20.
    T.Domaine = L.DomaineCours * R.DomaineRelation * DomaineAnneeComplete;
    if (RessourceEnConflitAvecConseil(ASession, R.GenreRessource, R.NumeroRessource, T, true)) return true;
  }
  return false;
}

TypeDomaine TRequetesConseils::DomaineConflitsCoursConseils(Cardinal ACours, TypeDomaine ADomaine) const {
  TypeDomainesParConseil M;
  return DomaineConflitsCoursConseils(ACours, ADomaine, M);
}

TypeDomaine TRequetesConseils::DomaineConflitsCoursConseils(Cardinal ACours, TypeDomaine ADomaine,
                                                            TypeDomainesParConseil& AParConseil) const {
  TypeDomaine R;
  // Cleared before the early return, so the caller never finds weeks from an earlier call.
  AParConseil.clear();
  TypeCours L;
  if (!FCours->LireArticle(ACours, L) || L.StatutCours == ConseilDeClasse) return R;
  const TCardinalDynArray LLiens = FLiens->NumerosRelationsDeCours(ACours);
  TypePlaceEtDuree T = FCours->GetPlacement(ACours);
  // Restricting T first means that sessions outside the requested weeks are discarded by
  // PlacementPeutGenerSession.
  T.Domaine = T.Domaine * ADomaine * DomaineAnneeComplete;
  // The councils in which the teacher or room of each link is obligatory, each with its session,
  // in the order of the resource's links: found in one pass the first time a session needs them,
  // so that a lesson facing several sessions goes through those links once.
  struct TConseilDeSession {
    Cardinal Session, Conseil;
  };
  // One slot per link, at the same index as in LLiens. An empty optional means not searched yet,
  // while an empty vector means searched with no council found, which avoids repeating the search.
  std::vector<std::optional<std::vector<TConseilDeSession>>> ConseilsParLien(LLiens.size());
  const auto ConseilsObligatoires = [&](const TypeRelationCoursRessource& ALien) {
    std::vector<TConseilDeSession> Conseils;
    for (const Cardinal L : FLiens->NumerosRelationsDeRessource(ALien.GenreRessource, ALien.NumeroRessource)) {
      const TypeRelationCoursRessource& X = FLiens->GetArticle(L, gaException)->FContenu;
      if (!X.RessourceObligatoire) continue;
      const TArticle<TypeCours>* LCours = nullptr;
      if (!FCours->ChercherArticle(X.NumeroCours, LCours) || LCours->FContenu.StatutCours != ConseilDeClasse) continue;
      const Cardinal C = FConseils->GetNumeroConseilDeCours(X.NumeroCours);
      // The session is stored beside the council because this list covers all sessions and is
      // filtered later for each one.
      if (C != 0) Conseils.push_back({FConseils->GetNumeroSessionDeConseil(C), C});
    }
    return Conseils;
  };
  TypeParcoursXi P;
  FSessions->InitialiserParcours(P);
  while (FSessions->Suivant(P)) {
    const Cardinal S = P.FNumero;
    if (!PlacementPeutGenerSession(T, S)) continue;
    // The session's placements over its weeks: those of a link are the ones of its weeks, each
    // placement lying in one week.
    TypePlaceEtDuree TE = T;
    TE.Domaine = FSessionsRequetes->DomaineDeSession(S) * T.Domaine * DomaineAnneeComplete;
    const TPlaceEtDureeDynArray W = FSessionsRequetes->PlacementsDansSession(S, TE);
    if (W.empty()) continue;
    for (size_t I = 0; I < LLiens.size(); ++I) {
      const TypeRelationCoursRessource& Lien = FLiens->GetArticle(LLiens[I], gaException)->FContenu;
      // Kind and weeks are tested before the councils are searched, so a link that cannot clash in
      // this session costs no search.
      if (!EstProfOuSalleConseil(Lien.GenreRessource) || (Lien.DomaineRelation * TE.Domaine).EstVide()) continue;
      if (!ConseilsParLien[I]) ConseilsParLien[I] = ConseilsObligatoires(Lien);
      for (const auto& [SessionConseil, C] : *ConseilsParLien[I]) {
        if (SessionConseil != S) continue;
        // A placement counts only in weeks the link covers: a teacher linked for week 12 is not in
        // conflict through the lesson's placement in week 13.
        for (const TypePlaceEtDuree& Wj : W)
          if (!(Wj.Domaine * Lien.DomaineRelation).EstVide() && ConseilChevauchePlacement(Wj.Place, Wj.Duree, C)) {
            // Weeks are united, so a week in which councils 4 and 9 both clash appears once in R,
            // but under each of the two in AParConseil.
            R = R + Wj.Domaine;
            AParConseil[C] = AParConseil[C] + Wj.Domaine;
          }
      }
    }
  }
  return R;
}

bool TRequetesConseils::EstProfPrincipalDuConseil(Cardinal AProfesseur, Cardinal AConseil) const {
  TypeConseilDeClasse C;
  if (!FConseils->LireArticle(AConseil, C) || !FCours->ArticleExiste(C.NumeroCours)) return false;
  // A council may cover several classes; being principal teacher of one of them is enough.
  for (const Cardinal K : FLiens->RessourcesDeCoursSurDomaine(C.NumeroCours, qv::Classe, DomaineAnneeComplete))
    if (FClasses->EstProfPrincipal(K, AProfesseur, 0)) return true;
  return false;
}

bool TRequetesConseils::EstPresidentDuConseil(Cardinal APersonnel, Cardinal AConseil, Cardinal& AConvocation) const {
  // AConvocation is set even when the answer is false, for instance when the summons is not
  // mandatory, so callers must go by the returned value.
  AConvocation = FConvocations->GetNumeroConvocation(GCC_President, APersonnel, AConseil);
  TypePersonnel P;
  return AConvocation != 0 && FPersonnels->LireArticle(APersonnel, P) && P.PresidentConseil &&
         FConvocations->GetArticle(AConvocation, gaException)->FContenu.EstObligatoire;
}

bool TRequetesConseils::EstPersonnelConvoque(Cardinal APersonnel, Cardinal AConseil) const {
  Cardinal L = 0;
  // A summons as other staff counts whether mandatory or not, whereas one as president must meet
  // the stricter conditions of EstPresidentDuConseil.
  return EstPresidentDuConseil(APersonnel, AConseil, L) ||
         FConvocations->GetNumeroConvocation(GCC_AutrePersonnel, APersonnel, AConseil) != 0;
}

Cardinal TRequetesConseils::GetPresidentDuConseil(Cardinal AConseil, Cardinal& AConvocation) const {
  for (const Cardinal N : FConvocations->GetListeConvocationsDeConseilEtGenre(AConseil, GCC_President)) {
    const Cardinal P = FConvocations->GetArticle(N, gaException)->FContenu.NumeroConvoque;
    // The first summoned person who meets all the conditions wins, and AConvocation then holds
    // that summons.
    if (EstPresidentDuConseil(P, AConseil, AConvocation)) return P;
  }
  // A rejected candidate may have left a summons number here, so it is reset.
  AConvocation = 0;
  return 0;
}

TCardinalDynArray TRequetesConseils::ListeClassesDuConseil(Cardinal AConseil) const {
  TypeConseilDeClasse C;
  if (!FConseils->LireArticle(AConseil, C)) return {};
  TCardinalDynArray R = FLiens->RessourcesDeCoursSurDomaine(C.NumeroCours, qv::Classe, DomaineAnneeComplete);
  TrierConseils(R);
  return R;
}

TCardinalDynArray TRequetesConseils::ListeClassesDeSession(Cardinal ASession) const {
  TCardinalDynArray R;
  for (const Cardinal C : FConseils->GetListeConseilsDeSession(ASession))
    for (const Cardinal K : ListeClassesDuConseil(C)) R.push_back(K);
  // Two councils can share a class: {3, 5} and {2, 5} become {2, 3, 5}.
  TrierConseils(R);
  return R;
}

template <>
TRequetesConseils* TBaseXiDor::CreerRequetesReellesVlt<TRequetesConseils>() {
  return EnregistrerRequetes(std::make_unique<TRequetesConseils>(
      Table<TXiConseilDeClasse>(), Table<TXiSessionConseil>(), Table<TXiHoraireSession>(), Table<TXiCours>(),
      Table<TXiClasse>(), Table<TXiRelationCoursRessource>(), Table<TXiConvocationConseil>(),
      Table<TXiPersonnel>(), Parametres<TParametresGrille>(), Requetes<TRequetesSessionsConseil>()));
}

}  // namespace qv
