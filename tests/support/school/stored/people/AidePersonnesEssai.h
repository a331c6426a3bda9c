// What the people of a school base require besides their login records, for the tests that
// create students, teachers and staff members in memory.
#pragma once

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Authentifiant.enregistrement.h"

namespace qv {
namespace test {

// Defined apart, so that the tests that use these helpers do not include the tables' headers.

// Students: the contact parameters, a default exit regime and, unless AEtablissement is false
// (a stored base keeps its own), the main establishment, both of ident 1 (a stored base made
// again with them finds its students' references under the same idents).
void PreparerEleves(TBaseXiVlt& ABase, bool AEtablissement = true);

// Teachers: a definitive status and the empty subject, each unless the base holds it already (a
// stored base makes its own built-in ones).
void PreparerProfesseurs(TBaseXiVlt& ABase);

// A teacher rights profile of that label.
Cardinal CreerProfilProfesseur(TBaseXiVlt& ABase, const String& ALibelle);

// A login record of that login, kind and connection kind, with the password "secret".
Cardinal CreerAuthentifiant(TBaseXiVlt& ABase, const String& ALogin, TypeGenreAuthentifiant AGenre,
                            TypeGenreConnexion AConnexion);

// A teacher whose own login is ALogin with that password (and with ENT and Dastrel logins of his
// own), of rights profile AProfil and with his constraints; his ident.
Cardinal CreerProfesseurAvecLogin(TBaseXiVlt& ABase, const String& ANom, const String& ALogin, StringView AMotDePasse,
                                  Cardinal AProfil);

// A staff rights profile of that label, with the table's defaults.
Cardinal CreerProfilPersonnel(TBaseXiVlt& ABase, const String& ALibelle);

// A staff member whose own login is ALogin with that password (and with an ENT login of his
// own), of rights profile AProfil; his ident.
Cardinal CreerPersonnelAvecLogin(TBaseXiVlt& ABase, const String& ANom, const String& ALogin, StringView AMotDePasse,
                                 Cardinal AProfil);

// A student of that name holding APropre as own login (and ACAS), with an ENT login of his own.
Cardinal CreerEleve(TBaseXiVlt& ABase, const String& ANom, Cardinal APropre, Cardinal ACAS = 0);

}  // namespace test
}  // namespace qv
