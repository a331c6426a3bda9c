/*
 * Registers the RAPPORTDIMPORT stored table through the Instancier function of
 * TInstanciateurRapportDImport.
 */
#include "school/stored/communication/NetTableDor_RapportDImport.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RAPPORTDIMPORT, &TInstanciateurRapportDImport::Instancier)

}  // namespace qv
