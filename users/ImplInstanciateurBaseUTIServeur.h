// The instantiator of the server's own users base.
#pragma once

#include "users/ImplInstanciateurBaseUTI.h"

namespace qv {

class TInstanciateurBaseUTIServeur : public TInstanciateurBaseUTI {
 public:
  explicit TInstanciateurBaseUTIServeur(TMulticastEventsManager* AGestionnaireEvenements = nullptr)
      : TInstanciateurBaseUTI(true, AGestionnaireEvenements) {}

  // The stored base receives the users base's service list (TProxiesServicesLocauxUTI), then is published,
  // the list going to the users-base clients' interlocutor ("Impossible de publier deux bases"
  // when another base is published).
  void ApresOuverture(TNetBase* ANetBase) override;
};

}  // namespace qv
