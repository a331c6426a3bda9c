/*
 * Navigates the father and child links between forecast services and derives answers about a
 * father's children. FilsDirects reads the links, FilsDeService turns them into a set and can go
 * down through all generations, and the duration and creation checks combine the children with
 * their records read through FServices. Those checks first pass through LirePereNonRegroupement,
 * which restricts them to fathers that are not groupings.
 */
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"

#include <algorithm>

#include "school/tables/timetable/ChampsArticles.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"

namespace qv {

Cardinal TXiRelationServicesPrevisionnels::PereDeService(Cardinal ANumeroFils) const {
  const Cardinal N = RelationDeFils(ANumeroFils);
  return N ? GetArticle(N, gaNil)->FContenu.NumeroServicePere : 0;
}

// The key holds the father alone and one field counts, so all its links match; a child linked
// twice is listed twice.
TCardinalDynArray TXiRelationServicesPrevisionnels::FilsDirects(Cardinal ANumeroPere) const {
  TypeRelationServicesPrevisionnels LCle{};
  LCle.NumeroServicePere = ANumeroPere;
  return ChampDesArticles(*this, ListeNumerosDeCle(FIndexPereFils, LCle, 1),
                          &TypeRelationServicesPrevisionnels::NumeroServiceFils);
}

TCardinalDynArray TXiRelationServicesPrevisionnels::FilsDirectsDistincts(Cardinal ANumeroPere) const {
  // The links come in their index's order, by child: the repeats are neighbours. In another
  // order, through the set.
  TCardinalDynArray R = FilsDirects(ANumeroPere);
  if (!std::is_sorted(R.begin(), R.end())) return FilsDeService(ANumeroPere, false).GetTableau();
  // unique only removes neighbours, hence the sort test before it: 3, 5, 5, 8 becomes 3, 5, 8.
  R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

TypeEnsembleCardinal TXiRelationServicesPrevisionnels::FilsDeService(Cardinal ANumeroPere, bool ATous) const {
  TypeEnsembleCardinal R;
  const TCardinalDynArray Directs = FilsDirects(ANumeroPere);
  R.AjouterTableau(Directs);
  if (!ATous) return R;
  // Each child's children, breadth first; a service met again (the father included) is not
  // walked twice.
  TypeEnsembleCardinal Parcourus;
  Parcourus.Ajouter(ANumeroPere);
  TCardinalDynArray AParcourir = Directs;
  bool Cycle = false;
  // Walks by index because the loop appends to the array it reads, which would invalidate
  // iterators.
  for (size_t I = 0; I < AParcourir.size(); ++I) {
    // Ajouter answers false for a service already walked, which ends the loop on circular links.
    // With 1 father of 2 and 2 father of 1, the walk from 1 takes 2, queues 1, then refuses it and
    // reports; the result holds both 1 and 2.
    if (!Parcourus.Ajouter(AParcourir[I])) {
      Cycle = true;
      continue;
    }
    for (const Cardinal Fils : FilsDirects(AParcourir[I])) {
      R.Ajouter(Fils);
      AParcourir.push_back(Fils);
    }
  }
  if (Cycle) FCycles.Signaler(u"TXiRelationServicesPrevisionnels", ANumeroPere);
  return R;
}

// Also checks FServices for its callers, which use the pointer without testing it once this has
// answered true.
bool TXiRelationServicesPrevisionnels::LirePereNonRegroupement(Cardinal ANumeroService) const {
  TypeServicePrevisionnel S;
  return FServices && FServices->LireArticle(ANumeroService, S) && S.EstPere && !S.EstRegroupement;
}

TypeDuree TXiRelationServicesPrevisionnels::DureeDesFilsDeGenre(Cardinal ANumeroService,
                                                                TypeGenreDureePrev AGenre) const {
  TypeDuree D;
  if (!LirePereNonRegroupement(ANumeroService)) return D;
  for (const Cardinal N : FilsDeService(ANumeroService, false).GetTableau()) {
    TypeServicePrevisionnel C;
    // Children that are fathers themselves are left out: with children of 2 and 1.5 and a child
    // father of 3, only 2 and 1.5 are added. The set counts a child linked twice once.
    if (FServices->LireArticle(N, C) && !C.EstPere)
      D.FValeur += TXiServicePrevisionnel::DureeDeGenreDe(AGenre, C).FValeur;
  }
  return D;
}

// Takes the lowest-numbered child that was not created manually and has a positive duration;
// ANumeroFils is 0 whenever the answer is false.
bool TXiRelationServicesPrevisionnels::PremierFilsAvecDuree(Cardinal ANumeroService, TypeGenreDureePrev AGenre,
                                                            Cardinal& ANumeroFils) const {
  ANumeroFils = 0;
  if (!LirePereNonRegroupement(ANumeroService)) return false;
  for (const Cardinal N : FilsDeService(ANumeroService, false).GetTableau()) {
    TypeServicePrevisionnel C;
    if (FServices->LireArticle(N, C) && !C.CreationManuelle && TXiServicePrevisionnel::DureeDeGenreDe(AGenre, C) > 0.0) {
      ANumeroFils = N;
      return true;
    }
  }
  return false;
}

// A father without children answers true, since nothing contradicts it, and a child whose record
// cannot be read is ignored.
bool TXiRelationServicesPrevisionnels::FilsTousAutomatiques(Cardinal ANumeroService) const {
  if (!LirePereNonRegroupement(ANumeroService)) return false;
  for (const Cardinal N : FilsDirects(ANumeroService)) {
    TypeServicePrevisionnel C;
    if (FServices->LireArticle(N, C) && C.CreationManuelle) return false;
  }
  return true;
}

}  // namespace qv
