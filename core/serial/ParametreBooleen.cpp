/*
 * Defines the Boolean parameter's class, with TCustomParametre as its declared parent.
 */
#include "core/serial/ParametreBooleen.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametreBooleen, TCustomParametre)

}  // namespace qv
