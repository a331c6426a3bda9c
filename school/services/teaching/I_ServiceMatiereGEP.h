// The remote service of the subjects of the national staff export (national imports' services):
// IServiceMatiereGEP, its operations in wire order (a client sends 3 + the position). Declared
// only: no service implements or registers it yet.
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceMatiereGEP(M) \
  M(void, CreerSurModele, (Const, TypeMatiereGEP, AMatiereGEP), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierMatricule, (Valeur, Cardinal, ANumeroMatiereGEP), (Const, String, AMatricule)) \
  M(void, ModifierCode, (Valeur, Cardinal, ANumeroMatiereGEP), (Const, String, ACode)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroMatiereGEP), (Const, String, ALibelle)) \
  M(void, ModifierLibelleLong, (Valeur, Cardinal, ANumeroMatiereGEP), (Const, String, ALibelleLong)) \
  M(void, ModifierETP, (Valeur, Cardinal, ANumeroMatiereGEP), (Valeur, Boolean, AETP)) \
  M(void, ModifierTraite, (Valeur, Cardinal, ANumeroMatiereGEP), (Valeur, Boolean, ATraite)) \
  M(void, ModifierEtablissementBase, (Valeur, Cardinal, ANumeroMatiereGEP), \
    (Valeur, Cardinal, ANumeroEtablissementBase)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroMatiereGEP), (Valeur, Boolean, ADeleteRelationGEP)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauMatieresGEP), \
    (Valeur, Boolean, ADeleteRelationGEP), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceMatiereGEP, "{EF787B64-8454-40C5-B86F-DC3650CFFCBA}")

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceMatiereGEP> GetServiceMatiereGEP(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
