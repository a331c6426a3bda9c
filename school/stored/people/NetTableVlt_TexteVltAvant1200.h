// The stored layouts of the long texts, read only, which the older bases' members pick; their
// conversions and the joining of the pieces of a text stored below 11 are with the other older
// layouts' in NetXiDorTypesAnciens.cpp.
#pragma once

#include "school/stored/people/NetTableVlt_TexteVltAvant1200.schema.h"
