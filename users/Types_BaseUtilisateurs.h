// The records and enumerations of the users base: server profiles, user groups, users, the
// assignments that put a user into a group for a profile; the accounts of the DozeZod online
// account service are the product-common table's (common/TableCP_DozeZod.h). Each record starts
// with its stable Ident and ends with Synchronise, the mark that a merge of one users base into
// another uses (users/BaseXiUtilisateurs.h). Each record is declared by its table's schema
// (users/TableUTI_<Table>.schema), the enumerations in users/Genres_BaseUtilisateurs.h.
#pragma once

#include "core/base/DateHeure.h"
#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"
#include "common/TableCP_DozeZod.h"
#include "users/Genres_BaseUtilisateurs.h"
#include "users/TableUTI_AffectationUtilisateur.schema.h"
#include "users/TableUTI_GroupeUtilisateurs.schema.h"
#include "users/TableUTI_ProfilServeur.schema.h"
#include "users/TableUTI_Utilisateur.schema.h"
