// The parameter of signed 64-bit integers: its value methods are TMethodesInt64.
#pragma once

#include "core/serial/CustomParametre.h"
#include "core/serial/MethodesInt64.h"

namespace qv {

class TParametreInt64 : public TParametreType<Int64, TMethodesInt64> {
  QV_PARAMETRE(TParametreInt64, Int64, TMethodesInt64)
};

}  // namespace qv
