/*
 * Prefers an object's IFSModeReponse and otherwise falls back to the inherited complete form.
 */
#include "core/serial/FSModeReponse.h"

namespace qv {

const TFSModeReponse& TFSModeReponse::Instance() {
  struct TInstance final : TFSModeReponse {};
  static const TFSModeReponse& LInstance = *new TInstance;
  return LInstance;
}

void TFSModeReponse::Serialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (TRef<IFSModeReponse> Objet = Supports<IFSModeReponse>(AObjet))
    Objet->SerialiserReponse(AFormatter, this);
  else
    TFSComplet::Serialiser(AObjet, AFormatter);
}

// Must choose by the same test as Serialiser: content written by SerialiserReponse is read by
// DeserialiserReponse, and complete content by the complete form.
void TFSModeReponse::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (TRef<IFSModeReponse> Objet = Supports<IFSModeReponse>(AObjet))
    Objet->DeserialiserReponse(AFormatter, this);
  else
    TFSComplet::Deserialiser(AObjet, AFormatter);
}

}  // namespace qv
