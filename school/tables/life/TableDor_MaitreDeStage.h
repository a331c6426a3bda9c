// The internship tutors in the companies, with their three login records. Two tutors of one
// company never share surname and first names. The record, the tables the table takes, its
// references, indexes and list queries come from TableDor_MaitreDeStage.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_MaitreDeStage.schema.h"

namespace qv {

struct TypeCoordonnees;

class TXiMaitreDeStage : public TXiMaitreDeStage_Base {
  QV_CLASSE(TXiMaitreDeStage)
 public:
  using TXiMaitreDeStage_Base::TXiMaitreDeStage_Base;

  // The tutor's own address record; the address table's default record when the tutor or his
  // record does not exist.
  void GetCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) const;
};

}  // namespace qv
