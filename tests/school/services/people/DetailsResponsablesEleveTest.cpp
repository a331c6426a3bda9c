// The application of imported guardians to one student: each case gives the student's links
// before (guardian letter and rank), the guardians the import names, and the links, created
// flags and recipient flags after.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <cstring>
#include <map>

#include "core/base/Chaines.h"

#include "school/services/people/DetailsResponsablesEleve.h"
#include "school/services/people/VltRelationEleveResponsable.h"
#include "school/tables/lists/TableDor_Coordonnees.h"

namespace qv {
namespace test {
namespace {

using ImportResponsables = BaseCourante;

struct TCasImport {
  const char* Nom;
  std::vector<std::pair<char, Cardinal>> Avant;  // guardian, rank
  char Legal1, Legal2;                            // '-' for none
  std::string Autres;
  std::vector<std::pair<char, Cardinal>> Apres;   // every link after, by guardian
  bool Legal1Cree, Legal2Cree;
};

TEST_F(ImportResponsables, ListeDesAutres) {
  const TCasImport Cas[] = {
      {"identiques", {{'a', 1}, {'b', 2}, {'c', 0}}, 'a', 'b', "c", {{'a', 1}, {'b', 2}, {'c', 0}}, false, false},
      {"legal 2 = legal 1", {{'a', 1}, {'b', 2}}, 'a', 'a', "", {{'a', 1}}, false, false},
      {"autre devient legal 1", {{'a', 1}, {'c', 0}}, 'c', '-', "a", {{'a', 0}, {'c', 1}}, false, false},
      {"ancien legal 1 non repris", {{'a', 1}, {'c', 0}}, 'c', '-', "", {{'c', 1}}, false, false},
      {"nouveaux", {{'a', 1}}, 'd', 'e', "a", {{'a', 0}, {'d', 1}, {'e', 2}}, true, true},
  };
  for (const TCasImport& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const Cardinal E = Eleve(String(C.Nom, C.Nom + std::strlen(C.Nom)).substr(0, 12) + u"x");
    std::map<char, Cardinal> G;
    for (char L : std::string("abcde")) G[L] = Responsable(String(1, char16_t(L)) + u"-" + IntToStr(static_cast<Integer>(E)));
    for (auto [L, Rang] : C.Avant) Lien(E, G[L], Rang);
    TGestionImportResponsablesDEleve Import(E, FBase);
    TCardinalDynArray Autres;
    for (char L : C.Autres) Autres.push_back(G[L]);
    Import.AffecteLesNouveauxResponsables(C.Legal1 == '-' ? 0 : G[C.Legal1], C.Legal2 == '-' ? 0 : G[C.Legal2], Autres);
    std::map<Cardinal, Cardinal> Attendu, Obtenu;
    for (auto [L, Rang] : C.Apres) Attendu[G[L]] = Rang;
    for (Cardinal N : Relations().GetListeRelationsResponsablesLegaux(E)) {
      const TypeRelationEleveResponsable R = Relations().Lire(N);
      Obtenu[R.NumeroResponsable] = R.ResponsableLegal;
    }
    EXPECT_EQ(Obtenu, Attendu);
    EXPECT_EQ(Import.FRespLegal1Cree, C.Legal1Cree);
    EXPECT_EQ(Import.FRespLegal2Cree, C.Legal2Cree);
  }
}

TEST_F(ImportResponsables, ContactsEtDestinataires) {
  // A former contact becomes legal guardian 2: his link stays, now of rank 2.
  const Cardinal E = Eleve(u"Eleve");
  const Cardinal A = Responsable(u"A", u"Jean", u"1 rue"), C = Responsable(u"C"), D = Responsable(u"D", u"Jean", u"2 rue");
  Lien(E, A, 1, false, true);
  const Cardinal LienC = Lien(E, C, 0);
  TGestionImportResponsablesDEleve Import(E, FBase);
  Import.AffecteLesNouveauxResponsables(A, C, 0, 0, 0);
  EXPECT_EQ(Relations().GetNumeroRelation(E, C), LienC);
  EXPECT_EQ(Relations().Lire(LienC).ResponsableLegal, 2u);
  EXPECT_FALSE(Import.FRespLegal2Cree);

  // A brand-new legal guardian 1 receives both and may be sent paper mail.
  TypeCoordonnees Adresse = FBase->Table<TXiCoordonnees>()->Lire(Responsables().Lire(D).NumeroCoordonnees);
  Adresse.CourrierPapierAutorise = false;
  FBase->Table<TXiCoordonnees>()->Modifier(Responsables().Lire(D).NumeroCoordonnees, Adresse);
  TGestionImportResponsablesDEleve Nouveau(E, FBase);
  Nouveau.AffecteLesNouveauxResponsables(D, C, 0, 0, 0);
  EXPECT_TRUE(Nouveau.FRespLegal1Cree);
  Nouveau.InitialiseDestinataireBulletinEtInfosEleve();
  const TypeRelationEleveResponsable R = Relations().Lire(Relations().GetNumeroRelation(E, D));
  EXPECT_EQ(R.ResponsableLegal, 1u);
  EXPECT_TRUE(R.DestinataireBulletin);
  EXPECT_TRUE(R.DestinataireInfosEleve);
  EXPECT_TRUE(Responsables().CourrierPapierAutorise(D));
  EXPECT_EQ(Relations().GetNumeroRelation(E, A), 0u);  // none of the five new guardians
}

}  // namespace
}  // namespace test
}  // namespace qv
