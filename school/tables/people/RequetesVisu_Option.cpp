/*
 * Builds the display label of an option triple from its table record, and creates the query object
 * for the school base.
 */
#include "school/tables/people/RequetesVisu_Option.h"

#include "school/tables/people/TableDor_Option.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

String TRequetesVisuOption::GetLibelleOption(Cardinal ANumeroOption) const {
  TypeOption L{};
  if (!FOptions->LireArticle(ANumeroOption, L)) return String();
  String R = L.Option1;
  // Pointers spare copying the strings; the options "A", "" and "C" give "A - C".
  for (const String* Suivante : {&L.Option2, &L.Option3})
    if (!Suivante->empty()) R += u" - " + *Suivante;
  return R;
}

template <>
TRequetesVisuOption* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuOption>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuOption>(Table<TXiOption>()));
}

}  // namespace qv
