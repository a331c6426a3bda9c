/*
 * Writes and reads a stream description, either its one base field or the whole object, which the
 * reader hands over to its caller.
 */
#include "admin/InfosFlux.h"

#include "core/base/Exception.h"

namespace qv {

QV_DEFINIR_CLASSE(TInfosFlux, TObjetSerialisable)

void TInfosFlux::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  AFormatter->EcrireByte(SansCompression);
}

void TInfosFlux::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  // Mirrors Serialiser byte for byte; otherwise whatever is read next would be shifted.
  AFormatter->LireByte(SansCompression);
}

std::unique_ptr<TInfosFlux> LireInfosFlux(IFormatter* AFormatter) {
  TObjetPossede Objet = AFormatter->LireObjet(nullptr);
  if (!Objet) return nullptr;
  auto* Infos = dynamic_cast<TInfosFlux*>(Objet.get());
  if (!Infos) throw EReadError(u"TInfosFlux");
  // Given up only after the type check, so that the throw above still frees the object.
  Objet.release();
  return std::unique_ptr<TInfosFlux>(Infos);
}

void EcrireInfosFlux(IFormatter* AFormatter, TInfosFlux* AInfos) {
  AFormatter->EcrireObjet(AInfos ? static_cast<IFSComplet*>(AInfos) : nullptr, nullptr);
}

}  // namespace qv
