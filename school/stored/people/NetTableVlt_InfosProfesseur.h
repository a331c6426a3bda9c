// The stored layouts of the teachers' older identity data (school/stored/core/TableVlt_InfosProfesseur.schema),
// read only, which the older bases' member picks; their conversions are with the other older
// layouts' in NetXiDorTypesAnciens.cpp.
#pragma once

#include "school/stored/people/NetTableVlt_InfosProfesseur.schema.h"
