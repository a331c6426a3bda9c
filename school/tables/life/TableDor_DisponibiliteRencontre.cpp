/*
 * Keeps a meeting day's unavailability as one bit per minute, 32 to a word, and lists records
 * through the index on element. Both bit functions check the minute first, as it selects the word
 * to access.
 */
#include "school/tables/life/TableDor_DisponibiliteRencontre.h"

#include <algorithm>

#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

namespace {

void VerifierMinute(Word AMinute) {
  if (AMinute >= cNombreMinutesRencontre) throw ERangeError(u"Minute de rencontre hors de la journée");
}

}  // namespace

bool TXiDisponibiliteRencontre::EstIndisponible(const TypeIndisponibiliteRencontre& A, Word AMinute) {
  VerifierMinute(AMinute);
  // Minute 75 is bit 11 of word 2, and the last minute, 1439, is bit 31 of word 44.
  return (A[AMinute / 32] >> (AMinute % 32) & 1u) != 0;
}

void TXiDisponibiliteRencontre::SetIndisponible(TypeIndisponibiliteRencontre& A, Word AMinute, bool AIndisponible) {
  VerifierMinute(AMinute);
  const Cardinal Bit = Cardinal{1} << (AMinute % 32);
  if (AIndisponible)
    A[AMinute / 32] |= Bit;
  else
    A[AMinute / 32] &= ~Bit;
}

TCardinalDynArray TXiDisponibiliteRencontre::GetListeDisponibilitesDElement(Cardinal AElement,
                                                                             TypeGenreRencontre AGenre) const {
  TypeDisponibiliteRencontre LCle{};
  LCle.GenreElement = AGenre;
  LCle.NumeroElement = AElement;
  // The genre is part of the key because a number alone does not tell which kind of element it
  // names.
  return ListeNumerosDeCle(FIndexElement, LCle, 2);
}

TCardinalDynArray TXiDisponibiliteRencontre::GetListeDisponibilitesDeResponsable(Cardinal AResponsable) const {
  TCardinalDynArray R = GetListeDisponibilitesDElement(AResponsable, GR_Responsable);
  // The index gives session order, so the article order has to be made here.
  std::sort(R.begin(), R.end());
  return R;
}

}  // namespace qv
