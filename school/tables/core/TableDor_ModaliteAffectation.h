// The assignment modalities of the teachers (on a permanent post, as a replacement): built-in
// labels and the users' own. The record and the table TXiModaliteAffectation come from
// TableDor_ModaliteAffectation.schema.
#pragma once

#include "school/tables/core/TableDor_ModaliteAffectation.schema.h"
