// The student-guardian links' service over the school base's links table, as its declaration
// (ServiceRelationEleveResponsable.service) writes it; the link made with its first recipient
// flags, the change on a model, the recomputation of the recipients and of the parents' space
// access by the legal ranks and the guardians' addresses, and the swap of a student's two legal
// guardians are written in ServiceRelationEleveResponsable.cpp.
#pragma once

#include "school/services/people/ServiceRelationEleveResponsable.service.h"
