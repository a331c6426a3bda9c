// The whole interfaces of the punishments, their executions, the sanctions and the dossiers, which
// the people's cascades call (declared in the follow-up folder, whose services implement them),
// and the list of their stand-ins, now empty: every one of these services is built.
#pragma once

#include "school/services/followup/I_ServiceDossier.h"
#include "school/services/followup/ServiceProgrammationPunition.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/core/I_ServiceSanction.h"

#define QV_SERVICES_DISCIPLINE_PROVISOIRES_(S)
