/*
 * Defines the class of stored-base errors, with TErreur_ as parent.
 */
#include "core/serial/NetResultat.h"

namespace qv {

QV_DEFINIR_CLASSE(TResultatBase, TErreur_)

}  // namespace qv
