#include "school/stored/timetable/NetTableDor_RelationMatiereMatiereGEP.h"

#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONMATIEREMATIEREGEP, &TInstanciateurRelationMatiereMatiereGEP::Instancier)

}  // namespace qv
