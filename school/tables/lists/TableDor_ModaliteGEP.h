// The teaching modalities read from the national staff-and-timetable export, by their code. The
// record, TXiModaliteGEP_Base and its code index come from TableDor_ModaliteGEP.schema.
#pragma once

#include "school/tables/lists/TableDor_ModaliteGEP.schema.h"

namespace qv {

class TXiModaliteGEP : public TXiModaliteGEP_Base {
  QV_CLASSE(TXiModaliteGEP)
 public:
  // The imported modality with that code; 0 when none.
  Cardinal ChercherParCode(const String& ACode) const {
    return NumeroDeChamp(FIndexCode, &TypeModaliteGEP::Code, ACode);
  }
};

}  // namespace qv
