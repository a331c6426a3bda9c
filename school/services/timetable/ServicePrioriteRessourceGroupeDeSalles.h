// The room groups' priorities' service, as its declaration
// (ServicePrioriteRessourceGroupeDeSalles.service) writes it; the operations written by hand are
// in ServicePrioriteRessourceGroupeDeSalles.cpp.
#pragma once

#include "school/services/timetable/ServicePrioriteRessourceGroupeDeSalles.service.h"
