/*
 * Defines the class TArrayOfNumero over TArrayOfCardinal, adding no behaviour here.
 */
#include "core/ArrayOfNumero.h"

namespace qv {

QV_DEFINIR_CLASSE(TArrayOfNumero, TArrayOfCardinal)

}  // namespace qv
