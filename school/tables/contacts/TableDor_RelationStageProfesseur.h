// The teachers who follow an internship, each once, with his rank and appraisal. The record and
// the table come from TableDor_RelationStageProfesseur.schema.
#pragma once

#include "school/tables/contacts/TableDor_RelationStageProfesseur.schema.h"
