// The former teachers' remote service, declared with the services' common form, where the
// history records' purge (assessment) reaches it: school/services/core/I_ServiceProfesseurHistorique.h.
#pragma once

#include "school/services/people/ServiceProfesseurHistorique.interface.h"
