/*
 * Defines the signed 32-bit parameter's class, declared directly under TCustomParametre.
 */
#include "core/serial/ParametreInteger.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametreInteger, TCustomParametre)

}  // namespace qv
