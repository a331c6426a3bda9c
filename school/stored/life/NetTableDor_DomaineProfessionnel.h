// The professional domains' stored layouts (stored name "DOMAINEPROFESSIONNEL", table
// TXiDomaineProfessionnel, in a file ".DOP" of its own in the older bases that had one) and their
// instantiator, written by the build from
// school/tables/life/TableDor_DomaineProfessionnel.schema (its generated
// NetTableDor_DomaineProfessionnel.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC
// bases, in every version otherwise.
//
// TNetDomaineProfessionnelVLTAvant11_0_0: ANSI text.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_DomaineProfessionnel.enregistrement.h"
#include "school/stored/life/NetTableDor_DomaineProfessionnel.schema.h"
