// The lookups of the product's table imports: each finds, in the current school base, the
// record a value of a row names, through its table's index, and the lookups that create make it
// through its service when it is missing, telling the caller whether they did (ACree, for the
// import's report). A number of 0 means none; ACree is True only when the call created the
// record and obtained its number. The functions hold no transaction of their own: each creation
// is committed or rolled back by its service, inside the import's level. Nothing is reported
// here; a refused creation gives 0 and the caller decides.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

// The level of exactly that label; 0 when none.
Cardinal NumeroNiveauImport(const String& ALibelle);
// The class of exactly that name; 0 when none.
Cardinal NumeroClasseImport(const String& ANom);
// The teacher of exactly that surname and first name; with an empty first name and none found,
// the only teacher of that surname when there is exactly one; else 0.
Cardinal NumeroProfesseurImport(const String& ANom, const String& APrenom);

// The class, created (without default class) when absent.
Cardinal ChercherOuCreerClasseImport(const String& ANom, Boolean& ACree);
// The teacher as NumeroProfesseurImport finds him, created when absent.
Cardinal ChercherOuCreerProfesseurImport(const String& ANom, const String& APrenom, Boolean& ACree);
// A teacher given as one text, split at its spaces from the left: one word is the surname; two
// words the surname then the first name; three or more the title, the surname, then the rest
// as first name. An empty surname gives 0. A found or created teacher given a title gets that
// civility, found or created (its creation not reported).
Cardinal ChercherOuCreerProfesseurParNomCompletImport(const String& ATexte, Boolean& ACree);
// The civility of that name, created when absent (then made current and looked up again).
Cardinal ChercherOuCreerCiviliteImport(const String& ANom, Boolean& ACree);
// The board regime of that long label, created without meals when absent (then made current and
// looked up again); boarding only for the label "INTERNE" exactly.
Cardinal ChercherOuCreerRegimeEleveImport(const String& ALibelleLong, Boolean& ACree);

// The families' guarded calls: True when the service accepted (an out number 0 otherwise).
Boolean CreerFamilleImport(const String& ANom, TEnsemble<TypeGenreFamille> AGenres, Cardinal& ANumeroCree);
Boolean AjouterGenreFamilleImport(Cardinal ANumeroFamille, TypeGenreFamille AGenre);
// The family of that name holding AGenre: found as it is (ACree False); found without it, it
// gains it (ACree the success, 0 on failure); absent, created with that genre alone (ACree the
// success).
Cardinal ChercherOuCreerFamilleImport(const String& ANom, TypeGenreFamille AGenre, Boolean& ACree);

}  // namespace qv
