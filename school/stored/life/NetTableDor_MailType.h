// The stored layout of the e-mail templates (stored name "MAILTYPE", table TXiMailType, always in
// the single base file), written by the build from school/tables/contacts/TableDor_MailType.schema:
// TNetMailTypeCP 29 bytes (0 Ident  4 _OrigineCreation  8 _Categorie  12 Libelle  16 Objet
// 20 Texte (strings)  24 ProduitsUtilisateurs (1 byte)  25 _OptionsVisibilite). The table appears
// at 20.0.0.0 whatever the product; no built-in template.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_MailType.enregistrement.h"
#include "school/stored/life/NetTableDor_MailType.schema.h"
