// The stored layouts of the generic families: the older ones, read only, which the older bases'
// members pick; their conversions (nothing done in mode 2, the teacher's ident resolved) are with
// the other older layouts' in NetXiDorTypesAnciens.cpp.
#pragma once

#include "school/stored/people/NetTableDor_FamilleGenerique.schema.h"
