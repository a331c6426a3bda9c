/*
 * Supplies the out-of-line class definitions of TCommandeReseau, declared under TOrdreReseau.
 */
#include "core/ordres/CommandeReseau.h"

namespace qv {

QV_DEFINIR_CLASSE(TCommandeReseau, TOrdreReseau)

}  // namespace qv
