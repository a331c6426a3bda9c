// The parameter of interfaces (counted references): its value methods are TMethodesInterface.
#pragma once

#include "core/serial/CustomParametre.h"
#include "core/serial/MethodesInterface.h"

namespace qv {

class TParametreInterface : public TParametreType<TRef<IInterface>, TMethodesInterface> {
  QV_PARAMETRE(TParametreInterface, TRef<IInterface>, TMethodesInterface)
};

}  // namespace qv
