// The lists of labels that describe the companies: the trades (TServiceMetier), the professional
// domains (TServiceDomaineProfessionnel), the companies' functions (TServiceFonctionEntreprise)
// and the business sectors (TServiceSecteurDActivite), as their declarations write them. Their
// deletions differ: a trade's company links are deleted, a domain is cleared from its companies,
// a sector from its specialities, and a function still named cannot go.
#pragma once

#include "school/services/life/ServiceDomaineProfessionnel.service.h"
#include "school/services/life/ServiceFonctionEntreprise.service.h"
#include "school/services/life/ServiceMetier.service.h"
#include "school/services/life/ServiceSecteurDActivite.service.h"
