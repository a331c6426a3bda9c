// The stretches of dates of an internship session. The record and the table come from
// TableDor_DatesSession.schema.
#pragma once

#include "school/tables/assessment/TableDor_DatesSession.schema.h"
