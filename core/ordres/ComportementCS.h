// The root of the behaviours with which a network order is executed (locally, sent and
// awaited, sent without waiting). A behaviour is a stateless singleton used as a class
// reference (`const TComportementCS*`); it is never instantiated otherwise.
#pragma once

#include "core/objets/ObjetInterfacable.h"

namespace qv {

struct IResultat;
struct IInterlocuteur;

// The root of the interfaces through which a behaviour reaches the party that executes an order.
struct IComportementCS : virtual IInterface {
  static constexpr TGUID IID = GUID("{031A1462-D7F3-4FF9-9566-1D3F30E4EDA5}");
};

class TComportementCS {
 public:
  TComportementCS(const TComportementCS&) = delete;
  TComportementCS& operator=(const TComportementCS&) = delete;

  // Executes AObjet (an order) towards AInterlocuteur and gives its result.
  virtual void Executer(TObjetInterfacable* AObjet, IInterlocuteur* AInterlocuteur, TRef<IResultat>& AResultat,
                        Integer AAutorisationsSpeciales) const = 0;

 protected:
  TComportementCS() = default;
  ~TComportementCS() = default;
};

}  // namespace qv
