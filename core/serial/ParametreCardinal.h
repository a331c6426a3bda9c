// The parameter of unsigned 32-bit integers: its value methods are TMethodesCardinal.
#pragma once

#include "core/serial/CustomParametre.h"
#include "core/serial/MethodesCardinal.h"

namespace qv {

class TParametreCardinal : public TParametreType<Cardinal, TMethodesCardinal> {
  QV_PARAMETRE(TParametreCardinal, Cardinal, TMethodesCardinal)
};

}  // namespace qv
