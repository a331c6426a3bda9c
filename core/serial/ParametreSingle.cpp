/*
 * Defines the single parameter's class, declared directly under TCustomParametre.
 */
#include "core/serial/ParametreSingle.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametreSingle, TCustomParametre)

}  // namespace qv
