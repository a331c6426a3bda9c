/*
 * Reads and writes the creation settings as an interface object, both ways in the TFSComplet
 * format, which must stay the same on both sides.
 */
#include "store/ParametrageCreationBase.h"

#include "core/base/Exception.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametrageCreationBase, TObjetSerialisable)

TRef<IParametrageCreationBase> LireParametrageCreationBase(IFormatter* AFormatter) {
  const TRef<IInterface> Objet = AFormatter->LireInterface(&TFSComplet::Instance());
  if (!Objet) return {};
  TRef<IParametrageCreationBase> Parametrage = Supports<IParametrageCreationBase>(Objet);
  // Reached only for an object of another kind, nil having already returned as no settings.
  if (!Parametrage) throw EReadError(u"IParametrageCreationBase");
  return Parametrage;
}

void EcrireParametrageCreationBase(IFormatter* AFormatter, IParametrageCreationBase* AParametrage) {
  AFormatter->EcrireInterface(AParametrage, &TFSComplet::Instance());
}

}  // namespace qv
