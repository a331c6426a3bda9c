/*
 * Defines the counted-reference parameter's class, declared directly under TCustomParametre.
 */
#include "core/serial/ParametreInterface.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametreInterface, TCustomParametre)

}  // namespace qv
