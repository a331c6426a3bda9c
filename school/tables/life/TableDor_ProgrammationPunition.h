// The scheduled executions of the punishments. The record, TXiProgrammationPunition_Base, its
// references and indexes come from TableDor_ProgrammationPunition.schema; here: a punishment's
// single execution.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_ProgrammationPunition.schema.h"

namespace qv {

class TXiProgrammationPunition : public TXiProgrammationPunition_Base {
  QV_CLASSE(TXiProgrammationPunition)
 public:
  using TXiProgrammationPunition_Base::TXiProgrammationPunition_Base;

  // The punishment's execution when it has exactly one, else 0; APlusieurs when it has more.
  Cardinal GetProgrammationUniqueDePunition(Cardinal ANumeroPunition, bool& APlusieurs) const;
};

}  // namespace qv
