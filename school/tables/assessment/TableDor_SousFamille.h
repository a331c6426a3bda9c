// The sub-families: the named parts of a family. The record, TXiSousFamille_Base with its unique
// (family, name) index and the list of a family's sub-families by name come from
// TableDor_SousFamille.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_SousFamille.schema.h"

namespace qv {

class TXiSousFamille : public TXiSousFamille_Base {
  QV_CLASSE(TXiSousFamille)
 public:
  using TXiSousFamille_Base::TXiSousFamille_Base;
  // The sub-family's family, 0 when it does not exist.
  Cardinal FamilleDeSousFamille(Cardinal ANumero) const;
};

}  // namespace qv
