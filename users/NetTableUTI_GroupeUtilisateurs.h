// The stored layouts of the user groups (users/TableUTI_GroupeUtilisateurs.schema): the kind of
// authorisation stored as its ordinal (an unknown one reads as GA_Consult, with an error), the
// DozeZod account as its ident (files from 3.0.1). An administration group read receives the
// interventions' default rights; another group read from an older file has its rights converted
// by them.
#pragma once

#include "users/NetTableUTI_GroupeUtilisateurs.schema.h"
