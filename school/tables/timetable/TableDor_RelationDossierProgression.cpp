/*
 * Reads the folder tree through its links, downwards by the parent's ordered list and upwards by
 * repeated PereDe calls.
 */
#include "school/tables/timetable/TableDor_RelationDossierProgression.h"

#include <set>

#include "school/tables/timetable/TableDor_DossierProgression.h"

namespace qv {

TCardinalDynArray TXiRelationDossierProgression::FilsDePere(Cardinal ANumeroPere) const {
  TCardinalDynArray LFils;
  for (Cardinal N : RelationsDePere(ANumeroPere)) LFils.push_back(Relation(N).NumeroFils);
  return LFils;
}

Integer TXiRelationDossierProgression::DernierOrdre(Cardinal ANumeroPere) const {
  const TCardinalDynArray L = RelationsDePere(ANumeroPere);
  // The last link holds the highest position only because RelationsDePere sorts by ascending
  // position.
  return L.empty() ? 0 : Relation(L.back()).Ordre;
}

TCardinalDynArray TXiRelationDossierProgression::RelationsDePereAPartirDe(Cardinal ANumeroPere, Integer AOrdre) const {
  TCardinalDynArray L = RelationsDePere(ANumeroPere);
  std::erase_if(L, [&](Cardinal N) { return Relation(N).Ordre < AOrdre; });
  return L;
}

bool TXiRelationDossierProgression::EstDescendantDe(Cardinal ANumeroDossier, Cardinal AAncetre) const {
  // Seeding with the folder itself ends loops: with 5 under 3 and 3 under 5, the walk from 5
  // visits 3, then stops at 5.
  std::set<Cardinal> LVus{ANumeroDossier};
  for (Cardinal N = PereDe(ANumeroDossier); N != 0 && LVus.insert(N).second; N = PereDe(N))
    if (N == AAncetre) return true;
  return false;
}

}  // namespace qv
