// The school base's DozeZod accounts: their stored layout (stored name "DOZEZOD", table TXiDozeZod,
// always in the single base file, one layout) and its instantiator, written by the build from the
// products' common schema, common/TableCP_DozeZod.schema (its generated NetTableCP_DozeZod.schema.h
// lists the layout with its size and offsets), whose record the users base stores too. The table
// appears at 21.0.0.0 whatever the product: an older base has no accounts and its guardians name
// none.
//
// TypeNetDozeZod: Email (string), MotDePasse (28 bytes, the account's password as the program's own
// cipher left it, copied, never deciphered here), Guid (string), Etat (1 byte, ELE_DemandeCreation
// 0 to ELE_DemandeSuppression 6), Details (string). Synchronise is not stored and reading leaves it
// as it was.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "common/TableCP_DozeZod.enregistrement.h"
#include "school/stored/life/NetTableCP_DozeZod.schema.h"
