// The stored layout of the e-mail templates (stored name "MAILTYPE", table TXiMailType, always in
// the single base file), written by the build from school/tables/communication/TableDor_MailType.schema
// (its generated NetTableDor_MailType.schema.h lists the layout with its size and offsets): in
// TNetMailTypeCP ProduitsUtilisateurs is one byte. The table appears at 20.0.0.0 whatever the
// product; no built-in template.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_MailType.enregistrement.h"
#include "school/stored/communication/NetTableDor_MailType.schema.h"
