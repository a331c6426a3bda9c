#include "school/tables/assessment/Requetes_CompetenceEleve.h"

#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_PilierDeCompetence.h"

namespace qv {

TCardinalDynArray TRequetesCompetenceEleve::GetListeServicesPourPilier(Cardinal APilier, Cardinal AEleve) const {
  if (APilier != 0 && FPiliers && FPiliers->EstPilierLVEA2(APilier))
    return FServiceNotation ? FServiceNotation->GetListeServicesLVEDeLEleve(AEleve) : TCardinalDynArray{};
  return {0};
}

template <>
TRequetesCompetenceEleve* TBaseXiDor::CreerRequetesReellesVlt<TRequetesCompetenceEleve>() {
  return EnregistrerRequetes(
      std::make_unique<TRequetesCompetenceEleve>(Table<TXiPilierDeCompetence>(), Requetes<TRequetesServiceNotation>()));
}

}  // namespace qv
