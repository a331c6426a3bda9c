// Periods between two date-times, and a value list of periods whose one operation of note,
// Fusionner, merges them into the fewest disjoint periods: periods that overlap, touch or lie
// at most one day apart are joined. The student queries use it to turn dated periods into
// continuous ones.
//
// TypeListeIntervalDatetime is a list of the ListesValeurs.h family: a count plus shared
// storage, copied by assignment, duplicated before any write; a negative position counts from
// the end.
#pragma once

#include <functional>
#include <vector>

#include "core/base/ListesValeurs.h"
#include "core/base/Types.h"

namespace qv {

struct TypeIntervalDatetime {
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;

  // The interval as given (a start after the end is kept).
  static TypeIntervalDatetime Creer(TDateTime ADebut, TDateTime AFin) noexcept { return {ADebut, AFin}; }

  friend bool operator==(const TypeIntervalDatetime&, const TypeIntervalDatetime&) = default;
};

using TIntervalDatetimeDynArray = std::vector<TypeIntervalDatetime>;

// The comparer of TypeListeIntervalDatetime::Trier: negative when A sorts before B, 0 when
// equal, positive after.
using TComparateurIntervalDatetime =
    std::function<Integer(const TypeIntervalDatetime& A, const TypeIntervalDatetime& B)>;

class TypeListeIntervalDatetime : public detail::TListeValeurs<TypeIntervalDatetime> {
  using TBase = detail::TListeValeurs<TypeIntervalDatetime>;

 public:
  using TBase::Initialiser;
  using TBase::Ajouter;
  using TBase::AjouterTableau;
  using TBase::Affecter;
  using TBase::GetElement;
  using TBase::GetTableau;
  using TBase::GetIterateur;

  // Sorts in place with the comparer, or by DateDebut ascending without one; not stable.
  void Trier(const TComparateurIntervalDatetime& AComparateur = nullptr);

  // AResultat receives the merged periods, sorted by start: intervals are taken by ascending
  // start and an interval starting at most one day after the current end is absorbed, the
  // later end being kept. With at most one interval, AResultat is a copy of the list.
  // AResultat may be this list.
  void Fusionner(TypeListeIntervalDatetime& AResultat) const;
};

}  // namespace qv
