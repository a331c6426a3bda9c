/*
 * Registers the addresses' instantiator under its stored name, COORDONNEES.
 */
#include "school/stored/lists/NetTableDor_Coordonnees.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(COORDONNEES, &TInstanciateurCoordonnees::Instancier)

}  // namespace qv
