/*
 * Ties the stored name RELATIONCOURSSERVICEGEP to the instantiator of its layouts; no conversion
 * is written by hand here.
 */
#include "school/stored/teaching/NetTableDor_RelationCoursServiceGEP.h"

#include "school/tables/core/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursServiceGEP.h"
#include "school/tables/timetable/TableDor_ServiceGEP.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONCOURSSERVICEGEP, &TInstanciateurRelationCoursServiceGEP::Instancier)

}  // namespace qv
