// Declared with the common services, where the letter templates' deletion reaches it too.
#pragma once

#include "school/services/core/ServiceRetard.interface.h"
