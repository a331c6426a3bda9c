// The base of network requests: an order that may concern a base. A request executed without a
// behaviour about a base held by this process is processed in place.
#pragma once

#include "core/base/I_BaseDeDonnees.h"
#include "core/ordres/OrdreReseau.h"

namespace qv {

#define QV_PROPRIETES_TRequeteReseau(P)

class TRequeteReseau : public TOrdreReseau {
  QV_SERIALIZABLE(TRequeteReseau, TOrdreReseau)
 public:
  // The base the request concerns; nil here.
  virtual TRef<IBaseDeDonnees> GetBaseDeDonnees() { return {}; }

  void Executer(const TComportementCS* AComportement, Integer AAutorisationsSpeciales,
                TRef<IResultat>& AResultat) override;
};

}  // namespace qv
