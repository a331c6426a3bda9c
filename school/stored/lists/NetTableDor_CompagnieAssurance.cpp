/*
 * Registers the insurance companies' instantiator under its stored name, COMPAGNIEASSURANCE.
 */
#include "school/stored/lists/NetTableDor_CompagnieAssurance.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(COMPAGNIEASSURANCE, &TInstanciateurCompagnieAssurance::Instancier)

}  // namespace qv
