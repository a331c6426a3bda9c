#include "core/serial/MethodesInteger.h"

namespace qv {

TRef<IMetaInfo> TMethodesInteger::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(GUID("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"), u"INTEGER", {u"LONGINT"});
}

TypeResultatComparaison TMethodesInteger::Comparer(const Integer& AValeur1, const Integer& AValeur2, Integer AMode,
                                         IInterface* /*AParam*/) {
  return SelonMode(AValeur1 < AValeur2 ? -1 : (AValeur2 < AValeur1 ? 1 : 0), AMode);
}

String TMethodesInteger::Tracer(const Integer& AValeur, Boolean /*AComplet*/, TCustomTraceur* ATraceur) {
  return TracerValeur(u"INTEGER", Format(u"%d", {AValeur}), ATraceur);
}

void TMethodesInteger::Serialiser(const Integer& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* /*AFormat*/) {
  AFormateur->EcrireLongInt(AValeur);
}

Integer TMethodesInteger::Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* /*AFormat*/) {
  Integer Valeur = 0;
  AFormateur->LireLongInt(Valeur);
  return Valeur;
}

}  // namespace qv
