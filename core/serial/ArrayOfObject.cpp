/*
 * Defines the class data of TArrayOfObject, with TCustomArray as parent.
 */
#include "core/serial/ArrayOfObject.h"

namespace qv {

QV_DEFINIR_CLASSE(TArrayOfObject, TCustomArray)

}  // namespace qv
