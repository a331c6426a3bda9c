// The families' communications' service over the school base's communications, as its
// declaration (ServiceCommunication.service) writes it; the whole change and the deletions are
// written in ServiceCommunication.cpp.
#pragma once

#include "school/services/communication/ServiceCommunication.service.h"
