// The stored layouts of an older table, read only, which the older bases' members pick; their
// conversions are with the other older layouts' in NetXiDorTypesAnciens.cpp.
#pragma once

#include "school/stored/people/NetTableVlt_InfosProfesseurKRTAvantDorvan.schema.h"
