/*
 * Prefers an object's IFSModeRequete and otherwise falls back to the inherited complete form.
 */
#include "core/serial/FSModeRequete.h"

namespace qv {

const TFSModeRequete& TFSModeRequete::Instance() {
  struct TInstance final : TFSModeRequete {};
  static const TFSModeRequete& LInstance = *new TInstance;
  return LInstance;
}

void TFSModeRequete::Serialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (TRef<IFSModeRequete> Objet = Supports<IFSModeRequete>(AObjet))
    Objet->SerialiserRequete(AFormatter, this);
  else
    TFSComplet::Serialiser(AObjet, AFormatter);
}

// Branches on the same interface as Serialiser, so a class that gains or loses IFSModeRequete
// changes both its written and its read layout.
void TFSModeRequete::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (TRef<IFSModeRequete> Objet = Supports<IFSModeRequete>(AObjet))
    Objet->DeserialiserRequete(AFormatter, this);
  else
    TFSComplet::Deserialiser(AObjet, AFormatter);
}

}  // namespace qv
