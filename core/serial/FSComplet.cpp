/*
 * Hands writing and reading to the object's own IFSComplet. The format passed on is this, so when
 * a derived format falls back here, nested objects still see the derived one.
 */
#include "core/serial/FSComplet.h"

namespace qv {

const TFSComplet& TFSComplet::Instance() {
  struct TInstance final : TFSComplet {};
  static const TFSComplet& LInstance = *new TInstance;  // never destroyed: usable by finalisers
  return LInstance;
}

void TFSComplet::Serialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (TRef<IFSComplet> Objet = Supports<IFSComplet>(AObjet)) Objet->Serialiser(AFormatter, this);
}

void TFSComplet::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (TRef<IFSComplet> Objet = Supports<IFSComplet>(AObjet)) Objet->Deserialiser(AFormatter, this);
}

}  // namespace qv
