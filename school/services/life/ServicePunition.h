// The punishments' service, as its declaration (ServicePunition.service) writes it: a new
// punishment with its dossier and its first execution; an exclusion's subject, requesting teacher
// and length taken from the course the student was in; a single detention's length handed to its
// execution; the dossier subject's change moving or releasing its dossiers; a deletion taking its
// executions and releasing its dossiers.
#pragma once

#include "school/services/life/ServicePunition.service.h"
