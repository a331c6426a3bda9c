/*
 * Registers the instantiator of the subject constraints' layouts under the name
 * CONTRAINTEMATIERECLASSE.
 */
#include "school/stored/timetable/NetTableDor_ContrainteMatiereClasse.h"

#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(CONTRAINTEMATIERECLASSE, &TInstanciateurContrainteMatiereClasse::Instancier)

}  // namespace qv
