// The ready-made comments on orientation. The record and the table come from TableDor_CommentaireOrientation.schema.
#pragma once

#include "school/tables/contacts/TableDor_CommentaireOrientation.schema.h"
