// The remote service of the generic appraisal texts (assessment services):
// IServiceAppreciationGenerique, its operations in wire order (a client sends 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceAppreciationGenerique(M)                                                       \
  M(void, CreerSurModele, (Const, TypeAppreciationGenerique, AAppreciationGenerique), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroFamilleGenerique), (Const, String, ALibelle),                   \
    (Valeur, Cardinal, ANumeroProfesseur), (Out, Cardinal, ANumeroCree))                                   \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroAppreciationGenerique), (Const, String, ALibelle))    \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAppreciationGenerique), (Valeur, Boolean, AForcerSiParDefaut)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauAppreciationGeneriques),         \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceAppreciationGenerique, "{946760E8-52DB-4734-98C3-6E409B960DB0}")

#define QV_CONVERSIONS_IServiceAppreciationGenerique(D)                        \
  D(Enregistrement, AAppreciationGenerique, TXiAppreciationGenerique)         \
  D(Numero, ANumeroCree, TXiAppreciationGenerique)                            \
  D(Numero, ANumeroAppreciationGenerique, TXiAppreciationGenerique)           \
  D(Numero, ATableauAppreciationGeneriques.Elements, TXiAppreciationGenerique) \
  D(Numero, ANumeroFamilleGenerique, TXiFamilleGenerique)                     \
  D(Numero, ANumeroProfesseur, TXiProfesseur)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceAppreciationGenerique> GetServiceAppreciationGenerique(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
