#include "core/serial/MethodesCardinal.h"

namespace qv {

TRef<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(GUID("{D4B4E294-DF27-413D-9616-D75D69765B60}"), u"CARDINAL",
                                         {u"LONGWORD", u"LONGCARD", u"UINT32"});
}

TypeResultatComparaison TMethodesCardinal::Comparer(const Cardinal& AValeur1, const Cardinal& AValeur2, Integer AMode,
                                         IInterface* /*AParam*/) {
  return SelonMode(AValeur1 < AValeur2 ? -1 : (AValeur2 < AValeur1 ? 1 : 0), AMode);
}

String TMethodesCardinal::Tracer(const Cardinal& AValeur, Boolean /*AComplet*/, TCustomTraceur* ATraceur) {
  return TracerValeur(u"CARDINAL", Format(u"%d", {AValeur}), ATraceur);
}

void TMethodesCardinal::Serialiser(const Cardinal& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* /*AFormat*/) {
  AFormateur->EcrireLongWord(AValeur);
}

Cardinal TMethodesCardinal::Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* /*AFormat*/) {
  Cardinal Valeur = 0;
  AFormateur->LireLongWord(Valeur);
  return Valeur;
}

}  // namespace qv
