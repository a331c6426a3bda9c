// When each resource's timetable was last changed, week by week, per kind of change. The record,
// the reference of the resource by its extended genre and the unique (genre, resource, kind)
// index come from TableDor_ModificationRessource.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_ModificationRessource.schema.h"

namespace qv {

class TXiModificationRessource : public TXiModificationRessource_Base {
  QV_CLASSE(TXiModificationRessource)
 public:
  using TXiModificationRessource_Base::TXiModificationRessource_Base;

  // The record of that resource and kind of change, 0 when none.
  Cardinal ChercherModification(TypeGenreRessourceEx AGenre, Cardinal ARessource,
                                TypeGenreModificationRessource AGenreModification) const;
  // The records of a resource, every kind, in index order.
  TCardinalDynArray NumerosModificationsDeRessource(Cardinal ARessource, TypeGenreRessourceEx AGenre) const;
  // The extended genre of a timetable genre (its low 7 bits); InvalideEx past the rooms.
  static TypeGenreRessourceEx GenreRessourceExDeGenre(TypeGenreRessource AGenre) noexcept;
};

}  // namespace qv
