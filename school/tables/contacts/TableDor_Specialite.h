// The record and the table TXiSpecialite come from TableDor_Specialite.schema.
#pragma once

#include "school/tables/contacts/TableDor_Specialite.schema.h"
