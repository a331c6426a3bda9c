/*
 * Defines the double parameter's class, declared directly under TCustomParametre.
 */
#include "core/serial/ParametreReal.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametreReal, TCustomParametre)

}  // namespace qv
