// The parameter of object references (an uncounted IInterface*): its value methods are
// TMethodesObject. With FLiberer true, emptying or replacing the value (SetValeur, the
// destruction) frees the object held; storing the very object already held frees nothing.
//
// An object created by reading the value belongs to the parameter whatever the owns-value flag
// says, since nothing else holds it: it is freed when the value is emptied, replaced, read or
// assigned over, or the parameter destroyed. Code that keeps it takes a counted reference (an
// interfaced object then lives until its last reference is released).
#pragma once

#include "core/serial/CustomParametre.h"
#include "core/serial/MethodesObject.h"

namespace qv {

class TParametreObject : public TParametreType<IInterface*, TMethodesObject> {
  QV_PARAMETRE(TParametreObject, IInterface*, TMethodesObject)
 public:
  ~TParametreObject() override;
  void SetValeur(IInterface* const& AValeur) override;
  void DeserialiserValeur(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Assigner(TCustomParametre* ASource) override;

 private:
  // Frees the value when it is owned, and empties it.
  void Vider();

  Boolean FObjetLu = false;  // the value was created by reading it
};

}  // namespace qv
