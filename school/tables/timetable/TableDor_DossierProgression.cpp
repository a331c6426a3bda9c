/*
 * Position queries over a progression's folders, built on the header's list in ascending position;
 * each position is read back from its record through GetOrdre.
 */
#include "school/tables/timetable/TableDor_DossierProgression.h"

#include <algorithm>

#include "school/tables/timetable/TableDor_Progression.h"

namespace qv {

Integer TXiDossierProgression::GetOrdre(Cardinal ANumero) const {
  TypeDossierProgression L{};
  return LireArticle(ANumero, L) ? L.Ordre : 0;
}

Integer TXiDossierProgression::OrdreMax(Cardinal ANumeroProgression) const {
  const TCardinalDynArray LDossiers = NumerosDossiersDeProgression(ANumeroProgression);
  // The list ascends by position, so its last folder holds the highest one.
  return LDossiers.empty() ? 0 : GetOrdre(LDossiers.back());
}

TCardinalDynArray TXiDossierProgression::NumerosDossiersDeProgressionAPartirDe(Cardinal ANumeroProgression,
                                                                                Integer AOrdre) const {
  TCardinalDynArray LDossiers = NumerosDossiersDeProgression(ANumeroProgression);
  // Asking from 0 or -3 still starts at 1, so a folder at position 0 is left out whatever AOrdre
  // is.
  const Integer LMinimum = std::max(AOrdre, 1);
  std::erase_if(LDossiers, [&](Cardinal N) { return GetOrdre(N) < LMinimum; });
  return LDossiers;
}

}  // namespace qv
