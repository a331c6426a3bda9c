// Network commands: orders whose sender does not wait for a reply (their synchronous-request
// flag is cleared), bound to the interlocutor they are sent to.
#pragma once

#include "core/ordres/OrdreReseau.h"

namespace qv {

#define QV_PROPRIETES_TCommandeReseau(P)

class TCommandeReseau : public TOrdreReseau {
  QV_SERIALIZABLE(TCommandeReseau, TOrdreReseau)
 public:
  explicit TCommandeReseau(bool ALiberationAutomatique) : TOrdreReseau(ALiberationAutomatique) {
    FRequeteSynchrone = false;
  }
  explicit TCommandeReseau(const TRef<IInterlocuteur>& AInterlocuteur) : TOrdreReseau(AInterlocuteur) {
    FRequeteSynchrone = false;
  }
};

}  // namespace qv
