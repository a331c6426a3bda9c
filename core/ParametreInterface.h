// The parameter of interfaces (counted references): its value methods are TMethodesInterface.
#pragma once

#include "core/CustomParametre.h"
#include "core/MethodesInterface.h"

namespace qv {

class TParametreInterface : public TParametreType<TRef<IInterface>, TMethodesInterface> {
  QV_PARAMETRE(TParametreInterface, TRef<IInterface>, TMethodesInterface)
};

}  // namespace qv
