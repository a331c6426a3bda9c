// Error results of the stored-base layer.
#pragma once

#include "core/serial/Erreur.h"

namespace qv {

class TResultatBase : public TErreur_ {
  QV_CLASSE(TResultatBase)
 public:
  using TErreur_::TErreur_;
};

}  // namespace qv
