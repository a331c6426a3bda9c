/*
 * Registers the orientation comments' table; no conversion is written by hand here.
 */
#include "school/stored/assessment/NetTableDor_CommentaireOrientation.h"

#include "school/tables/assessment/TableDor_CommentaireOrientation.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(COMMENTAIREORIENTATION, &TInstanciateurCommentaireOrientation::Instancier)

}  // namespace qv
