// How a new own login is made (TypeModeCalculLogin), which the staff members', inspectors' and
// teachers' remote services carry; the staff members' service and the two it leans on, the staff
// functions' and the members' resources', are written from their declarations, included at the
// end.
#pragma once

#include "core/base/Types.h"
#include "core/objets/InfoType.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

// How a new own login is made: from the surname, from three letters of the surname and two of
// the first name, or at random.
QV_ENUMERATION(TypeModeCalculLogin, MCL_Nom, MCL_3LettresNomEt2LettresPrenom, MCL_Aleatoire)

}  // namespace qv

// The interface, over the types above.
#include "school/services/people/ServicePersonnel.interface.h"
#include "school/services/lists/ServiceFonctionPersonnel.interface.h"
#include "school/services/people/ServiceRelationPersonnelRessource.interface.h"
