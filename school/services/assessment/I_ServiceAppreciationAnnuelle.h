// The remote service of the students' year appraisals (assessment services):
// IServiceAppreciationAnnuelle, its operations in wire order (a client sends 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceAppreciationAnnuelle(M)                                                         \
  M(void, CreerSurModele, (Const, TypeAppreciationAnnuelle, AAppreciationAnnuelle), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroMetaMatiere),                  \
    (Valeur, Cardinal, ANumeroNiveau), (Valeur, Cardinal, ANumeroService), (Const, String, ALibelle),       \
    (Out, Cardinal, ANumeroCree))                                                                           \
  M(void, Modifier, (Valeur, Cardinal, ANumeroAppreciationAnnuelle),                                        \
    (Const, TypeAppreciationAnnuelle, AAppreciationAnnuelle))                                               \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroAppreciationAnnuelle), (Const, String, ALibelle))      \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAppreciationAnnuelle))
QV_INTERFACE_SERVICE(IServiceAppreciationAnnuelle, "{64000582-BDDC-4B7D-A4D7-E6C4E156BFBB}")

#define QV_CONVERSIONS_IServiceAppreciationAnnuelle(D)                      \
  D(Enregistrement, AAppreciationAnnuelle, TXiAppreciationAnnuelle)         \
  D(Numero, ANumeroCree, TXiAppreciationAnnuelle)                           \
  D(Numero, ANumeroAppreciationAnnuelle, TXiAppreciationAnnuelle)           \
  D(Numero, ANumeroEleve, TXiEleve)                                         \
  D(Numero, ANumeroMetaMatiere, TXiMetaMatiere)                             \
  D(Numero, ANumeroNiveau, TXiNiveau)                                       \
  D(Numero, ANumeroService, TXiService)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceAppreciationAnnuelle> GetServiceAppreciationAnnuelle(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
