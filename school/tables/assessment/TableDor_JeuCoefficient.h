// The named coefficient sets of the classes by grading period. The record, the table with its
// references and indexes come from TableDor_JeuCoefficient.schema.
#pragma once

#include "school/tables/assessment/TableDor_JeuCoefficient.schema.h"
