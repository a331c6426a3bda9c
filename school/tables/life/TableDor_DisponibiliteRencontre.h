// The unavailabilities of the elements of meeting sessions. The record, its references, the
// unique (session, genre, element) key and GetNumeroDisponibilite come from
// TableDor_DisponibiliteRencontre.schema; here: a minute's bit and the lists of an element and a
// guardian.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_DisponibiliteRencontre.schema.h"

namespace qv {

// The minutes of a meeting day: 0 (midnight) to 1439 (23:59).
constexpr Word cNombreMinutesRencontre = 1440;

class TXiDisponibiliteRencontre : public TXiDisponibiliteRencontre_Base {
  QV_CLASSE(TXiDisponibiliteRencontre)
 public:
  using TXiDisponibiliteRencontre_Base::TXiDisponibiliteRencontre_Base;

  // The element is unavailable at minute AMinute (bit AMinute mod 32 of word AMinute div 32);
  // ERangeError for a minute from 1440 on.
  static bool EstIndisponible(const TypeIndisponibiliteRencontre& A, Word AMinute);
  static void SetIndisponible(TypeIndisponibiliteRencontre& A, Word AMinute, bool AIndisponible);

  // The element's records in every session, by session.
  TCardinalDynArray GetListeDisponibilitesDElement(Cardinal AElement, TypeGenreRencontre AGenre) const;
  // The records of that guardian (genre GR_Responsable) in every session, by article number.
  TCardinalDynArray GetListeDisponibilitesDeResponsable(Cardinal AResponsable) const;
};

}  // namespace qv
