// The sets of orientation entry dates and publications a class chooses, which the classes'
// remote service (written from ServiceClasse.service, included at the end) carries.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/teaching/TableDor_Classe.enregistrement.h"
#include "school/tables/people/TableDor_ContraintesClasse.enregistrement.h"
#include "school/tables/parameters/Type_GenreNotation.h"
#include "school/tables/parameters/Type_JoursSemaine.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

// The chosen orientation entry dates and the chosen publications of a class (one byte each).
using TypeSetDateSaisieOrientation = TEnsemble<TypeDateSaisieOrientation>;
using TypeSetPublierSaisieOrientation = TEnsemble<TypePublierSaisieOrientation>;

}  // namespace qv

// The interface, over the types above.
#include "school/services/teaching/ServiceClasse.interface.h"
