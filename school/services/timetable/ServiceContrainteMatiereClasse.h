// The subject constraints' service, as its declaration (ServiceContrainteMatiereClasse.service)
// writes it; its operations are written by hand in ServiceContrainteMatiereClasse.cpp.
#pragma once

#include "school/services/timetable/ServiceContrainteMatiereClasse.service.h"
