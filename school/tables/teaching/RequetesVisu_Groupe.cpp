#include "school/tables/teaching/RequetesVisu_Groupe.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Groupe.h"

namespace qv {

String TRequetesVisuGroupe::StrGroupe(const TypeGroupe& AGroupe) { return AGroupe.NomVELTRAC; }

String TRequetesVisuGroupe::StrGroupeNumero(Cardinal ANumero) const {
  TypeGroupe G;
  if (!FGroupes || ANumero == 0 || !FGroupes->LireSiExiste(ANumero, G)) return {};
  return StrGroupe(G);
}

// The school base's display texts of the groups, over its groups.
template <>
TRequetesVisuGroupe* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuGroupe>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuGroupe>(Table<TXiGroupe>()));
}

}  // namespace qv
