// The lateness' service over the school base's lateness, as its declaration
// (ServiceRetard.service) writes it; its creations with their follow-up, its whole and reason
// changes, its deletion with the follow-ups and dossier elements and its re-alignment on the
// calendar are written in ServiceRetard.cpp.
#pragma once

#include "school/services/life/ServiceRetard.service.h"
