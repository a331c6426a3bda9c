// The students' table for the tests that read, change and count students through it without
// including its header (their own tests include it): the table as its written part declares it.
#pragma once

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Eleve.schema.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {
namespace test {

// The base's students' table (TableDor_Eleve.schema.h); defined apart, where its header is.
TXiEleve_Base* TableEleves(const TBaseXi& ABase);
// The empty student of that ident, created as a stored table loads it (no check, no ident given).
Cardinal CreerEleveSansControle(const TBaseXi& ABase, Cardinal AIdent);
// The student of that name, first name and birth date in the base's table (TXiEleve's own
// search), 0 when none.
Cardinal ChercherEleveParNomPrenomNaissance(const TBaseXi& ABase, const String& ANom, const String& APrenom,
                                            TDateTime ADateNaissance);
// The relation of the student with the resource between the dates, created as a stored table loads
// it (no check), of ident AIdent + 1 (AIdent then counts it).
Cardinal CreerRelationSansControle(const TBaseXi& ABase, TypeGenreRessource AGenre, Cardinal ARessource,
                                   Cardinal AEleve, TDateTime ADebut, TDateTime AFin, Cardinal& AIdent);
// The IdPrv of a student for whom the student service has reserved none (cIdPrvNonAttribue).
Cardinal IdPrvNonAttribue();

}  // namespace test
}  // namespace qv
