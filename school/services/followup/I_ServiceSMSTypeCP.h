// The text-message templates' service common to the maker's products, IServiceSMSTypeCP: its
// operations in wire order (a client sends 3 + the position), each answering a result, none when
// it succeeds; IServiceSMSType extends it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceSMSTypeCP(M)                                                                   \
  M(TRef<IResultat>, ModifierLibelle, (Valeur, Cardinal, ANumeroSMSType), (Const, String, ALibelle))       \
  M(TRef<IResultat>, ModifierTexte, (Valeur, Cardinal, ANumeroSMSType), (Const, String, ATexte))           \
  M(TRef<IResultat>, ModifierProposeParDefaut, (Valeur, Cardinal, ANumeroSMSType),                         \
    (Valeur, Boolean, AProposeParDefaut))                                                                  \
  M(TRef<IResultat>, ModifierProposeParDefautTableau, (Const, TCardinalDynArray, ATableauSMSTypes),        \
    (Valeur, Boolean, AProposeParDefaut), (Valeur, TypeOptionOperationTableau, AOption))                   \
  M(TRef<IResultat>, Supprimer, (Valeur, Cardinal, ANumeroSMSType))
QV_INTERFACE_SERVICE(IServiceSMSTypeCP, "{E82F4905-A394-42E7-B7E7-48BFAF99B5A8}")

}  // namespace qv
