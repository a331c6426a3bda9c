// The stored layouts of the users (users/TableUTI_Utilisateur.schema): the kind stored as its
// ordinal (an unknown one reads as GU_Standard, with an error), the ciphered login and password
// as their hexadecimal digits (malformed digits raise EConvertError), the DozeZod account as its
// ident (files from 3.0.1).
#pragma once

#include "users/NetTableUTI_Utilisateur.schema.h"
