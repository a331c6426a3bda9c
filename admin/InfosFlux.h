// The description of a stream moved in chunks between a client and the server: what a client
// asks the server to produce, what the server says it produced, or what a client sends.
//
// Content (complete form), written by the description itself:
//   SansCompression  Byte  0: the stream travels zlib-compressed (RFC 1950); any other value:
//                          as produced
//   then the subclass's own fields, in its declared order.
// On the wire a description is an object: its meta-information name (the class name), then its
// content; or "NIL".
#pragma once

#include "core/base/ResourceString.h"
#include "core/serial/ObjetSerialisable.h"

namespace qv {

QV_RESOURCESTRING(SInitialisationTransfert, u"Initialisation du transfert ...")
QV_RESOURCESTRING(STransfertEnCours, u"Transfert en cours ...")

class TInfosFlux : public TObjetSerialisable {
  QV_CLASSE(TInfosFlux)
 public:
  explicit TInfosFlux(bool ALiberationAutomatique = false) : TObjetSerialisable(ALiberationAutomatique) {}

  Byte SansCompression = 0;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // The text shown when a transfer starts, and while it runs.
  virtual String GetMessageInitialisation() const { return Texte(SInitialisationTransfert); }
  virtual String GetMessageTransfert() const { return Texte(STransfertEnCours); }
};

// A description read from a formatter (complete form): nil for "NIL"; a read error when the
// object read is not a description (it is freed).
std::unique_ptr<TInfosFlux> LireInfosFlux(IFormatter* AFormatter);
// The description as an object, "NIL" for none.
void EcrireInfosFlux(IFormatter* AFormatter, TInfosFlux* AInfos);

}  // namespace qv
