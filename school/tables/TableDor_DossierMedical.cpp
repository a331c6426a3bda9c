/*
 * Defines the medical record table, adding no index or rule here.
 */
#include "school/tables/TableDor_DossierMedical.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiDossierMedical, TXiClientServeur<TypeDossierMedical>)

}  // namespace qv
