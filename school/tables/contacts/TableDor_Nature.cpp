/*
 * Registers TXiNature, supplies its factory and tells a nature's origin from its French label.
 */
#include "school/tables/contacts/TableDor_Nature.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiNature, TXiNature_Base)

TypeOrigineCreationNature TXiNature::OrigineDeLibelle(StringView ALibelle) {
  // The helper's result is cast unchecked, so its values must match the enumerators.
  return static_cast<TypeOrigineCreationNature>(OrigineDeLibelleFrancais(
      ALibelle, {u"Apprentissage", u"Passage", u"Redoublement", u"Réorientation", u"Vie active"}));
}

QV_FABRIQUE_TABLE_VLT(TXiNature)

}  // namespace qv
