/*
 * Forwards an order to the interlocutor through IComportementAsynchrone, the template argument
 * that sets this behaviour apart.
 */
#include "core/ordres/ComportementAsynchrone.h"

#include "core/ordres/OrdreReseau.h"

namespace qv {

const TComportementAsynchrone& TComportementAsynchrone::Instance() {
  struct TInstance final : TComportementAsynchrone {};
  // Never deleted, so the reference stays valid even while other statics are destroyed at exit.
  static const TComportementAsynchrone& LInstance = *new TInstance;
  return LInstance;
}

void TComportementAsynchrone::Executer(TObjetInterfacable* AObjet, IInterlocuteur* AInterlocuteur,
                                   TRef<IResultat>& AResultat, Integer AAutorisationsSpeciales) const {
  ExecuterParInterlocuteur<IComportementAsynchrone>(AObjet, AInterlocuteur, AResultat, AAutorisationsSpeciales,
                                                u"TComportementAsynchrone");
}

}  // namespace qv
