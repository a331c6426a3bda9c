#include "school/tables/timetable/Types_TraitementEmploiDuTemps.h"

#include <algorithm>

namespace qv {

namespace {

void AjouterCompte(TypeRefusMultiple& ATally, TypeCodeRefus ACode, Cardinal ANombre) {
  const auto I = std::find_if(ATally.begin(), ATally.end(), [&](const TypeRefusCompte& E) { return E.Code == ACode; });
  if (I != ATally.end())
    I->Nombre += ANombre;
  else
    ATally.push_back({ACode, ANombre});
}

}  // namespace

void AjouterCodeRefus(TypeRefusMultiple& ATally, TypeCodeRefus ACode) { AjouterCompte(ATally, ACode, 1); }

bool AjouterRefus(TypeRefusMultiple& ATally, const TypeRefus& ARefus) {
  for (Integer C = TypeRefus::Minimum; C <= TypeRefus::Maximum; ++C)
    if (ARefus.Contient(static_cast<TypeCodeRefus>(C))) AjouterCodeRefus(ATally, static_cast<TypeCodeRefus>(C));
  return !ARefus.EstVide();
}

void AjouterRefusMultiple(TypeRefusMultiple& ATally, const TypeRefusMultiple& AAutre) {
  for (const TypeRefusCompte& E : AAutre) AjouterCompte(ATally, E.Code, E.Nombre);
}

TypeRefus RefusMultipleEnRefus(const TypeRefusMultiple& ATally) {
  TypeRefus R;
  for (const TypeRefusCompte& E : ATally) R.Inclure(E.Code);
  return R;
}

bool ViderResultatPlacement(TypeResultatPlacement& AResultat) {
  AResultat.CousinsGenants.clear();
  AResultat.ConditionsBloquantes = {};
  AResultat.Refus = {};
  return false;
}

}  // namespace qv
