// Declared in the follow-up folder, whose lists call it.
#pragma once

#include "school/services/people/ServiceEntreprise.interface.h"
