// The company tutors of an internship, each once, with his appraisal and rank. The record and the
// table come from TableDor_RelationStageMaitreDeStage.schema.
#pragma once

#include "school/tables/contacts/TableDor_RelationStageMaitreDeStage.schema.h"
