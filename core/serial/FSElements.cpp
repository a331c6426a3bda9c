/*
 * Prefers an object's IFSElements and otherwise falls back to the inherited complete form.
 */
#include "core/serial/FSElements.h"

namespace qv {

const TFSElements& TFSElements::Instance() {
  struct TInstance final : TFSElements {};
  static const TFSElements& LInstance = *new TInstance;
  return LInstance;
}

// The fallback is a qualified call on the same instance, so the object receives TFSElements as
// AFormat, not the plain complete format.
void TFSElements::Serialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (TRef<IFSElements> Objet = Supports<IFSElements>(AObjet))
    Objet->SerialiserElements(AFormatter, this);
  else
    TFSComplet::Serialiser(AObjet, AFormatter);
}

void TFSElements::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (TRef<IFSElements> Objet = Supports<IFSElements>(AObjet))
    Objet->DeserialiserElements(AFormatter, this);
  else
    TFSComplet::Deserialiser(AObjet, AFormatter);
}

}  // namespace qv
