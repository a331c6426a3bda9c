#include "school/helpers/VltService.h"

#include "school/helpers/AideServicesVlt.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"

namespace qv {

TCardinalDynArray ServicesDeLEleve(Cardinal ANumeroEleve, TDateTime ADebut, TDateTime AFin, bool AFiltre) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesServiceNotation* R = B ? B->Requetes<TRequetesServiceNotation>() : nullptr;
  return R ? R->GetListeServicesDeLElevePourLaPeriode(ANumeroEleve, AFiltre, ADebut, AFin) : TCardinalDynArray{};
}

bool ParcourirServicesDeLEleve(const std::function<bool(Cardinal ANumeroService)>& ARappel, Cardinal ANumeroEleve,
                               TDateTime ADebut, TDateTime AFin, bool AFiltre) {
  bool Reponse = false;
  for (Cardinal S : ServicesDeLEleve(ANumeroEleve, ADebut, AFin, AFiltre))
    if ((Reponse = ARappel(S))) break;
  return Reponse;
}

}  // namespace qv
