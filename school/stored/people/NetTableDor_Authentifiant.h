// The stored layout of the login records ("AUTHENTIFIANT", TNetAuthentifiant, 112 bytes packed:
// every field of the record, the date at 104), written by the build from its schema in
// school/tables/core; registered with the rights' tables (InstanciateursAutorisations.h).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/stored/people/NetTableDor_Authentifiant.schema.h"
