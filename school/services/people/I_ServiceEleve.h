// Declared in the school services' common folder, so that the follow-up services call it too.
#pragma once

#include "school/services/core/I_ServiceEleve.h"
