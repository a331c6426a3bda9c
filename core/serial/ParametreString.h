// The parameter of strings: its value methods are TMethodesString.
#pragma once

#include "core/serial/CustomParametre.h"
#include "core/serial/MethodesString.h"

namespace qv {

class TParametreString : public TParametreType<String, TMethodesString> {
  QV_PARAMETRE(TParametreString, String, TMethodesString)
};

}  // namespace qv
