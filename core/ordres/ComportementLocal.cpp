/*
 * Executes an order by calling its own TraiterLocalement, ignoring the interlocutor and the
 * special authorisations.
 */
#include "core/ordres/ComportementLocal.h"

#include "core/ordres/OrdreReseau.h"

namespace qv {

const TComportementLocal& TComportementLocal::Instance() {
  struct TInstance final : TComportementLocal {};
  static const TComportementLocal& LInstance = *new TInstance;
  return LInstance;
}

void TComportementLocal::Executer(TObjetInterfacable* AObjet, IInterlocuteur* /*AInterlocuteur*/,
                                  TRef<IResultat>& AResultat, Integer /*AAutorisationsSpeciales*/) const {
  // A nil object fails the cast as well, and so takes the error path below.
  if (auto* Ordre = dynamic_cast<TOrdreReseau*>(AObjet)) {
    Ordre->TraiterLocalement(AResultat);
    return;
  }
  AResultat = detail::ErreurPasUnOrdre(AObjet);
}

}  // namespace qv
