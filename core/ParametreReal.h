// The parameter of doubles: its value methods are TMethodesReal.
#pragma once

#include "core/CustomParametre.h"
#include "core/MethodesReal.h"

namespace qv {

class TParametreReal : public TParametreType<Double, TMethodesReal> {
  QV_PARAMETRE(TParametreReal, Double, TMethodesReal)
};

}  // namespace qv
