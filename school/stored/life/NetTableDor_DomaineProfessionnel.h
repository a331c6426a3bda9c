// The professional domains' stored layouts (stored name "DOMAINEPROFESSIONNEL", table
// TXiDomaineProfessionnel, in a file ".DOP" of its own in the older bases that had one) and their
// instantiator, written by the build from school/tables/contacts/TableDor_DomaineProfessionnel.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, 10.0.0.0 in
// PQV_VELTRAC bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetDomaineProfessionnelVLTAvant11_0_0   52 bytes  read only, ANSI text
//   other bases V < 20   TNetDomaineProfessionnelDorAvant2000     96 bytes  read only
//   otherwise            TNetDomaineProfessionnel                  8 bytes
//
// TypeNetDomaineProfessionnel (8 bytes, packed): 0 Ident  4 Libelle.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_DomaineProfessionnel.enregistrement.h"
#include "school/stored/life/NetTableDor_DomaineProfessionnel.schema.h"
