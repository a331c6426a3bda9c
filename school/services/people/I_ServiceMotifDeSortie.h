// The reasons for leaving the school's remote service,
// IServiceMotifDeSortie: its operations in wire order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/core/TableDor_MotifDeSortie.enregistrement.h"

namespace qv {

// Gives access to the reasons for leaving through a proxy list: a creation returns a number in
// ANumeroCree, and each edit or deletion then names its article by such a number. The forward
// declaration is enough here because the getter takes the list by pointer.
class TListeProxiesServicesInvocables;

// The order of the entries is part of the protocol: an operation inserted before Supprimer would
// shift its position, and a client built with the former order would then ask for the wrong
// operation. ModifierLibelleLong and ModifierLibelleCourt have the same parameter types, so
// swapping them would still compile.
#define QV_METHODES_IServiceMotifDeSortie(M)                                                                          \
  M(void, CreerSurModele, (Const, TypeMotifDeSortie, AMotifDeSortie), (Out, Cardinal, ANumeroCree))                                \
  M(void, Creer, (Const, String, ALibelleLong), (Out, Cardinal, ANumeroCree))                                                            \
  M(void, ModifierLibelleLong, (Valeur, Cardinal, ANumeroMotifDeSortie), (Const, String, ALibelleLong))                       \
  M(void, ModifierLibelleCourt, (Valeur, Cardinal, ANumeroMotifDeSortie), (Const, String, ALibelleCourt))                     \
  M(void, ModifierCodeSconet, (Valeur, Cardinal, ANumeroMotifDeSortie), (Const, String, ACodeSconet))                         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroMotifDeSortie))
// The GUID identifies the service, so it must differ from that of the other interfaces and stay
// the same on both sides of the connection.
QV_INTERFACE_SERVICE(IServiceMotifDeSortie, "{D4AEF15E-0E58-4D31-A5FE-23F3E2254DEA}")

#define QV_CONVERSIONS_IServiceMotifDeSortie(D)   \
  D(Enregistrement, AMotifDeSortie, TXiMotifDeSortie)         \
  D(Numero, ANumeroCree, TXiMotifDeSortie)        \
  D(Numero, ANumeroMotifDeSortie, TXiMotifDeSortie)

TRef<IServiceMotifDeSortie> GetServiceMotifDeSortie(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
