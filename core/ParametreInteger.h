// The parameter of signed 32-bit integers: its value methods are TMethodesInteger.
#pragma once

#include "core/CustomParametre.h"
#include "core/MethodesInteger.h"

namespace qv {

class TParametreInteger : public TParametreType<Integer, TMethodesInteger> {
  QV_PARAMETRE(TParametreInteger, Integer, TMethodesInteger)
};

}  // namespace qv
