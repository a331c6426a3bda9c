// Declared in the follow-up folder, whose services implement and call it.
#pragma once

#include "school/services/life/ServiceSessionDeStage.interface.h"
