/*
 * Defines the date-time parameter's class, declared directly under TCustomParametre.
 */
#include "core/serial/ParametreDateTime.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametreDateTime, TCustomParametre)

}  // namespace qv
