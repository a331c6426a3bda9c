/*
 * Defines the unsigned 32-bit parameter's class, declared directly under TCustomParametre.
 */
#include "core/serial/ParametreCardinal.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametreCardinal, TCustomParametre)

}  // namespace qv
