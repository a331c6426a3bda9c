#include "school/stored/timetable/NetTableDor_RelationCoursServiceGEP.h"

#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursServiceGEP.h"
#include "school/tables/teaching/TableDor_ServiceGEP.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONCOURSSERVICEGEP, &TInstanciateurRelationCoursServiceGEP::Instancier)

}  // namespace qv
