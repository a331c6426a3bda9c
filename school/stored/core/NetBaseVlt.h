// The stored base of this product's school base (TBaseXiVlt): the stored school base written
// with the binary formatter; the client/server base and the auxiliary base derive from it.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

class TNetBaseVlt : public TNetBaseDor {
  QV_CLASSE(TNetBaseVlt)
 public:
  // The single-file base's arguments but the formatter class, which is the binary formatter's.
  TNetBaseVlt(Integer ANumero, TClasseFichierParametres AClasseFichierParametres,
              TMulticastEventsManager* AGestionnaireEvenements, IPersonnalisationNetBase* AInstanciateur,
              Cardinal AEtats, TBaseXi* ABaseXi, bool AAuxiliaire = false);

  // The product's school base only: another raises EInvalidCast and nothing is kept.
  void SetBaseXi(TBaseXi* ABaseXi) override;
  TBaseXiVlt* GetBaseXiVlt() { return dynamic_cast<TBaseXiVlt*>(GetBaseXi()); }
};

}  // namespace qv
