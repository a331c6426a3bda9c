// The behaviour that hands an order to its interlocutor's transport, which sends the order and waits for its response.
#pragma once

#include "core/ordres/ComportementCS.h"

namespace qv {

class TOrdreReseau;

// The interlocutor's side of the behaviour.
struct IComportementSynchrone : virtual IComportementCS {
  static constexpr TGUID IID = GUID("{0AE82C36-8AF5-41E1-84AA-1FBB65383F4D}");
  // Sends AOrdre; AResultat is the response's result, or an error result when it could not be sent.
  virtual void ExecuterOrdre(TOrdreReseau* AOrdre, Integer AAutorisationsSpeciales, TRef<IResultat>& AResultat) = 0;
};

class TComportementSynchrone : public TComportementCS {
 public:
  static const TComportementSynchrone& Instance();
  // Nil interlocutor: nil result. An interlocutor with IComportementSynchrone: its ExecuterOrdre.
  // Otherwise an error result: the retired mechanism when the order itself offers the
  // interface, else the behaviour not implemented.
  void Executer(TObjetInterfacable* AObjet, IInterlocuteur* AInterlocuteur, TRef<IResultat>& AResultat,
                Integer AAutorisationsSpeciales) const override;

 protected:
  TComportementSynchrone() = default;
  ~TComportementSynchrone() = default;
};

}  // namespace qv
