#include "school/helpers/VltService.h"

#include "school/helpers/AideServicesVlt.h"
#include "school/tables/assessment/Requetes_CompetenceEleve.h"

namespace qv {

TCardinalDynArray ServicesDeLEleve(Cardinal ANumeroEleve, TDateTime ADebut, TDateTime AFin) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesCompetenceEleve* R = B ? B->Requetes<TRequetesCompetenceEleve>() : nullptr;
  return R ? R->ServicesDeLEleve(ANumeroEleve, ADebut, AFin) : TCardinalDynArray{};
}

bool ParcourirServicesDeLEleve(const std::function<bool(Cardinal ANumeroService)>& ARappel, Cardinal ANumeroEleve,
                               TDateTime ADebut, TDateTime AFin) {
  bool Reponse = false;
  for (Cardinal S : ServicesDeLEleve(ANumeroEleve, ADebut, AFin))
    if ((Reponse = ARappel(S))) break;
  return Reponse;
}

}  // namespace qv
