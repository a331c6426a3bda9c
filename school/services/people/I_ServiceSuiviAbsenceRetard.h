// The follow-ups' interface, declared in the follow-up folder so that its services call it too.
#pragma once

#include "school/services/core/I_ServiceSuiviAbsenceRetard.h"
