// The instantiator that the server's start creates for its users base: the product's pair
// (TInstanciateurBaseUTI), on the server's side.
#pragma once

#include "users/ImplInstanciateurBaseUTIServeur.h"

namespace qv {

class TInstanciateurBaseUTIVLTServeur : public TInstanciateurBaseUTIServeur {
 public:
  using TInstanciateurBaseUTIServeur::TInstanciateurBaseUTIServeur;
};

}  // namespace qv
