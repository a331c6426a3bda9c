/*
 * Forwards an order to the interlocutor through IComportementSynchrone, with the same shared
 * routine as the asynchronous behaviour.
 */
#include "core/ordres/ComportementSynchrone.h"

#include "core/ordres/OrdreReseau.h"

namespace qv {

const TComportementSynchrone& TComportementSynchrone::Instance() {
  struct TInstance final : TComportementSynchrone {};
  // The local derived type can reach the protected constructor; the object is never deleted.
  static const TComportementSynchrone& LInstance = *new TInstance;
  return LInstance;
}

void TComportementSynchrone::Executer(TObjetInterfacable* AObjet, IInterlocuteur* AInterlocuteur,
                                   TRef<IResultat>& AResultat, Integer AAutorisationsSpeciales) const {
  ExecuterParInterlocuteur<IComportementSynchrone>(AObjet, AInterlocuteur, AResultat, AAutorisationsSpeciales,
                                                u"TComportementSynchrone");
}

}  // namespace qv
