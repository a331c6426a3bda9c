// The natures of the punishments (TServiceNaturePunition) and of the sanctions
// (TServiceNatureSanction), as their declarations (ServiceNaturePunition.service,
// ServiceNatureSanction.service) write them: a deletion takes the nature's punishments or
// sanctions first, through their services, in one level; the built-in natures are neither
// renamed, given another kind, nor deleted.
#pragma once

#include "school/services/life/ServiceNaturePunition.service.h"
#include "school/services/life/ServiceNatureSanction.service.h"
