// The students' medical files. The record and the table come from TableDor_DossierMedical.schema.
#pragma once

#include "school/tables/core/TableDor_DossierMedical.schema.h"
