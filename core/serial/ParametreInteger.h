// The parameter of signed 32-bit integers: its value methods are TMethodesInteger.
#pragma once

#include "core/serial/CustomParametre.h"
#include "core/serial/MethodesInteger.h"

namespace qv {

class TParametreInteger : public TParametreType<Integer, TMethodesInteger> {
  QV_PARAMETRE(TParametreInteger, Integer, TMethodesInteger)
};

}  // namespace qv
