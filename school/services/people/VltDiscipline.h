// The disciplines of the current school base as the imports create and find them: creations and
// label changes through the disciplines' service (guarded calls: 0 or false when the service
// refuses, nothing raised), lookups by identifier or by name on the table's cursor. The lookups
// that answer a number or an identifier leave the current discipline as they found it.
#pragma once

#include "core/base/Types.h"

namespace qv {

// The number of the new discipline; 0 when the service refused (the current one unchanged).
Cardinal CreerDiscipline(const String& ANom, const String& ALibelle);
// The new discipline made current; false when refused or when it cannot be made current.
bool CreerEtAccederDiscipline(const String& ANom, const String& ALibelle);
bool ModifierLibelleDiscipline(Cardinal ANumeroDiscipline, const String& ALibelle);
// The label of the current discipline (number 0 when none, which the service refuses).
bool ModifierLibelleDisciplineCourante(const String& ALibelle);

// The discipline of that identifier (or name) made current; false when none bears it, the
// cursor then where the search left it (possibly on the following one).
bool ChercherDisciplineParIdent(Cardinal AIdent);
bool ChercherDisciplineParNom(const String& ANom);
// The number of the discipline of that identifier, the ident of the discipline of that name;
// 0 when none. The current discipline is restored.
Cardinal NumeroDisciplineDIdent(Cardinal AIdent);
Cardinal IdentDisciplineDeNom(const String& ANom);

}  // namespace qv
