#include "core/serial/MethodesInt64.h"

namespace qv {

TRef<IMetaInfo> TMethodesInt64::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(GUID("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}"), u"INT64");
}

TypeResultatComparaison TMethodesInt64::Comparer(const Int64& AValeur1, const Int64& AValeur2, Integer AMode,
                                         IInterface* /*AParam*/) {
  return SelonMode(AValeur1 < AValeur2 ? -1 : (AValeur2 < AValeur1 ? 1 : 0), AMode);
}

String TMethodesInt64::Tracer(const Int64& AValeur, Boolean /*AComplet*/, TCustomTraceur* ATraceur) {
  return TracerValeur(u"INT64", Format(u"%d", {AValeur}), ATraceur);
}

void TMethodesInt64::Serialiser(const Int64& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* /*AFormat*/) {
  AFormateur->EcrireInt64(AValeur);
}

Int64 TMethodesInt64::Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* /*AFormat*/) {
  Int64 Valeur = 0;
  AFormateur->LireInt64(Valeur);
  return Valeur;
}

}  // namespace qv
