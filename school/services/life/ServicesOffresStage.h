// The companies' internship offers (TServiceOffreDeStage) and the internship subjects
// (TServiceSujetDeStage), as their declarations write them. An offer's new subject goes to its
// internships too and its deletion only detaches them; a subject's deletion takes its offers and
// every internship of that subject.
#pragma once

#include "school/services/life/ServiceOffreDeStage.service.h"
#include "school/services/life/ServiceSujetDeStage.service.h"
