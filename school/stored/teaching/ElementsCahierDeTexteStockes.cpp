/*
 * Both functions hold the stored genre byte to the same upper bound, the homework: the first falls
 * back to the lesson content above it, the second passes the bound to ConvertirReferenceDeGenre
 * with the error text for a refusal.
 */
#include "school/stored/teaching/ElementsCahierDeTexteStockes.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ReferencesParGenreDor.h"

namespace qv {

QV_RESOURCESTRING(SElementCDTInexistant, u"ElementCDT inexistant")

namespace {
constexpr Byte cDernierGenreElement = static_cast<Byte>(tGECDT_TravailAFaire);
}  // namespace

TypeGenreElementCDT GenreElementCDTStocke(Byte AGenre) {
  return AGenre <= cDernierGenreElement ? static_cast<TypeGenreElementCDT>(AGenre) : tGECDT_ContenuDeCours;
}

Cardinal ConvertirElementCDT(TNetXiDor& ATable, Byte AGenre, Cardinal AValeur, bool ALire, TRef<IErreur>& AErreur) {
  return ConvertirReferenceDeGenre<TypeGenreElementCDT>(ATable, AGenre, 0, cDernierGenreElement, AValeur, ALire,
                                                        SElementCDTInexistant, AErreur);
}

}  // namespace qv
