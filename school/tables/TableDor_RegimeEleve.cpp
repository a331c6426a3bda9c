#include "school/tables/TableDor_RegimeEleve.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRegimeEleve, TXiClientServeur<TypeRegimeEleve>)

TCardinalDynArray TXiRegimeEleve::NumerosRegimesParLibelle() const {
  TCardinalDynArray R;
  TypeParcoursXi LParcours;
  InitialiserParcoursIndex(FIndexLibelleLong, LParcours);
  while (Suivant(LParcours)) R.push_back(LParcours.FNumero);
  return R;
}

}  // namespace qv
