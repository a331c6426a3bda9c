/*
 * Defines the service modality table, adding no index or rule here.
 */
#include "school/tables/TableDor_ModaliteService.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiModaliteService, TXiClientServeur<TypeModaliteService>)

}  // namespace qv
