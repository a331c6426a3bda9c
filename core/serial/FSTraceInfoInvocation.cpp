/*
 * Writes an object through its IFSTraceInfoInvocation, or in the inherited complete form when it
 * has none.
 */
#include "core/serial/FSTraceInfoInvocation.h"

namespace qv {

const TFSTraceInfoInvocation& TFSTraceInfoInvocation::Instance() {
  struct TInstance final : TFSTraceInfoInvocation {};
  static const TFSTraceInfoInvocation& LInstance = *new TInstance;
  return LInstance;
}

void TFSTraceInfoInvocation::Serialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (TRef<IFSTraceInfoInvocation> Objet = Supports<IFSTraceInfoInvocation>(AObjet))
    Objet->SerialiserTraceInvocation(AFormatter, this);
  else
    TFSComplet::Serialiser(AObjet, AFormatter);
}

// Overridden as empty because the inherited version would read complete content into the object.
void TFSTraceInfoInvocation::Deserialiser(IInterface*, IFormatter*) const {}

}  // namespace qv
