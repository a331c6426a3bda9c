// The stored layout of the login records ("AUTHENTIFIANT", TNetAuthentifiant, every field of the
// record, packed), written by the build from its schema in school/tables/core (its generated
// NetTableDor_Authentifiant.schema.h lists the layout with its size and offsets); registered with
// the rights' tables (InstanciateursAutorisations.h).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/stored/people/NetTableDor_Authentifiant.schema.h"
