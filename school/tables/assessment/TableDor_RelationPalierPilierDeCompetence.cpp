/*
 * Works on the relations between levels and pillars: sets of relations picked by level code, the
 * indexing of their identifiers and the next order within a level. The sets share one path: a code
 * and a pillar become a relation number, 0 when something is missing, and the zeros are removed at
 * the end.
 */
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"

#include <set>

#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {

// Relations without an identifier stay out of the index, so several can lack one without clashing
// as duplicates.
TypeModeIndexation TXiRelationPalierPilierDeCompetence::ModeIndexationIdLPC(
    const TypeRelationPalierPilierDeCompetence& ARelation) const {
  return ARelation.IdLPC.empty() ? modeNonIndexe : modeUnique;
}

// An unknown level code or a pillar 0 gives 0 without any search.
Cardinal TXiRelationPalierPilierDeCompetence::RelationDeCode(StringView ACodePalier, Cardinal APilier) const {
  const Cardinal Palier = FPaliers->GetNumeroPalierDeCode(String(ACodePalier));
  return Palier != 0 && APilier != 0 ? GetNumeroRelation(Palier, APilier) : 0;
}

namespace {

// A std::set is ordered and holds 0 at most once, so one erase drops every failed lookup: 0, 6, 4
// gives 4, 6.
TCardinalDynArray Existantes(std::set<Cardinal> ARelations) {
  ARelations.erase(0);
  return TCardinalDynArray(ARelations.begin(), ARelations.end());
}

}  // namespace

TCardinalDynArray TXiRelationPalierPilierDeCompetence::GetEnsembleRelationsPiliersP3() const {
  std::set<Cardinal> R;
  for (const Cardinal Pilier : FPiliers->NumerosPiliersDuSocle()) R.insert(RelationDeCode(u"P3", Pilier));
  return Existantes(std::move(R));
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::GetEnsembleRelationsP4P5() const {
  return Existantes({RelationDeCode(u"P4", FPiliers->GetPilierINFCOM()), RelationDeCode(u"P4", FPiliers->GetPilierLVEA2()),
                     RelationDeCode(u"P5", FPiliers->GetPilierLVEA2())});
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::GetEnsembleRelationsLectureSeuleDepuisXML() const {
  TCardinalDynArray L;
  for (const Cardinal N : ListeNumeros())
    if (const auto* A = GetArticle(N, gaNil); A && A->FContenu.LectureSeule && A->FContenu.DepuisXML) L.push_back(N);
  return L;
}

Integer TXiRelationPalierPilierDeCompetence::GetProchainOrdreDansPalier(Cardinal APalier) const {
  const TCardinalDynArray L = GetListeRelationsDePalier(APalier);
  // Takes the last relation's order plus one, so the list must end with the highest order: a last
  // order of 4 gives 5, and an empty level starts at 1.
  return L.empty() ? 1 : Lire(L.back()).OrdreDansPalier + 1;
}

}  // namespace qv
