#include "school/stored/assessment/NetTableDor_RelationOrientationNiveau.h"

#include "school/tables/assessment/TableDor_Nature.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_RelationOrientationNiveau.h"
#include "school/tables/lists/TableDor_Niveau.h"

namespace qv {

QV_CONVERSIONS_RelationOrientationNiveau
QV_COPIES_SANS_SUPPRESSION(TNetRelationOrientationNiveau, TypeNetRelationOrientationNiveau, TypeRelationOrientationNiveau)

QV_INSTANCIATEUR_NET_DOR(RELATIONORIENTATIONNIVEAU, &TInstanciateurRelationOrientationNiveau::Instancier)

}  // namespace qv
