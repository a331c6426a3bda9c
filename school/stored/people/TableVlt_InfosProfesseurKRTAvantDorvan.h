// An older table read only to be converted: its record, no rules of its own.
#pragma once

#include "school/stored/people/TableVlt_InfosProfesseurKRTAvantDorvan.schema.h"
