// The stored layouts of the older orientation comments, read only, which the older bases' members
// pick; their conversions are with the other older layouts' in NetXiDorTypesAnciens.cpp.
#pragma once

#include "school/stored/people/NetTableVlt_CommentaireOrientationVltAvantDorvan.schema.h"
