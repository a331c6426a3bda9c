// The stored layout of the server profiles (users/TableUTI_ProfilServeur.schema): the host's
// IPv4 address only; a profile read is not loaded nor in service, and one read from a file below
// version 2 goes through the interventions. The profiles' state block is TNetXiProfilsServeur's
// (users/NetXiBaseUtilisateurs.h).
#pragma once

#include "users/NetTableUTI_ProfilServeur.schema.h"
