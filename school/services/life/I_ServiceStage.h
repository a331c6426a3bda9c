// The internships' interface, declared in the follow-up folder with its service.
#pragma once

#include "school/services/life/ServiceStage.interface.h"
