// The trades the companies practise, each label once. The record and the table come from TableDor_Metier.schema.
#pragma once

#include "school/tables/contacts/TableDor_Metier.schema.h"
