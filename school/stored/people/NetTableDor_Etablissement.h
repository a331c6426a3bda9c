// The establishments' stored layout (stored name "ETABLISSEMENT", table TXiEtablissement, always in
// the single file) and its instantiator, written by the build from
// school/tables/people/TableDor_Etablissement.schema (its generated
// NetTableDor_Etablissement.schema.h lists the layout with its size and offsets). In
// TypeNetEtablissement, Utilisation is one byte, bit i for value i, and Statut a 4-byte ordinal.
//
// The three references may be 0. A uses' byte or a status outside its type is an error of the
// record, which is still loaded with no use, or public.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_Etablissement.enregistrement.h"
#include "school/stored/people/NetTableDor_Etablissement.schema.h"
