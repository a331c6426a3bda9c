// The pupils a homework item concerns and when each did it. The record, the tables the table
// takes, its references and its indexes come from TableDor_RelationTravailAFaireEleve.schema.
#pragma once

#include "school/tables/core/TableDor_RelationTravailAFaireEleve.schema.h"
