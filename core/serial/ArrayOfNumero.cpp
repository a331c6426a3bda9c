/*
 * Defines the class data of TArrayOfNumero, parented to TArrayOfCardinal.
 */
#include "core/serial/ArrayOfNumero.h"

namespace qv {

QV_DEFINIR_CLASSE(TArrayOfNumero, TArrayOfCardinal)

}  // namespace qv
