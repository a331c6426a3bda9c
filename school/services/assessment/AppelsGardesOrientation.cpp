#include "school/services/assessment/AppelsGardesOrientation.h"

#include "school/services/assessment/I_ServiceOrientationEleve.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"

namespace qv {

bool CreerOrientationEleve(Cardinal ANumeroEleve, TypeGenreOrientation AGenreOrientation, Cardinal AOrdre,
                           TypeOrigineSaisieOrientation AOrigineSaisie) {
  return AppelGardeCreation<TXiOrientationEleve>(&GetServiceOrientationEleve, [&](IServiceOrientationEleve& S, Cardinal& N) {
    S.Creer(ANumeroEleve, AGenreOrientation, AOrdre, AOrigineSaisie, N);
  });
}

bool ModifierOrientationEleve(Cardinal ANumeroOrientationEleve, const TypeOrientationEleve& AOrientationEleve) {
  return AppelGarde(&GetServiceOrientationEleve,
                    [&](IServiceOrientationEleve& S) { S.Modifier(ANumeroOrientationEleve, AOrientationEleve); });
}

bool SupprimerOrientationEleve(Cardinal ANumeroOrientationEleve) {
  return AppelGarde(&GetServiceOrientationEleve,
                    [&](IServiceOrientationEleve& S) { S.Supprimer(ANumeroOrientationEleve); });
}

}  // namespace qv
