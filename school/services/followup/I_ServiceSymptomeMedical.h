// The remote service of the medical symptoms (follow-up services): IServiceSymptomeMedical, its
// operations in wire order (a client sends 3 + the position). Declared only: no service implements
// or registers it yet.
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceSymptomeMedical(M) \
  M(void, CreerSurModele, (Const, TypeSymptomeMedical, ASymptomeMedical), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroSymptomeMedical), (Const, String, ALibelle)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSymptomeMedical)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauSymptomesMedicals), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceSymptomeMedical, "{6E72DC35-A7FD-40B7-BFE2-AE23A242A4DD}")

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSymptomeMedical> GetServiceSymptomeMedical(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
