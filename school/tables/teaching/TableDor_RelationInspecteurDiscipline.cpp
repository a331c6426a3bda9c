/*
 * Lists the links between inspectors and disciplines from either side, each side with its own
 * index, and turns an inspector's links into discipline numbers.
 */
#include "school/tables/teaching/TableDor_RelationInspecteurDiscipline.h"

#include <algorithm>

#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"

namespace qv {

TCardinalDynArray TXiRelationInspecteurDiscipline::GetListeRelationsDInspecteur(Cardinal ANumeroInspecteur) const {
  // Only the inspector is filled in, so the search covers all his disciplines.
  return NumerosParCle(*this, FIndexInspecteurDiscipline,
                       [&](TypeRelationInspecteurDiscipline& L) { L.NumeroInspecteur = ANumeroInspecteur; });
}

TCardinalDynArray TXiRelationInspecteurDiscipline::GetListeRelationsDeDiscipline(Cardinal ANumeroDiscipline) const {
  return NumerosParCle(*this, FIndexDisciplineInspecteur,
                       [&](TypeRelationInspecteurDiscipline& L) { L.NumeroDiscipline = ANumeroDiscipline; });
}

TCardinalDynArray TXiRelationInspecteurDiscipline::GetDisciplinesDInspecteur(Cardinal ANumeroInspecteur) const {
  TCardinalDynArray LDisciplines;
  for (const Cardinal N : GetListeRelationsDInspecteur(ANumeroInspecteur)) {
    TypeRelationInspecteurDiscipline L{};
    // A link that cannot be read is left out rather than giving discipline 0.
    if (LireArticle(N, L)) LDisciplines.push_back(L.NumeroDiscipline);
  }
  // Makes the ascending order of numbers independent of the order of the links.
  std::ranges::sort(LDisciplines);
  return LDisciplines;
}

}  // namespace qv
