/*
 * Registers the instantiator of the progression folders' layout under the name DOSSIERPROGRESSION.
 */
#include "school/stored/timetable/NetTableDor_DossierProgression.h"

#include "school/tables/timetable/TableDor_DossierProgression.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(DOSSIERPROGRESSION, &TInstanciateurDossierProgression::Instancier)

}  // namespace qv
