// The service modalities of the teachers (full time, shared, half time): built-in labels and
// the users' own. The record and the table TXiModaliteService come from
// TableDor_ModaliteService.schema.
#pragma once

#include "school/tables/core/TableDor_ModaliteService.schema.h"
