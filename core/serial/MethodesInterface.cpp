#include "core/serial/MethodesInterface.h"

namespace qv {

QV_RESOURCESTRING(SInterfaceNonTracable, u"Interface non traçable")

TRef<IMetaInfo> TMethodesInterface::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(IInterface::IID, u"IINTERFACE");
}

TypeResultatComparaison TMethodesInterface::Comparer(const TRef<IInterface>& AValeur1, const TRef<IInterface>& AValeur2,
                                                     Integer AMode, IInterface* /*AParam*/) {
  return ComparerAdresses(AValeur1.get(), AValeur2.get(), AMode);
}

String TMethodesInterface::Tracer(const TRef<IInterface>& AValeur, Boolean AComplet, TCustomTraceur* ATraceur) {
  return TracerReference(u"IINTERFACE", AValeur.get(), AComplet, ATraceur, SInterfaceNonTracable);
}

void TMethodesInterface::Serialiser(const TRef<IInterface>& AValeur, IFormatter* AFormateur,
                                    const TCustomFormatSerialisation* AFormat) {
  AFormateur->EcrireInterface(AValeur.get(), AFormat);
}

TRef<IInterface> TMethodesInterface::Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat) {
  return AFormateur->LireInterface(AFormat);
}

}  // namespace qv
