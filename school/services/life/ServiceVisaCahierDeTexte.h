// The homework books' visas' service, as its declaration (ServiceVisaCahierDeTexte.service) writes
// it; its constructor, which declares the person's number by its kind, is in
// ServiceVisaCahierDeTexte.cpp.
#pragma once

#include "school/services/life/ServiceVisaCahierDeTexte.service.h"
