// The student-guardian links' remote service, IServiceRelationEleveResponsable, as its
// declaration (ServiceRelationEleveResponsable.service) writes it: its operations in wire order,
// the parameters that carry an article, and its getter (none when the list has none).
#pragma once

#include "school/services/people/ServiceRelationEleveResponsable.interface.h"
