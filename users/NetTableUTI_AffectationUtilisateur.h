// The stored layout of the assignments (users/TableUTI_AffectationUtilisateur.schema): the
// profile, the user and the group as their idents, each naming an existing article.
#pragma once

#include "users/NetTableUTI_AffectationUtilisateur.schema.h"
