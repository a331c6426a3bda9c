#include "school/tables/communication/Type_Message.h"

namespace qv {

Integer EnumereVersEntier(const TInfoType* AInfo, const void* AValeur) {
  if (!AInfo || AInfo->FGenre != TGenreType::tkEnumeration)
    throw EConvertError(u"AValeur doit être un énuméré ou un ensemble");
  const Integer R = AInfo->FTaille == 1 ? Integer(*static_cast<const Byte*>(AValeur)) : 0;
  if (R < AInfo->FMinimum || R > AInfo->FMaximum) throw ERangeError(u"Valeur hors limites");
  return R;
}

}  // namespace qv
