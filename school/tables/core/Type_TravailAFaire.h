// The kinds of homework and the origins of the homework templates: the user's, then the five
// built-in templates.
#pragma once

#include "core/objets/InfoType.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationModeleTravailAFaire, OCMTAF_Utilisateur, OCMTAF_Pre_LeconDuJour, OCMTAF_Pre_Revision,
               OCMTAF_Pre_Chapitre, OCMTAF_Pre_Exercices, OCMTAF_Pre_Redaction)

}  // namespace qv
