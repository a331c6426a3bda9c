/*
 * Registers the instantiator that supplies the internship subjects' stored layouts.
 */
#include "school/stored/life/NetTableDor_SujetDeStage.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(SUJETDESTAGE, &TInstanciateurSujetDeStage::Instancier)

}  // namespace qv
