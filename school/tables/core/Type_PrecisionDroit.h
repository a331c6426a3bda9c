// A right refinement's kind and the two ends it joins: who is given it (a user group, a user, a
// teachers' rights profile or a teacher) and what it bears on (a course or a room). Declared
// with the refinements' record (TableDor_PrecisionDroit.schema).
#pragma once

#include "school/tables/people/TableDor_PrecisionDroit.enregistrement.h"
