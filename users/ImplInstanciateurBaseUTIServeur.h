// The instantiator of the server's own users base.
#pragma once

#include "users/ImplInstanciateurBaseUTI.h"

namespace qv {

class TInstanciateurBaseUTIServeur : public TInstanciateurBaseUTI {
 public:
  explicit TInstanciateurBaseUTIServeur(TMulticastEventsManager* AGestionnaireEvenements = nullptr)
      : TInstanciateurBaseUTI(true, AGestionnaireEvenements) {}

  // Once the stored base of mode 0 is opened or created: it receives the users base's service
  // list (empty so far), then is published, the list going to the users-base clients'
  // interlocutor.
  void SurFinLecture(TNetBase* ANetBase) override;
};

}  // namespace qv
