// The companies' and head offices' services (TServiceEntreprise, TServiceSiegeSocial), as their
// declarations (ServiceEntreprise.service, ServiceSiegeSocial.service) write them. A company's
// or head office's address parts go to its contact record, made on the first one; a company's
// deletion takes what names it (internships, tutors, trade links, contact record) in one level
// and detaches it from the letters and text messages sent; a head office's clears it from its
// companies and keeps its contact record.
#pragma once

#include "school/services/people/ServiceEntreprise.service.h"
#include "school/services/people/ServiceSiegeSocial.service.h"
