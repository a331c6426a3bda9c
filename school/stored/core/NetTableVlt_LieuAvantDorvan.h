// The in-memory record of the places table, which the store creates only when it reads an
// older base file.
#pragma once

#include "school/stored/core/TableVlt_Lieu.enregistrement.h"
