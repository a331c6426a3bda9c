// The business sectors. The record, TXiSecteurDActivite_Base and its indexes come from
// TableDor_SecteurDActivite.schema.
#pragma once

#include "school/tables/life/TableDor_SecteurDActivite.schema.h"

namespace qv {

class TXiSecteurDActivite : public TXiSecteurDActivite_Base {
  QV_CLASSE(TXiSecteurDActivite)
 public:
  using TXiSecteurDActivite_Base::TXiSecteurDActivite_Base;

  // The sector of that built-in origin; 0 for the user's.
  Cardinal GetNumeroParOrigine(TypeOrigineCreationSecteurDActivite AOrigine) const { return NumeroDOrigine(AOrigine); }
  // The built-in sector a label names, trimmed and ignoring case: "Ens. agricole", "Ens. général",
  // "Ens. techn. hôtelier", "Ens. techn. industriel", "Ens. techn. tertiaire"; the user's origin
  // for any other.
  static TypeOrigineCreationSecteurDActivite OrigineDeLibelle(StringView ALibelle);
};

}  // namespace qv
