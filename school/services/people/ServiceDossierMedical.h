// The medical files' service over the school base's files table, as its declaration
// (ServiceDossierMedical.service) writes it; its deletion is written in ServiceDossierMedical.cpp.
#pragma once

#include "school/services/people/ServiceDossierMedical.service.h"
