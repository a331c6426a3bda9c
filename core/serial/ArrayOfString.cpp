/*
 * Defines the class data of TArrayOfString, with TCustomArray as parent.
 */
#include "core/serial/ArrayOfString.h"

namespace qv {

QV_DEFINIR_CLASSE(TArrayOfString, TCustomArray)

}  // namespace qv
