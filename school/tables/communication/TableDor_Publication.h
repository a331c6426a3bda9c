// The publications of the resources' timetables: for a resource (by its extended genre) and a
// kind of publication, the date each week of the year was last published, and the calendar the
// publication follows. The record, the references (the resource required in the table of its
// genre, the calendar optional) and the indexes come from TableDor_Publication.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/communication/TableDor_Publication.schema.h"

namespace qv {

class TXiPublication : public TXiPublication_Base {
  QV_CLASSE(TXiPublication)
 public:
  using TXiPublication_Base::TXiPublication_Base;

  // The publications of a resource, every kind and calendar, in index order.
  TCardinalDynArray GetListeNumerosParRessource(Cardinal ANumeroRessource, TypeGenreRessourceEx AGenre) const;
};

}  // namespace qv
