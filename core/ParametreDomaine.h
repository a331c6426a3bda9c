// The parameter of week domains: its value methods are TMethodesValeurDomaine.
#pragma once

#include "core/CustomParametre.h"
#include "core/MethodesDomaine.h"

namespace qv {

class TParametreDomaine : public TParametreType<TypeDomaine, TMethodesValeurDomaine> {
  QV_PARAMETRE(TParametreDomaine, TypeDomaine, TMethodesValeurDomaine)
};

}  // namespace qv
