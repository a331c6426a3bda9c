// The generic families: labelled categories of one of eleven kinds (behaviour, progress, council
// and so on), each optionally a teacher's. The record, the table and its reference come from
// TableDor_FamilleGenerique.schema.
#pragma once

#include "school/tables/assessment/TableDor_FamilleGenerique.schema.h"
