// The timetable product's students and the base's student each was matched with or created as.
// A row waits for its base student (NumEleveVLT 0) while the matching runs; once linked, one row a
// student of the base: FIndexNumEleveVLT is unique over the linked rows and leaves the others out.
#pragma once

#include "imports/timetable/tables/TableKrT_EleveKrT.schema.h"

namespace qv {

class TXiEleveKrT : public TXiEleveKrT_Base {
  QV_CLASSE(TXiEleveKrT)
 public:
  using TXiEleveKrT_Base::TXiEleveKrT_Base;

  TypeModeIndexation FiltreNumEleveVLT(const TypeEleveKrT& AArticle) const override;
};

}  // namespace qv
