// The orientation comments' stored layout (stored name "COMMENTAIREORIENTATION", table
// TXiCommentaireOrientation, always in the base's single file) and its instantiator, written by the
// build from school/tables/assessment/TableDor_CommentaireOrientation.schema (its generated
// NetTableDor_CommentaireOrientation.schema.h lists the layout with its size and offsets). The
// table appears at 21.0.0.0 whatever the product.
//
// TNetCommentaireOrientation copies in every mode.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_CommentaireOrientation.enregistrement.h"
#include "school/stored/assessment/NetTableDor_CommentaireOrientation.schema.h"
