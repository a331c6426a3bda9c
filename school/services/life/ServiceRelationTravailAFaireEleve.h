// The pupils' links to their homework: the service as its declaration
// (ServiceRelationTravailAFaireEleve.service) writes it, every operation plain.
#pragma once

#include "school/services/life/ServiceRelationTravailAFaireEleve.service.h"
