// The parameter of Booleans: its value methods are TMethodesBooleen.
#pragma once

#include "core/serial/CustomParametre.h"
#include "core/serial/MethodesBooleen.h"

namespace qv {

class TParametreBooleen : public TParametreType<Boolean, TMethodesBooleen> {
  QV_PARAMETRE(TParametreBooleen, Boolean, TMethodesBooleen)
};

}  // namespace qv
