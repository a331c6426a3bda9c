// The parameter of singles: its value methods are TMethodesSingle.
#pragma once

#include "core/CustomParametre.h"
#include "core/MethodesSingle.h"

namespace qv {

class TParametreSingle : public TParametreType<Single, TMethodesSingle> {
  QV_PARAMETRE(TParametreSingle, Single, TMethodesSingle)
};

}  // namespace qv
