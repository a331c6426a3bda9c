// The parameter of date-times: its value methods are TMethodesDateTime.
#pragma once

#include "core/CustomParametre.h"
#include "core/MethodesDateTime.h"

namespace qv {

class TParametreDateTime : public TParametreType<TDateTime, TMethodesDateTime> {
  QV_PARAMETRE(TParametreDateTime, TDateTime, TMethodesDateTime)
};

}  // namespace qv
