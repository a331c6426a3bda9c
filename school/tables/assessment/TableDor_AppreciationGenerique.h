// The generic appraisals, filed in the generic families. The record, TXiAppreciationGenerique_Base
// with its references and indexes come from TableDor_AppreciationGenerique.schema; here: the
// lookup of a text whatever its case and accents.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.schema.h"

namespace qv {

class TXiAppreciationGenerique : public TXiAppreciationGenerique_Base {
  QV_CLASSE(TXiAppreciationGenerique)
 public:
  using TXiAppreciationGenerique_Base::TXiAppreciationGenerique_Base;

  // The family's and owner's text: exactly ALibelle, or, AApproche, the first text of theirs at
  // or after its reduced form when it equals ALibelle ignoring case and accents; 0 otherwise.
  Cardinal ChercherAppreciationGenerique(Cardinal AFamille, Cardinal AProfesseur, StringView ALibelle,
                                         bool AApproche) const;
};

}  // namespace qv
