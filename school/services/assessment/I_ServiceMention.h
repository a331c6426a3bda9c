// The remote service of the report cards' mentions (assessment services): IServiceMention, as its
// declaration (ServiceMention.service) writes it: its operations in wire order (a client sends
// 3 + the position), the parameters that carry an article, and its getter.
#pragma once

#include "school/services/assessment/ServiceMention.interface.h"
