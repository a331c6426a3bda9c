// The medical files' remote service, IServiceDossierMedical, as its declaration
// (ServiceDossierMedical.service) writes it: its operations in wire order, the parameters that
// carry an article, and its getter.
#pragma once

#include "school/services/people/ServiceDossierMedical.interface.h"
