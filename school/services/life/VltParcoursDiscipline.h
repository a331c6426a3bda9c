// The walks of the discipline's tables of the current school base: punishments, their executions,
// sanctions, sanction natures, a dossier's elements, a record's dossier elements, the dossier
// subjects of a category; the count of the current dossier's elements; whether a lateness reason
// is used. Each walk makes the articles current in turn (taken before the walk, so a callback may
// change or delete the one it visits), stops when the callback answers true, answers its last
// answer (false without an article, a base or the table) and puts the table's cursor back.
// Main thread only.
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "school/tables/life/TableDor_ObjetDossier.enregistrement.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

using TRappelDiscipline = std::function<bool(void* AData)>;

// Every article, by number.
bool ParcourirPunitions(const TRappelDiscipline& ARappel, void* AData);
bool ParcourirSanctions(const TRappelDiscipline& ARappel, void* AData);
bool ParcourirProgrammationsPunition(const TRappelDiscipline& ARappel, void* AData);
bool ParcourirNaturesSanction(const TRappelDiscipline& ARappel, void* AData);
// The elements of that dossier; of the current dossier (none without one).
bool ParcourirElementsDeDossier(Cardinal ANumeroDossier, const TRappelDiscipline& ARappel, void* AData);
bool ParcourirElementsDuDossierCourant(const TRappelDiscipline& ARappel, void* AData);
// The elements naming that record of that genre.
bool ParcourirElementsDeGenre(TypeGenreElementDossier AGenre, Cardinal ANumeroElement, const TRappelDiscipline& ARappel,
                              void* AData);
// The subjects of that category, by label.
bool ParcourirObjetsDossierDeCategorie(const TRappelDiscipline& ARappel, TypeGenreCategorieDossier ACategorie,
                                       void* AData);
Integer NombreElementsDuDossierCourant();

// Whether some lateness has that reason (0: some lateness has none); false for a reason that
// does not exist.
bool EstMotifRetardUtilise(Cardinal ANumeroMotifRetard);

}  // namespace qv
