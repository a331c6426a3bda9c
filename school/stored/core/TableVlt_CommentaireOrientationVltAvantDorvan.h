// The older orientation comments table, which the store creates only when it reads one of this
// product's bases below 20: no rules of its own.
#pragma once

#include "school/stored/core/TableVlt_CommentaireOrientationVltAvantDorvan.schema.h"
