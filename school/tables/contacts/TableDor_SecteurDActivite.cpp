/*
 * Registers TXiSecteurDActivite, supplies its factory and tells a sector's origin from its French
 * label.
 */
#include "school/tables/contacts/TableDor_SecteurDActivite.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiSecteurDActivite, TXiSecteurDActivite_Base)

TypeOrigineCreationSecteurDActivite TXiSecteurDActivite::OrigineDeLibelle(StringView ALibelle) {
  // The helper's result becomes the enumerator as it is, so labels and enumerators must change
  // together.
  return static_cast<TypeOrigineCreationSecteurDActivite>(OrigineDeLibelleFrancais(
      ALibelle, {u"Ens. agricole", u"Ens. général", u"Ens. techn. hôtelier", u"Ens. techn. industriel",
                 u"Ens. techn. tertiaire"}));
}

QV_FABRIQUE_TABLE_VLT(TXiSecteurDActivite)

}  // namespace qv
