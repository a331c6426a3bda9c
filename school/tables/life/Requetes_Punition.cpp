/*
 * Finds which course a student was in at an annual place, with his subject and teacher there, and
 * applies this to the exclusion place of a punishment. The place is first turned into a week and
 * an open-day flag, then the course is searched, and the subject and teacher are asked for that
 * week alone.
 */
#include "school/tables/life/Requetes_Punition.h"

#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_ReportPunition.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/Requetes_CoursDEleve.h"

namespace qv {

TRequetesPunition::TRequetesPunition(TXiPunition* APunitions, TXiProgrammationPunition* AProgrammations,
                                     TXiReportPunition* AReports, TXiCours* ACours,
                                     TRequetesCoursDEleve* ACoursDEleve, TRequetesPlaces* APlaces)
    : FPunitions(APunitions),
      FProgrammations(AProgrammations),
      FReports(AReports),
      FCours(ACours),
      FCoursDEleve(ACoursDEleve),
      FPlaces(APlaces) {}

void TRequetesPunition::CoursDElevePendantPlace(Cardinal ANumeroEleve, Cardinal APlace, Cardinal& AMatiere,
                                                Cardinal& AProfesseur, Cardinal& ACours) const {
  // Cleared first, so each early return below leaves all three at 0.
  AMatiere = AProfesseur = ACours = 0;
  Integer LSemaine = 0;
  bool LOuvert = false;
  FPlaces->PlaceEtSemaineDePlaceAnnuelle(static_cast<Integer>(APlace), LSemaine, LOuvert);
  if (!LOuvert) return;
  static const TypeStatutsCours cStatuts{EnseignementNormal, EnseignementRemplacement, EnseignementPermanence};
  static const TypeParentesCours cParentesExclues{CoursPere};
  // The same place is given as both ends, which makes the interval a single place.
  const TCardinalDynArray L = FCoursDEleve->CoursDEleveEntrePlaces(ANumeroEleve, static_cast<Integer>(APlace),
                                                                   static_cast<Integer>(APlace), cStatuts,
                                                                   cParentesExclues, 0, true);
  // ACours is set only once the course is known to exist, so no caller receives the number of a
  // missing one.
  if (L.empty() || !FCours->ArticleExiste(L.front())) return;
  ACours = L.front();
  TypeDomaine LSemaines;
  LSemaines.Inclure(LSemaine);
  AMatiere = FCoursDEleve->MatiereDEleveDansCours(ACours, ANumeroEleve, 0, LSemaines);
  TypeEnsemblesCardinalParGenre LRessources;
  FCoursDEleve->RessourcesDuCoursPourEleve(ACours, ANumeroEleve, Professeur, false, 0, false, LSemaines, LRessources);
  // The count is tested before the first element is read; a course without a teacher keeps its
  // number and subject while AProfesseur stays 0.
  if (LRessources[Professeur].Count() > 0) AProfesseur = LRessources[Professeur].GetElement(0);
}

void TRequetesPunition::CoursDExclusionDePunition(Cardinal ANumeroPunition, Cardinal& AMatiere,
                                                  Cardinal& AProfesseur, Cardinal& ACours) const {
  // Needed although CoursDElevePendantPlace clears them too, since it is not called when the
  // punishment is missing.
  AMatiere = AProfesseur = ACours = 0;
  // With gaNil a missing punishment comes back as a null pointer, tested below, instead of an
  // exception.
  const auto* P = FPunitions->GetArticle(ANumeroPunition, gaNil);
  if (P) CoursDElevePendantPlace(P->FContenu.NumeroEleve, P->FContenu.PlaceExclusion, AMatiere, AProfesseur, ACours);
}

template <>
TRequetesPunition* TBaseXiDor::CreerRequetesReellesVlt<TRequetesPunition>() {
  return EnregistrerRequetes(std::make_unique<TRequetesPunition>(
      Table<TXiPunition>(), Table<TXiProgrammationPunition>(), Table<TXiReportPunition>(), Table<TXiCours>(),
      Requetes<TRequetesCoursDEleve>(), Requetes<TRequetesPlaces>()));
}

}  // namespace qv
