/*
 * Gives singles the value methods that the generic code calls: registration, comparison, trace
 * text, writing and reading. A value travels through the formatter as a double, and the
 * serialisation format passed in is ignored.
 */
#include "core/serial/MethodesSingle.h"

#include <cmath>

#include "core/objets/AttributsRTTI.h"
#include <limits>

namespace qv {

TRef<IMetaInfo> TMethodesSingle::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(GUID("{0201C41D-0A02-4722-A7D9-EC276EA5E949}"), u"SINGLE");
}

TypeResultatComparaison TMethodesSingle::Comparer(const Single& AValeur1, const Single& AValeur2, Integer AMode,
                                         IInterface* /*AParam*/) {
  return SelonMode(ComparerReelsAvecTolerance(AValeur1, AValeur2, 1E-4), AMode);
}

String TMethodesSingle::Tracer(const Single& AValeur, Boolean /*AComplet*/, TCustomTraceur* ATraceur) {
  return TracerValeur(u"SINGLE", FormaterFlottantGeneral(AValeur, 7), ATraceur);
}

void TMethodesSingle::Serialiser(const Single& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* /*AFormat*/) {
  // Widening to double is exact, so a single written here comes back unchanged.
  AFormateur->EcrireDouble(AValeur);
}

Single TMethodesSingle::Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* /*AFormat*/) {
  Double Valeur = 0;
  AFormateur->LireDouble(Valeur);
  // A double beyond the singles' range becomes the infinity of its sign.
  if (std::isfinite(Valeur) && std::fabs(Valeur) > std::numeric_limits<Single>::max())
    return std::copysign(std::numeric_limits<Single>::infinity(), static_cast<Single>(Valeur > 0 ? 1 : -1));
  // NaN and the infinities skip the branch above and convert as they are. A finite value such as
  // 1E39 must not get here, because C++ leaves its conversion undefined.
  return static_cast<Single>(Valeur);
}

}  // namespace qv
