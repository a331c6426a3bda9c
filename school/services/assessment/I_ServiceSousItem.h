// The remote service of the sub-items of the competences (assessment services): IServiceSousItem,
// its operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_SousItem.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceSousItem(M)                                                                  \
  M(void, CreerSurModele, (Const, TypeSousItem, ASousItem), (Out, Cardinal, ANumeroCree))                 \
  M(void, Modifier, (Valeur, Cardinal, ANumeroSousItem), (Const, TypeSousItem, ASousItem))                \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroSousItem), (Const, String, ALibelle))                \
  M(void, ModifierCode, (Valeur, Cardinal, ANumeroSousItem), (Const, String, ACode))                      \
  M(void, EchangerOrdre, (Valeur, Cardinal, ANumeroSousItemA), (Valeur, Cardinal, ANumeroSousItemB))      \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSousItem))
QV_INTERFACE_SERVICE(IServiceSousItem, "{A2512A19-6E7F-4D5C-AFB1-71DB920CE41D}")

#define QV_CONVERSIONS_IServiceSousItem(D)       \
  D(Enregistrement, ASousItem, TXiSousItem)      \
  D(Numero, ANumeroCree, TXiSousItem)            \
  D(Numero, ANumeroSousItem, TXiSousItem)        \
  D(Numero, ANumeroSousItemA, TXiSousItem)       \
  D(Numero, ANumeroSousItemB, TXiSousItem)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSousItem> GetServiceSousItem(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
