// The former students: the identity of a deleted student whose history survives him, found again
// by surname, first name and birth date (unique together) when the same student is created again.
// The record, TXiEleveHistorique_Base and its index come from TableDor_EleveHistorique.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_EleveHistorique.schema.h"

namespace qv {

class TXiEleveHistorique : public TXiEleveHistorique_Base {
  QV_CLASSE(TXiEleveHistorique)
 public:
  // The former student with exactly these three values, 0 when none.
  Cardinal GetNumeroEleveHistorique(const String& ANom, const String& APrenom, TDateTime ADateDeNaissance) const;
};

}  // namespace qv
