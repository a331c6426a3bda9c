// The service of IServiceMention, as its declaration (ServiceMention.service) writes it; the
// deletion written by hand is in ServiceMention.cpp.
#pragma once

#include "school/services/assessment/ServiceMention.service.h"
