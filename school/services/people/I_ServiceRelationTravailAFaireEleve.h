// The pupils' links to their homework: the interface the follow-up folder's declaration writes
// (school/services/followup/ServiceRelationTravailAFaireEleve.service); a student's deletion
// reaches it.
#pragma once

#include "school/services/followup/ServiceRelationTravailAFaireEleve.interface.h"
