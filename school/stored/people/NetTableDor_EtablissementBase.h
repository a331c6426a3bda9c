// The stored layouts of the establishments held by the school base: the older ones, read only,
// which the older bases' members pick; their conversions (the ranks and origins checked, the
// establishment's ident resolved) are with the other older layouts' in NetXiDorTypesAnciens.cpp.
#pragma once

#include "school/stored/people/NetTableDor_EtablissementBase.schema.h"
