// The teachers' remote service: its interface IServiceProfesseur (written into this folder from
// school/services/people/ServiceProfesseur.service), and the full creation of a teacher from a
// record.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Duree.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/people/I_ServicePersonnel.h"  // TypeModeCalculLogin
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Professeur.enregistrement.h"
#include "school/tables/parameters/Type_JoursSemaine.h"
#include "school/tables/parameters/Type_Support.h"
#include "school/tables/parameters/Type_TentativeConnexionCompte.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/core/ServiceProfesseur.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

// The full creation of a teacher from a whole record keeping its EstExtrait, by the base's own
// teachers' service (a stored teacher read back); raises when AService is not that service.
Cardinal CreerProfesseurDepuisEnregistrement(IServiceProfesseur& AService, const TypeProfesseur& AProfesseur);

}  // namespace qv
