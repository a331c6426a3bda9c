// The DozeZod accounts' remote service, IServiceDozeZod: one service under this GUID in the users
// base and one in the school base, each over its own account table (TXiDozeZod). Creer adds an
// account awaiting creation at the outside service, its password kept upper-cased and ciphered;
// the others record the outside service's answer or change the address or the password, each
// after the modifiable check, and answer no result on success (failures are raised). The
// operations in wire order (a client sends 3 + the position).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"

namespace qv {

#define QV_METHODES_IServiceDozeZod(M)                                                                       \
  M(void, Creer, (Const, String, AEmail), (Const, String, AMotDePasse), (Out, Cardinal, ANumeroCree))        \
  M(TRef<IResultat>, ModifierSurSuccesCreation, (Valeur, Cardinal, ANumeroDozeZod), (Const, String, AGuid))  \
  M(TRef<IResultat>, ModifierSurEchecCreation, (Valeur, Cardinal, ANumeroDozeZod), (Const, String, AErreur)) \
  M(TRef<IResultat>, ModifierEmail, (Valeur, Cardinal, ANumeroDozeZod), (Const, String, AEmail))             \
  M(TRef<IResultat>, ModifierMotDePasse, (Valeur, Cardinal, ANumeroDozeZod), (Const, String, AMotDePasse))
QV_INTERFACE_SERVICE(IServiceDozeZod, "{F22501D4-FC89-4685-B4D1-AE613E5A7BC7}")

// The declared conversions: D(Numero, parameter, table).
#define QV_CONVERSIONS_IServiceDozeZod(D) \
  D(Numero, ANumeroDozeZod, TXiDozeZod)   \
  D(Numero, ANumeroCree, TXiDozeZod)

}  // namespace qv
