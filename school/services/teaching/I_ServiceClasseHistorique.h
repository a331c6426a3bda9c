// The past years' classes' remote service, declared with the services' common form, where the
// history records' purge (assessment) reaches it: school/services/core/I_ServiceClasseHistorique.h.
#pragma once

#include "school/services/teaching/ServiceClasseHistorique.interface.h"
