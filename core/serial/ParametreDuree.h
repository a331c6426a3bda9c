// The parameter of durations: its value methods are TMethodesDuree.
#pragma once

#include "core/serial/CustomParametre.h"
#include "core/serial/MethodesDuree.h"

namespace qv {

class TParametreDuree : public TParametreType<TypeDuree, TMethodesDuree> {
  QV_PARAMETRE(TParametreDuree, TypeDuree, TMethodesDuree)
};

}  // namespace qv
