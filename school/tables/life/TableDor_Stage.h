// The students' internships. The record, its references, indexes, list queries and stored
// layouts come from TableDor_Stage.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_Stage.schema.h"

namespace qv {

class TXiStage : public TXiStage_Base {
  QV_CLASSE(TXiStage)
 public:
  using TXiStage_Base::TXiStage_Base;

  // The student's internships in the session.
  TCardinalDynArray GetListeNumerosParSessionEtEleve(Cardinal ASession, Cardinal AEleve) const;
  // Those among them on that subject, in the same order.
  void GetListeNumerosParSessionEleveEtSujet(Cardinal ASession, Cardinal AEleve, Cardinal ASujet,
                                             TCardinalDynArray& AListe) const;
  // The internship's subject, 0 when it does not exist; its detailed subject, empty then.
  Cardinal GetNumeroSujet(Cardinal ANumero) const;
  String GetSujetDetaille(Cardinal ANumero) const;
};

}  // namespace qv
