#include "core/CommandeReseau.h"

namespace qv {

QV_DEFINIR_CLASSE(TCommandeReseau, TOrdreReseau)

}  // namespace qv
