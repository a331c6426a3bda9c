// The parameter of doubles: its value methods are TMethodesReal.
#pragma once

#include "core/serial/CustomParametre.h"
#include "core/serial/MethodesReal.h"

namespace qv {

class TParametreReal : public TParametreType<Double, TMethodesReal> {
  QV_PARAMETRE(TParametreReal, Double, TMethodesReal)
};

}  // namespace qv
