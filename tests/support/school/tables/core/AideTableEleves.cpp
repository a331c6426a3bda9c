/*
 * Looks up a base's student and relation tables by class and writes rows to them through their
 * unchecked creation, so callers need only the written part of the student table's type.
 */
#include "tests/support/school/tables/core/AideTableEleves.h"

#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {
namespace test {
namespace {

// The cast is unchecked, so the base must hold a TXiEleve under that class.
TXiEleve* Eleves(const TBaseXi& ABase) {
  return static_cast<TXiEleve*>(ABase.GetTable(TXiEleve::Classe()));
}

}  // namespace

TXiEleve_Base* TableEleves(const TBaseXi& ABase) { return Eleves(ABase); }

Cardinal CreerRelationSansControle(const TBaseXi& ABase, TypeGenreRessource AGenre, Cardinal ARessource,
                                   Cardinal AEleve, TDateTime ADebut, TDateTime AFin, Cardinal& AIdent) {
  auto* Relations = static_cast<TXiRelationRessourceEleve*>(ABase.GetTable(TXiRelationRessourceEleve::Classe()));
  TypeRelationRessourceEleve R{};
  // Comes before the assignments, which then override the table's initial content.
  Relations->InitialiserContenu(R);
  R.GenreRessource = AGenre;
  R.NumeroRessource = ARessource;
  R.NumeroEleve = AEleve;
  R.DateDebut = ADebut;
  R.DateFin = AFin;
  // A counter at 7 gives ident 8 and stays at 8 for the next call.
  R.Ident = ++AIdent;
  return Relations->CreerArticleSansControle(R);
}

Cardinal CreerEleveSansControle(const TBaseXi& ABase, Cardinal AIdent) {
  // Value-initialised only: InitialiserContenu is not called here, unlike for the relation above.
  TypeEleve E{};
  E.Ident = AIdent;
  return Eleves(ABase)->CreerArticleSansControle(E);
}

Cardinal ChercherEleveParNomPrenomNaissance(const TBaseXi& ABase, const String& ANom, const String& APrenom,
                                            TDateTime ADateNaissance) {
  return Eleves(ABase)->ChercherParNomPrenomNaissance(ANom, APrenom, ADateNaissance);
}

Cardinal IdPrvNonAttribue() { return cIdPrvNonAttribue; }

}  // namespace test
}  // namespace qv
