// The current base with punishments, dossiers and their elements made without checks, for the
// tests of the dossiers' routines.
#pragma once

#include "tests/support/school/services/core/AideBaseCourante.h"

#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_Punition.h"

namespace qv {
namespace test {

class BaseDossiers : public BaseCourante {
 protected:
  Cardinal Punition() {
    TypePunition P{};
    P.Ident = ++FIdent;
    return FBase->Table<TXiPunition>()->CreerArticleSansControle(P);
  }
  Cardinal Dossier() {
    TypeDossier D{};
    D.Ident = ++FIdent;
    return FBase->Table<TXiDossier>()->CreerArticleSansControle(D);
  }
  Cardinal Element(Cardinal ADossier, TypeGenreElementDossier AGenre, Cardinal ANumero) {
    return FBase->Table<TXiElementDossier>()->CreerArticleSansControle({++FIdent, ADossier, AGenre, ANumero, false});
  }
  Cardinal FIdent = 700;
};

}  // namespace test
}  // namespace qv
