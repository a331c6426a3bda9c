// A translation of the timetable product's identifiers of one kind of element into the base's:
// one row a product identifier (FIndexIdentKrT, unique), its IdentVLT 0 when none.
#pragma once

#include "imports/timetable/tables/TableKrT_CorrespondanceKrT_VLT.schema.h"

namespace qv {

class TXiCorrespondanceKrT_VLT : public TXiCorrespondanceKrT_VLT_Base {
  QV_CLASSE(TXiCorrespondanceKrT_VLT)
 public:
  using TXiCorrespondanceKrT_VLT_Base::TXiCorrespondanceKrT_VLT_Base;

  // The base's identifier matching the product's AIdentKrT: 0 for 0, for an identifier no row
  // holds, and for a row holding 0.
  Cardinal IdentVLT(Cardinal AIdentKrT) const;
};

}  // namespace qv
