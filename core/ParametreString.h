// The parameter of strings: its value methods are TMethodesString.
#pragma once

#include "core/CustomParametre.h"
#include "core/MethodesString.h"

namespace qv {

class TParametreString : public TParametreType<String, TMethodesString> {
  QV_PARAMETRE(TParametreString, String, TMethodesString)
};

}  // namespace qv
