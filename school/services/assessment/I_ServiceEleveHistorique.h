// The former students' remote service, declared with the services' common form, where the
// history records' purge (assessment) reaches it: school/services/core/I_ServiceEleveHistorique.h.
#pragma once

#include "school/services/assessment/ServiceEleveHistorique.interface.h"
