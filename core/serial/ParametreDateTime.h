// The parameter of date-times: its value methods are TMethodesDateTime.
#pragma once

#include "core/serial/CustomParametre.h"
#include "core/serial/MethodesDateTime.h"

namespace qv {

class TParametreDateTime : public TParametreType<TDateTime, TMethodesDateTime> {
  QV_PARAMETRE(TParametreDateTime, TDateTime, TMethodesDateTime)
};

}  // namespace qv
