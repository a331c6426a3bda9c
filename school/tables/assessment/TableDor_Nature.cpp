/*
 * Turns a label into its built-in origin; the cast relies on the labels following the origins'
 * order.
 */
#include "school/tables/assessment/TableDor_Nature.h"

namespace qv {

TypeOrigineCreationNature TXiNature::OrigineDeLibelle(StringView ALibelle) {
  return static_cast<TypeOrigineCreationNature>(OrigineDeLibelleFrancais(
      ALibelle, {u"Apprentissage", u"Passage", u"Redoublement", u"Réorientation", u"Vie active"}));
}

}  // namespace qv
