// The imported teachers a teacher of the base stands for. The record, the table and its lookups come from TableDor_RelationProfesseurProfesseurGEP.schema.
#pragma once

#include "school/tables/timetable/TableDor_RelationProfesseurProfesseurGEP.schema.h"
