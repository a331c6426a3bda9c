#include "store/Type_ChaineCourte.h"

#include <string>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"

namespace qv::detail {

void LeverChaineCourteTropLongue(Integer ALongueur, Integer ACapacite, bool AAnsi) {
  throw EConvertError(Texte(AAnsi ? SChaineCourteAnsiTropLongue : SChaineCourteTropLongue, {ALongueur, ACapacite}));
}

TInfoType InfoTypeChaineCourte(const char16_t* APrefixe, size_t ACapacite, const char16_t* ASuffixe, Integer ATaille,
                               std::initializer_list<TChampDeclare> AChamps) {
  const String Nom = String(APrefixe) + IntToStr(ACapacite) + ASuffixe;
  TInfoType Info = InfoTypeEnregistrement(Nom.c_str(), ATaille, AChamps, false);
  return Info;
}

}  // namespace qv::detail
