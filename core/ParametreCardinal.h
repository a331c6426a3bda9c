// The parameter of unsigned 32-bit integers: its value methods are TMethodesCardinal.
#pragma once

#include "core/CustomParametre.h"
#include "core/MethodesCardinal.h"

namespace qv {

class TParametreCardinal : public TParametreType<Cardinal, TMethodesCardinal> {
  QV_PARAMETRE(TParametreCardinal, Cardinal, TMethodesCardinal)
};

}  // namespace qv
