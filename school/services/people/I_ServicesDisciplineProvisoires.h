// The services of the punishments, their executions, the sanctions and the dossiers, whose whole
// interfaces are declared here, as the list their stand-ins share
// (school/services/people/ServicesDisciplineProvisoires.h): each given to S.
#pragma once

#include "school/services/people/I_ServiceDossier.h"
#include "school/services/followup/I_ServiceProgrammationPunition.h"
#include "school/services/people/I_ServicePunition.h"
#include "school/services/people/I_ServiceSanction.h"

#define QV_SERVICES_DISCIPLINE_PROVISOIRES_(S) \
  S(IServiceDossier) S(IServicePunition) S(IServiceSanction)
