#include "school/stored/people/NetTableDor_RelationEtablissementLV1.h"

#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/tables/people/TableDor_LV1.h"
#include "school/tables/people/TableDor_RelationEtablissementLV1.h"

namespace qv {

// An older link: the host establishment translated, then the ident and the language.
QV_CONVERSIONS_RelationEtablissementLV1

QV_INSTANCIATEUR_NET_DOR(RELATIONETABLISSEMENTLV1, &TInstanciateurRelationEtablissementLV1::Instancier)

}  // namespace qv
