// The web statistics' services: the pages' (TServiceStatsPageInternet) and the users'
// (TServiceStatsUtilisateurInternet), as their declarations (ServiceStatsPageInternet.service,
// ServiceStatsUtilisateurInternet.service) write them. They compute nothing: a user's statistic
// names a user of the table of his space, a space without one refused.
#pragma once

#include "school/services/life/ServiceStatsPageInternet.service.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.service.h"
