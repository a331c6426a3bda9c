/*
 * Defines the class data of TArrayOfCardinal, with TCustomArray as parent.
 */
#include "core/serial/ArrayOfCardinal.h"

namespace qv {

QV_DEFINIR_CLASSE(TArrayOfCardinal, TCustomArray)

}  // namespace qv
