// The behaviour that processes an order in place, on the party that executes it.
#pragma once

#include "core/ordres/ComportementCS.h"

namespace qv {

class TComportementLocal : public TComportementCS {
 public:
  static const TComportementLocal& Instance();
  // An order: its TraiterLocalement; any other object: an error result naming its class.
  void Executer(TObjetInterfacable* AObjet, IInterlocuteur* AInterlocuteur, TRef<IResultat>& AResultat,
                Integer AAutorisationsSpeciales) const override;

 protected:
  TComportementLocal() = default;
  ~TComportementLocal() = default;
};

}  // namespace qv
