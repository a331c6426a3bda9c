// The lists of labels that describe the companies: the trades (TServiceMetier), the professional
// domains (TServiceDomaineProfessionnel), the companies' functions (TServiceFonctionEntreprise)
// and the business sectors (TServiceSecteurDActivite), as their declarations write them. Their
// deletions differ: a trade's company links are deleted, a domain is cleared from its companies,
// a sector from its specialities, and a function still named cannot go.
#pragma once

#include "school/services/followup/ServiceDomaineProfessionnel.service.h"
#include "school/services/followup/ServiceFonctionEntreprise.service.h"
#include "school/services/followup/ServiceMetier.service.h"
#include "school/services/followup/ServiceSecteurDActivite.service.h"
