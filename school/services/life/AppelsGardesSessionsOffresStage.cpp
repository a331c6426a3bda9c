/*
 * Wraps operations of the session and offer services in guarded calls that answer a bool instead
 * of letting the caller handle a failure. Each function gives the guard a service getter and a
 * lambda; the guard obtains the service and runs the lambda on it.
 */
#include "school/services/life/AppelsGardesSessionsOffresStage.h"

#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/life/ServiceOffreDeStage.interface.h"
#include "school/services/life/ServiceSessionDeStage.interface.h"
#include "school/tables/life/TableDor_SessionDeStage.h"

namespace qv {

bool CreerSessionDeStageSurModele(const TypeSessionDeStage& ASessionDeStage) {
  // The record class is named so that the guard can make the new session current in its table; N
  // carries the new number from the service back to the guard.
  return AppelGardeCreation<TXiSessionDeStage>(&GetServiceSessionDeStage, [&](IServiceSessionDeStage& S, Cardinal& N) {
    S.CreerSurModele(ASessionDeStage, N);
  });
}

bool ModifierSessionDeStageDates(Cardinal ANumeroSessionDeStage, const TIntervalDatetimeDynArray& ADates) {
  return AppelGarde(&GetServiceSessionDeStage,
                    [&](IServiceSessionDeStage& S) { S.ModifierDates(ANumeroSessionDeStage, ADates); });
}

bool SupprimerSessionDeStageTableau(const TCardinalDynArray& ATableauSessionsDeStage) {
  return AppelGardeTableau(&GetServiceSessionDeStage, ATableauSessionsDeStage,
                           [](IServiceSessionDeStage& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                             // The option is chosen by the guard, not by the caller, and passed on
                             // as it comes.
                             return S.SupprimerTableau(A, O);
                           });
}

bool SupprimerOffreDeStageTableau(const TCardinalDynArray& ATableauOffresDeStage) {
  return AppelGardeTableau(&GetServiceOffreDeStage, ATableauOffresDeStage,
                           [](IServiceOffreDeStage& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                             return S.SupprimerTableau(A, O);
                           });
}

}  // namespace qv
