// The stored table of a base with transactions: each change made by the services becomes an
// "MA" command given to the base's transaction layer, each command read back is replayed on
// the table, and the change events are published on the in-memory base's publisher.
#pragma once

#include "store/NetXi.h"

namespace qv {

class TNetBaseTrans;

class TNetXiTrans : public TNetXi {
  QV_CLASSE(TNetXiTrans)
 public:
  using TNetXi::TNetXi;

  // When the base produces commands and is in service: a TCommandeModificationArticle of the
  // change, given to the base (not forced).
  void ArticleModifie(Integer AGenre, Cardinal ANumero) override;
  // Replays an "MA" command on the table; an exception of the common class becomes the error.
  void AppliquerCommande(TCommandeModification* ACommande, TRef<IErreur>& AErreur) override;
  // The table events: AvantCreation / AvantModification / AvantSuppression with the record.
  void AvantModification(Integer AGenre, Cardinal ANumero, const void* AXi) override;
  // ApresCreation / ApresModification / ApresSuppression (the last without number).
  void ApresModification(Integer AGenre, Cardinal ANumero) override;

  TNetBaseTrans* GetNetBaseTrans() const;
};

}  // namespace qv
