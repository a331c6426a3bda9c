/*
 * Runs the internship service's creation, changes and deletion through guarded calls that turn the
 * outcome into a bool. The lambdas capture the arguments by reference, which holds because the
 * guard's answer is returned before the function ends.
 */
#include "school/services/life/AppelsGardesStages.h"

#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/life/ServiceStage.interface.h"
#include "school/tables/life/TableDor_Stage.h"

namespace qv {

bool CreerStageSurModele(const TypeStage& AStage) {
  // N is filled by the service and read by the guard, which needs it to make the new internship
  // current.
  return AppelGardeCreation<TXiStage>(&GetServiceStage,
                                      [&](IServiceStage& S, Cardinal& N) { S.CreerSurModele(AStage, N); });
}

bool ModifierStageDates(Cardinal ANumeroStage, const TIntervalDatetimeDynArray& ADates) {
  return AppelGarde(&GetServiceStage, [&](IServiceStage& S) { S.ModifierDates(ANumeroStage, ADates); });
}

bool ModifierStageSujetDetaille(Cardinal ANumeroStage, const String& ASujetDetaille) {
  return AppelGarde(&GetServiceStage, [&](IServiceStage& S) { S.ModifierSujetDetaille(ANumeroStage, ASujetDetaille); });
}

bool SupprimerStageTableau(const TCardinalDynArray& ATableauStages) {
  return AppelGardeTableau(&GetServiceStage, ATableauStages,
                           [](IServiceStage& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                             // The partial result goes back to the guard, which reduces it to the
                             // bool returned here.
                             return S.SupprimerTableau(A, O);
                           });
}

}  // namespace qv
