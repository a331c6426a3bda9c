// The base the server loads at start, as the settings keep it ("ParametresBaseDemarrage"): the
// application publishes its manager; the server data module gives it the served base's path
// when that base is loaded or saved under another name.
#pragma once

#include "core/base/Interface.h"
#include "core/base/Types.h"

namespace qv {

struct IGestionBaseDemarrageServeur : virtual IInterface {
  static constexpr TGUID IID = GUID("{9F8147BC-A583-42BF-9209-CFBB12CDE5E9}");
  virtual bool GetChargementBase() = 0;
  // A setter does nothing for an unchanged value; otherwise it stores it and saves at once.
  virtual void SetChargementBase(bool AValeur) = 0;
  virtual String GetNomBase() = 0;
  virtual void SetNomBase(const String& ANom) = 0;
  virtual void Charger() = 0;
  virtual void Enregistrer() = 0;
};

}  // namespace qv
