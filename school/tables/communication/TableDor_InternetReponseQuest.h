// The students' answers to the published questionnaires, one per news item and student. The
// record and TXiInternetReponseQuest_Base with its indexes (a student's answer to an item, the
// answers to an item, a student's answers) come from TableDor_InternetReponseQuest.schema.
#pragma once

#include "school/tables/communication/TableDor_InternetReponseQuest.schema.h"

namespace qv {

class TXiInternetReponseQuest : public TXiInternetReponseQuest_Base {
  QV_CLASSE(TXiInternetReponseQuest)
 public:
  using TXiInternetReponseQuest_Base::TXiInternetReponseQuest_Base;

  // Whether the student answered the item; ANumero receives the answer (0 when none).
  bool ReponseExiste(Cardinal ANumeroInfosDiverses, Cardinal ANumeroEleve, Cardinal& ANumero) const {
    ANumero = GetNumeroReponse(ANumeroInfosDiverses, ANumeroEleve);
    return ANumero != 0;
  }
};

}  // namespace qv
