/*
 * Recognises built-in sectors by their French labels; the number the search returns is cast
 * directly to the origin type, so both numberings must agree.
 */
#include "school/tables/life/TableDor_SecteurDActivite.h"

namespace qv {

TypeOrigineCreationSecteurDActivite TXiSecteurDActivite::OrigineDeLibelle(StringView ALibelle) {
  return static_cast<TypeOrigineCreationSecteurDActivite>(OrigineDeLibelleFrancais(
      ALibelle, {u"Ens. agricole", u"Ens. général", u"Ens. techn. hôtelier", u"Ens. techn. industriel",
                 u"Ens. techn. tertiaire"}));
}

}  // namespace qv
