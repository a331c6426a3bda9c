// The timetable-constraint violations' service (TServiceViolation), as its declaration
// (ServiceViolation.service) writes it: violations and their relations to the courses stored as
// the clients send them, a relation's fathers read from its courses.
#pragma once

#include "school/services/life/ServiceViolation.service.h"
