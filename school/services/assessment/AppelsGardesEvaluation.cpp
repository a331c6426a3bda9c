#include "school/services/assessment/AppelsGardesEvaluation.h"

#include "school/services/assessment/I_ServiceAppreciation.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/assessment/TableDor_Appreciation.h"

namespace qv {

bool CreerAppreciation(Cardinal ANumeroEleve, Cardinal ANumeroClasse, Cardinal ANumeroService, Cardinal ARangAppreciation,
                       Cardinal ANumeroPeriodeNotation, const String& AIntitule) {
  return AppelGardeCreation<TXiAppreciation>(&GetServiceAppreciation, [&](IServiceAppreciation& S, Cardinal& N) {
    S.Creer(ANumeroEleve, ANumeroClasse, ANumeroService, ARangAppreciation, ANumeroPeriodeNotation, AIntitule, N);
  });
}

bool ModifierAppreciationIntitule(Cardinal ANumeroAppreciation, const String& AIntitule) {
  return AppelGarde(&GetServiceAppreciation,
                    [&](IServiceAppreciation& S) { S.ModifierIntitule(ANumeroAppreciation, AIntitule); });
}

bool SupprimerAppreciation(Cardinal ANumeroAppreciation) {
  return AppelGarde(&GetServiceAppreciation, [&](IServiceAppreciation& S) { S.Supprimer(ANumeroAppreciation); });
}

bool SupprimerAppreciationTableau(const TCardinalDynArray& ATableauAppreciations) {
  return AppelGardeTableau(&GetServiceAppreciation, ATableauAppreciations,
                           [](IServiceAppreciation& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                             return S.SupprimerTableau(A, O);
                           });
}

}  // namespace qv
