// The address records read by the national import, kept in memory beside the base's addresses
// (same record). Several records may share an ident: the ident index is not unique. The base
// class with its indexes and references comes from TableDor_CoordonneesMemoire.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/lists/TableDor_CoordonneesMemoire.schema.h"

namespace qv {

class TXiCoordonneesMemoire : public TXiCoordonneesMemoire_Base {
  QV_CLASSE(TXiCoordonneesMemoire)
 public:
  using TXiCoordonneesMemoire_Base::TXiCoordonneesMemoire_Base;

  TCardinalDynArray NumerosCoordonneesDePays(Cardinal ANumeroPays) const;
  TCardinalDynArray NumerosCoordonneesDeVille(Cardinal ANumeroVille) const;
};

}  // namespace qv
