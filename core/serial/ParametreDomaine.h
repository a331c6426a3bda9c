// The parameter of week domains: its value methods are TMethodesValeurDomaine.
#pragma once

#include "core/serial/CustomParametre.h"
#include "core/serial/MethodesDomaine.h"

namespace qv {

class TParametreDomaine : public TParametreType<TypeDomaine, TMethodesValeurDomaine> {
  QV_PARAMETRE(TParametreDomaine, TypeDomaine, TMethodesValeurDomaine)
};

}  // namespace qv
