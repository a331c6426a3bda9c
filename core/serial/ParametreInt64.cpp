/*
 * Defines the signed 64-bit parameter's class, declared directly under TCustomParametre.
 */
#include "core/serial/ParametreInt64.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametreInt64, TCustomParametre)

}  // namespace qv
