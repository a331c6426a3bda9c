#include "core/NetResultat.h"

namespace qv {

QV_DEFINIR_CLASSE(TResultatBase, TErreur_)

}  // namespace qv
