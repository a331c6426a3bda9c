// The internship sessions: a label and a kind. A new session takes the kinds' default kind ("En
// entreprise" once the built-in kinds are made, 0 before, which its required kind then refuses
// unless the caller sets one). The record, its reference, indexes and stored layouts come from
// TableDor_SessionDeStage.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_SessionDeStage.schema.h"

namespace qv {

class TXiSessionDeStage : public TXiSessionDeStage_Base {
  QV_CLASSE(TXiSessionDeStage)
 public:
  using TXiSessionDeStage_Base::TXiSessionDeStage_Base;

  void InitialiserContenu(TypeSessionDeStage& ASession) override;

  // The session of that kind and label: without ASansCasseNiAccents the first of the (kind, label)
  // index whose kind and label are those; with it, the first article at or after the kind and the
  // label reduced to ASCII, when its kind is that one and its trimmed label equals the trimmed
  // label ignoring case and accents. 0 when none.
  Cardinal GetNumeroParTypeEtLibelle(Cardinal ANumeroType, const String& ALibelle, bool ASansCasseNiAccents) const;
};

}  // namespace qv
