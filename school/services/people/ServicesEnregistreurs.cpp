#include "school/services/people/ServicesEnregistreurs.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceEnregistreur, TServicesBaseTransactionnel)

}  // namespace qv
