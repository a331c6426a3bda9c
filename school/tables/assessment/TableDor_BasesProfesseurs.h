// The teacher-edition bases handed to teachers: one record per base generated for a teacher,
// how it travelled, and the counts of what was sent in it and retrieved from it. The record,
// TXiBasesProfesseurs_Base with its indexes and reference come from
// TableDor_BasesProfesseurs.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_BasesProfesseurs.schema.h"

namespace qv {

class TXiBasesProfesseurs : public TXiBasesProfesseurs_Base {
  QV_CLASSE(TXiBasesProfesseurs)
 public:
  using TXiBasesProfesseurs_Base::TXiBasesProfesseurs_Base;

  // The teacher's records in key order; empty when none.
  TCardinalDynArray ListeBasesDuProfesseur(Cardinal ANumeroProfesseur) const;
};

}  // namespace qv
