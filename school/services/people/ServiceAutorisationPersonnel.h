// The staff rights profiles' service over the school base's profile table, as its declaration
// (ServiceAutorisationPersonnel.service) writes it; its constructors, the heading's helper and
// rules, the change on a model, the entry of a mode and the deletions are written in
// ServiceAutorisationPersonnel.cpp.
#pragma once

#include "school/services/people/ServiceAutorisationPersonnel.service.h"
