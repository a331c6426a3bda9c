// The categories of lesson contents: built-in ones, told by their origin, and the users' own. The
// record and the table's base class come from TableDor_CategorieCahierDeTexte.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/lists/TableDor_CategorieCahierDeTexte.schema.h"

namespace qv {

// Only an existing category of the user's origin is modifiable and deletable; each built-in
// origin belongs to at most one category.
class TXiCategorieCahierDeTexte : public TXiCategorieCahierDeTexte_Base {
  QV_CLASSE(TXiCategorieCahierDeTexte)
 public:
  TXiCategorieCahierDeTexte() = default;

  // Empty for a missing category.
  String GetLibelle(Cardinal ANumero) const;
  // The built-in origin whose label is ALibelle, trimmed and compared ignoring case; the user's
  // origin when none. Gives their origin to categories of bases written before it existed.
  static TypeOrigineCreationCategorieCahierDeTexte OrigineDeLibelle(StringView ALibelle);
};

}  // namespace qv
