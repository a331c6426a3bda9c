/*
 * Defines the duration parameter's class, declared directly under TCustomParametre.
 */
#include "core/serial/ParametreDuree.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametreDuree, TCustomParametre)

}  // namespace qv
