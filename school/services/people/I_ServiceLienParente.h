// The kinds of family link's remote service,
// IServiceLienParente: its operations in wire order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/contacts/TableDor_LienParente.enregistrement.h"

namespace qv {

// Lets a caller that holds a proxy list create, edit and delete kinds of family link: the getter
// picks the service out of the list, and the number a creation hands back in ANumeroCree is what
// the later edits and the deletion take. The operation list and the conversion list are separate
// macros that refer to the same parameters by name, so a parameter renamed in one must be renamed
// in the other.
class TListeProxiesServicesInvocables;

// Creer takes just the long label; the short label and the Sconet code then need their own calls
// on the number it returned, whereas CreerSurModele takes a whole record.
#define QV_METHODES_IServiceLienParente(M)                                                                          \
  M(void, CreerSurModele, (Const, TypeLienParente, ALienParente), (Out, Cardinal, ANumeroCree))                                \
  M(void, Creer, (Const, String, ALibelleLong), (Out, Cardinal, ANumeroCree))                                                            \
  M(void, ModifierLibelleLong, (Valeur, Cardinal, ANumeroLienParente), (Const, String, ALibelleLong))                       \
  M(void, ModifierLibelleCourt, (Valeur, Cardinal, ANumeroLienParente), (Const, String, ALibelleCourt))                     \
  M(void, ModifierCodeSconet, (Valeur, Cardinal, ANumeroLienParente), (Const, String, ACodeSconet))                         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroLienParente))
QV_INTERFACE_SERVICE(IServiceLienParente, "{DA0AB2AD-A7F9-479C-ACAA-5C64D64FDB38}")

#define QV_CONVERSIONS_IServiceLienParente(D)   \
  D(Enregistrement, ALienParente, TXiLienParente)         \
  D(Numero, ANumeroCree, TXiLienParente)        \
  D(Numero, ANumeroLienParente, TXiLienParente)

TRef<IServiceLienParente> GetServiceLienParente(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
