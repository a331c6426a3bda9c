#include "core/serial/MethodesReal.h"

#include <cmath>

#include "core/objets/AttributsRTTI.h"

namespace qv {

TRef<IMetaInfo> TMethodesReal::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(GUID("{D7216D02-09B3-4B38-9C83-F7435A77B025}"), u"REAL", {u"DOUBLE"});
}

TypeResultatComparaison TMethodesReal::Comparer(const Double& AValeur1, const Double& AValeur2, Integer AMode,
                                         IInterface* /*AParam*/) {
  return SelonMode(ComparerReelsAvecTolerance(AValeur1, AValeur2, 1E-12), AMode);
}

String TMethodesReal::Tracer(const Double& AValeur, Boolean /*AComplet*/, TCustomTraceur* ATraceur) {
  return TracerValeur(u"REAL", FormaterFlottantGeneral(AValeur, 15), ATraceur);
}

void TMethodesReal::Serialiser(const Double& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* /*AFormat*/) {
  AFormateur->EcrireDouble(AValeur);
}

Double TMethodesReal::Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* /*AFormat*/) {
  Double Valeur = 0;
  AFormateur->LireDouble(Valeur);
  return Valeur;
}

}  // namespace qv
