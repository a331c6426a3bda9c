// The contact media's service over the school base's media, as its declaration
// (ServiceMedia.service) writes it; the deletion is written in ServiceMedia.cpp.
#pragma once

#include "school/services/communication/ServiceMedia.service.h"
