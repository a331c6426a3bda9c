/*
 * Defines the descriptor of TParametreString, naming TCustomParametre as parent, not the template.
 */
#include "core/ParametreString.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametreString, TCustomParametre)

}  // namespace qv
