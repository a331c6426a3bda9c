// The services of the sanctions and the dossiers, as the list their stand-ins share
// (school/services/people/ServicesDisciplineProvisoires.h), each given to S; with the whole
// interfaces of the punishments and their executions, which the people's cascades call.
#pragma once

#include "school/services/people/I_ServiceDossier.h"
#include "school/services/followup/I_ServiceProgrammationPunition.h"
#include "school/services/followup/I_ServicePunition.h"
#include "school/services/people/I_ServiceSanction.h"

#define QV_SERVICES_DISCIPLINE_PROVISOIRES_(S) \
  S(IServiceDossier) S(IServiceSanction)
