#include "school/stored/timetable/NetTableDor_RelationDossierProgression.h"

#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgression.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONDOSSIERPROGRESSION, &TInstanciateurRelationDossierProgression::Instancier)

}  // namespace qv
