// The labels of opinion on orientation wishes. The record and the table come from TableDor_AvisOrientation.schema.
#pragma once

#include "school/tables/contacts/TableDor_AvisOrientation.schema.h"
