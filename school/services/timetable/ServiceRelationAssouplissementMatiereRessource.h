// The relaxations' service, as its declaration
// (ServiceRelationAssouplissementMatiereRessource.service) writes it; the operations written by
// hand are in ServiceRelationAssouplissementMatiereRessource.cpp.
#pragma once

#include "school/services/timetable/ServiceRelationAssouplissementMatiereRessource.service.h"
