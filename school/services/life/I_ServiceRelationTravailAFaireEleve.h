// The pupils' links to their homework: the interface the follow-up folder's declaration writes
// (school/services/life/ServiceRelationTravailAFaireEleve.service); a student's deletion
// reaches it.
#pragma once

#include "school/services/life/ServiceRelationTravailAFaireEleve.interface.h"
