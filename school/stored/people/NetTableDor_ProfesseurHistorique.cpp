/*
 * Registers the former teachers' instantiator under the stored name PROFESSEURHISTORIQUE.
 */
#include "school/stored/people/NetTableDor_ProfesseurHistorique.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(PROFESSEURHISTORIQUE, &TInstanciateurProfesseurHistorique::Instancier)

}  // namespace qv
