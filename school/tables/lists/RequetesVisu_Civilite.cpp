#include "school/tables/lists/RequetesVisu_Civilite.h"

#include "core/base/Chaines.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Civilite.h"

namespace qv {

String TRequetesVisuCivilite::GetLibelleCivilite(Cardinal ANumero) const {
  TypeCivilite C;
  if (!FCivilites || ANumero == 0 || !FCivilites->LireSiExiste(ANumero, C)) return {};
  return String(Trim(C.Nom));
}

// The school base's display queries of the civilities, over its civilities.
template <>
TRequetesVisuCivilite* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuCivilite>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuCivilite>(Table<TXiCivilite>()));
}

}  // namespace qv
