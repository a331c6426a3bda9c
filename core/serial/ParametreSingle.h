// The parameter of singles: its value methods are TMethodesSingle.
#pragma once

#include "core/serial/CustomParametre.h"
#include "core/serial/MethodesSingle.h"

namespace qv {

class TParametreSingle : public TParametreType<Single, TMethodesSingle> {
  QV_PARAMETRE(TParametreSingle, Single, TMethodesSingle)
};

}  // namespace qv
