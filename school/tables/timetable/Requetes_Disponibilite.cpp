/*
 * Judges availability records by the weeks they hold: which cover neither of the year's two
 * frequencies QZ1 and QZ2 in full, and which change once their weeks are extended to the periods
 * of a calendar. The list methods take record numbers from the availability table and filter them
 * one at a time. Nothing here writes to a table. A separate query gives the resource whose number
 * stands for a class part or a room.
 */
#include "school/tables/timetable/Requetes_Disponibilite.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/Requetes_Domaines.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/timetable/TableDor_RelationSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

// An unreadable record or one of genre GA_Cours gives false. With QZ1 as weeks 1, 3, 5 and QZ2 as
// 2, 4, 6, a record on 1, 3, 5, 6 covers QZ1 and gives false, while one on 1, 2 gives true without
// a calendar.
bool TRequetesDisponibilite::EstDisponibilitePartielle(Cardinal ADisponibilite, Cardinal ACalendrier) const {
  TypeDisponibilite A;
  if (!FDisponibilites->LireArticle(ADisponibilite, A) || A.GenreArticle == GA_Cours) return false;
  // The set operations keep weeks 1 to 52 only.
  const TypeDomaine LQZ1 = FAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1) * DomaineAnneeComplete;
  const TypeDomaine LQZ2 = FAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2) * DomaineAnneeComplete;
  const TypeDomaine S = A.DomaineDisponibilite * DomaineAnneeComplete;
  if (S * LQZ1 == LQZ1 || S * LQZ2 == LQZ2) return false;
  if (ACalendrier == 0) return true;
  const TypeDomaine E = FDomaines->DomaineEtenduAuxPeriodes(S, ACalendrier);
  // Both frequencies must change: if weeks 1, 2 extend to 1, 2, 3, the QZ2 part stays at 2 and the
  // result is false.
  return !(E * LQZ1 == S * LQZ1) && !(E * LQZ2 == S * LQZ2);
}

void TRequetesDisponibilite::DisponibilitesPartielles(TypeGenreArticleDispo AGenre, Cardinal AArticle,
                                                      bool AToutesSemaines, TypeDomaine ADomaine, Cardinal ACalendrier,
                                                      TCardinalDynArray& AListe) const {
  // Earlier contents of the list are dropped, even when nothing is found.
  AListe.clear();
  // ADomaine is ignored when AToutesSemaines is true.
  const TCardinalDynArray L = AToutesSemaines
                                  ? FDisponibilites->NumerosDisponibilitesDeArticle(AArticle, AGenre)
                                  : FDisponibilites->NumerosDisponibilitesDeArticleSurDomaine(AArticle, AGenre, ADomaine);
  for (Cardinal N : L)
    if (EstDisponibilitePartielle(N, ACalendrier)) AListe.push_back(N);
}

TCardinalDynArray TRequetesDisponibilite::DisponibilitesModifieesParCalendrier(TypeGenreArticleDispo AGenre,
                                                                               Cardinal AArticle,
                                                                               Cardinal ACalendrier) const {
  TCardinalDynArray R;
  if (ACalendrier == 0 || AGenre == GA_Cours) return R;
  for (Cardinal N : FDisponibilites->NumerosDisponibilitesDeArticle(AArticle, AGenre)) {
    const TypeDomaine S = FDisponibilites->Lire(N).DomaineDisponibilite * DomaineAnneeComplete;
    const TypeDomaine E = FDomaines->DomaineEtenduAuxPeriodes(S, ACalendrier) * DomaineAnneeComplete;
    // An empty extension is not reported, even though it differs from a record that has weeks.
    if (!E.EstVide() && !(E == S)) R.push_back(N);
  }
  return R;
}

Cardinal TRequetesDisponibilite::RessourcePorteuseDeDisponibilites(TypeGenreRessource AGenre, Cardinal ANumero) const {
  switch (AGenre) {
    case PartieDivision: return FParties->NumeroClasseDePartie(ANumero);
    case Salle: {
      // A root group of 0 means the room stands for itself.
      const Cardinal LRacine = FRelationsSalles->GroupeRacineDeSalle(ANumero);
      return LRacine ? LRacine : ANumero;
    }
    default: return ANumero;
  }
}

template <>
TRequetesDisponibilite* TBaseXiDor::CreerRequetesReellesVlt<TRequetesDisponibilite>() {
  return EnregistrerRequetes(std::make_unique<TRequetesDisponibilite>(
      Table<TXiProfesseur>(), Table<TXiClasse>(), Table<TXiSalle>(), Table<TXiCours>(), Table<TXiDisponibilite>(),
      Table<TXiPartieDeClasse>(), Table<TXiRelationSalles>(), Parametres<TParametresAnnee>(),
      Requetes<TRequetesDomaines>()));
}

}  // namespace qv
