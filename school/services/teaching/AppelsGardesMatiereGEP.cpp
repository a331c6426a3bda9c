/*
 * Exposes six operations of IServiceMatiereGEP as plain functions that answer a bool. Each hands
 * the shared guarded-call helper the service getter and a lambda with the single service call, so
 * obtaining the service and handling a failure stay in the helper. The lambdas capture the
 * arguments by reference and must therefore run before the function returns.
 */
#include "school/services/teaching/AppelsGardesMatiereGEP.h"

#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/teaching/ServiceMatiereGEP.interface.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"

namespace qv {

bool CreerSurModeleMatiereGEP(const TypeMatiereGEP& AMatiereGEP) {
  // The service writes the new subject's number into N, which the helper supplies; the caller gets
  // only the bool.
  return AppelGardeCreation<TXiMatiereGEP>(&GetServiceMatiereGEP,
                                           [&](IServiceMatiereGEP& S, Cardinal& N) { S.CreerSurModele(AMatiereGEP, N); });
}

bool SupprimerMatiereGEP(Cardinal ANumeroMatiereGEP, bool ADeleteRelationGEP) {
  return AppelGarde(&GetServiceMatiereGEP, [&](IServiceMatiereGEP& S) { S.Supprimer(ANumeroMatiereGEP, ADeleteRelationGEP); });
}

bool ModifierMatriculeMatiereGEP(Cardinal ANumeroMatiereGEP, const String& AMatricule) {
  return AppelGarde(&GetServiceMatiereGEP, [&](IServiceMatiereGEP& S) { S.ModifierMatricule(ANumeroMatiereGEP, AMatricule); });
}

bool ModifierCodeMatiereGEP(Cardinal ANumeroMatiereGEP, const String& ACode) {
  return AppelGarde(&GetServiceMatiereGEP, [&](IServiceMatiereGEP& S) { S.ModifierCode(ANumeroMatiereGEP, ACode); });
}

bool ModifierLibelleMatiereGEP(Cardinal ANumeroMatiereGEP, const String& ALibelle) {
  return AppelGarde(&GetServiceMatiereGEP, [&](IServiceMatiereGEP& S) { S.ModifierLibelle(ANumeroMatiereGEP, ALibelle); });
}

bool ModifierLibelleLongMatiereGEP(Cardinal ANumeroMatiereGEP, const String& ALibelleLong) {
  return AppelGarde(&GetServiceMatiereGEP,
                    [&](IServiceMatiereGEP& S) { S.ModifierLibelleLong(ANumeroMatiereGEP, ALibelleLong); });
}

}  // namespace qv
