/*
 * Defines the string parameter's class, declared directly under TCustomParametre.
 */
#include "core/serial/ParametreString.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametreString, TCustomParametre)

}  // namespace qv
