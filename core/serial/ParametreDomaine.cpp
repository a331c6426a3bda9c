/*
 * Defines the week-domain parameter's class, declared directly under TCustomParametre.
 */
#include "core/serial/ParametreDomaine.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametreDomaine, TCustomParametre)

}  // namespace qv
