// The resources' absence reasons' interface, declared in the follow-up folder with its service.
#pragma once

#include "school/services/life/ServiceMotifAbsenceRessource.interface.h"
