// Declared in the school services' common folder, so that the communication services call it too.
#pragma once

#include "school/services/life/ServiceMaitreDeStage.interface.h"
