// The behaviour that hands an order to its interlocutor's transport, which sends the order without waiting.
#pragma once

#include "core/ordres/ComportementCS.h"

namespace qv {

class TOrdreReseau;

// The interlocutor's side of the behaviour.
struct IComportementAsynchrone : virtual IComportementCS {
  static constexpr TGUID IID = GUID("{1D9F4BD9-D2A7-47D6-AA38-51750D1E6469}");
  // Sends AOrdre; AResultat is nil, or an error result when it could not be sent.
  virtual void ExecuterOrdre(TOrdreReseau* AOrdre, Integer AAutorisationsSpeciales, TRef<IResultat>& AResultat) = 0;
};

class TComportementAsynchrone : public TComportementCS {
 public:
  static const TComportementAsynchrone& Instance();
  // Nil interlocutor: nil result. An interlocutor with IComportementAsynchrone: its ExecuterOrdre.
  // Otherwise an error result: the retired mechanism when the order itself offers the
  // interface, else the behaviour not implemented.
  void Executer(TObjetInterfacable* AObjet, IInterlocuteur* AInterlocuteur, TRef<IResultat>& AResultat,
                Integer AAutorisationsSpeciales) const override;

 protected:
  TComportementAsynchrone() = default;
  ~TComportementAsynchrone() = default;
};

}  // namespace qv
