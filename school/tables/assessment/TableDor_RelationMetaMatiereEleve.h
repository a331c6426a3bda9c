// Which subject stands, for a student, for a meta-subject. The record, the table and its indexes
// come from TableDor_RelationMetaMatiereEleve.schema.
#pragma once

#include "school/tables/assessment/TableDor_RelationMetaMatiereEleve.schema.h"
