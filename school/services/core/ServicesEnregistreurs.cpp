#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceEnregistreur, TServicesBaseTransactionnel)

}  // namespace qv
