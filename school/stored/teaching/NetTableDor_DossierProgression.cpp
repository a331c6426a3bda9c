/*
 * Ties the stored name DOSSIERPROGRESSION to its instantiator, with no conversion written here.
 */
#include "school/stored/teaching/NetTableDor_DossierProgression.h"

#include "school/tables/core/TableDor_DossierProgression.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(DOSSIERPROGRESSION, &TInstanciateurDossierProgression::Instancier)

}  // namespace qv
