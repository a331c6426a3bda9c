// The stored layouts of the places, read only, which the older bases' members pick; their
// conversions (the texts read, the departement's and the country's idents resolved) are with the
// other older layouts' in NetXiDorTypesAnciens.cpp.
#pragma once

#include "school/stored/people/NetTableVlt_Lieu.schema.h"
