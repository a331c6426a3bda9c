// The services of the punishments and their executions, whose whole interfaces are declared in the
// follow-up folder, as the list their stand-ins share
// (school/services/people/ServicesDisciplineProvisoires.h): each given to S. The sanctions' and
// dossiers' interfaces, whose services are built, come with them for the people's cascades.
#pragma once

#include "school/services/people/I_ServiceDossier.h"
#include "school/services/people/I_ServiceProgrammationPunition.h"
#include "school/services/people/I_ServicePunition.h"
#include "school/services/people/I_ServiceSanction.h"

#define QV_SERVICES_DISCIPLINE_PROVISOIRES_(S) S(IServiceProgrammationPunition) S(IServicePunition)
