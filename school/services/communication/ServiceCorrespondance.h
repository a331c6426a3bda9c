// The timetabling product's correspondences' service over the school base's correspondences, as
// its declaration (ServiceCorrespondance.service) writes it: every operation is plain.
#pragma once

#include "school/services/communication/ServiceCorrespondance.service.h"
