// The sent text messages' service common to the maker's products, IServiceSMSEnvoyeCP: its
// operations in wire order (a client sends 3 + the position), each answering a result, none when
// it succeeds; IServiceSMSEnvoye extends it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceSMSEnvoyeCP(M)                                                                 \
  M(TRef<IResultat>, ModifierSMSType, (Valeur, Cardinal, ANumeroSMSEnvoye), (Valeur, Cardinal, ANumeroSMSType)) \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (Const, TCardinalDynArray, ATableauSMSEnvoyes),               \
    (Valeur, Cardinal, ANumeroSMSType), (Valeur, TypeOptionOperationTableau, AOption))                     \
  M(TRef<IResultat>, ModifierEtat, (Valeur, Cardinal, ANumeroSMSEnvoye), (Valeur, Integer, ACodeStatut),   \
    (Const, String, AErreur), (Valeur, Double, ACout))                                                     \
  M(TRef<IResultat>, Supprimer, (Valeur, Cardinal, ANumeroSMSEnvoye))                                      \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauSMSEnvoyes),                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, SupprimerTous, (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceSMSEnvoyeCP, "{614FE79B-4A86-4EFB-B57A-1ECC3D7B26A8}")

}  // namespace qv
