// The natures of the teachers' posts: built-in labels and the users' own. The record and the
// table come from TableDor_NatureSupport.schema.
#pragma once

#include "school/tables/core/TableDor_NatureSupport.schema.h"
