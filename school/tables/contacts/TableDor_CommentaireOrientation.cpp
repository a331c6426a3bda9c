#include "school/tables/contacts/TableDor_CommentaireOrientation.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiCommentaireOrientation)

}  // namespace qv
