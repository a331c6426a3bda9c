// The disciplines' helpers of the imports over the disciplines' service of the current base: a
// refused creation answers 0 and keeps the current discipline, the lookups by identifier and by
// name, and the lookups that answer a number restore the current discipline.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/Exception.h"
#include "school/services/people/ServicesListesReferenceEnseignants.h"
#include "school/services/people/VltDiscipline.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "tests/support/school/services/core/AideBaseCourante.h"

namespace qv {
namespace test {
namespace {

// The disciplines' service refusing the name "refus" after writing it.
class TDisciplinesRefusant : public TServiceDiscipline {
 public:
  using TServiceDiscipline::TServiceDiscipline;
  void Creer(const String& ANom, const String& ALibelle, Cardinal& ANumeroCree) override {
    TServiceDiscipline::Creer(ANom, ALibelle, ANumeroCree);
    if (ANom == u"refus") throw Exception(u"Refus");
  }
};

class VltDiscipline : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    Liste()->DefinirProxy(IServiceDiscipline::IID, nullptr);
    Creer<TDisciplinesRefusant>(Liste(), FBase);
  }
  TXiDiscipline& Disciplines() { return *FBase->Table<TXiDiscipline>(); }
  Cardinal Courante() { return Disciplines().Courant().NumeroArticleCourant(); }
  Cardinal Discipline(const String& ANom) {
    TypeDiscipline D;
    Disciplines().InitialiserContenu(D);
    D.Nom = ANom;
    D.Libelle = ANom + u" (libellé)";
    return Disciplines().Creer(D);
  }
};

TEST_F(VltDiscipline, CreationsEtRefus) {
  const Cardinal A = CreerDiscipline(u"L01", u"Lettres");
  ASSERT_NE(A, 0u);
  EXPECT_EQ(Disciplines().Lire(A).Libelle, u"Lettres");
  Disciplines().Courant().Acceder(A);
  const Cardinal Avant = Disciplines().NombreArticles();
  EXPECT_EQ(CreerDiscipline(u"refus", u"X"), 0u);
  EXPECT_FALSE(CreerEtAccederDiscipline(u"refus", u"X"));
  EXPECT_EQ(Disciplines().NombreArticles(), Avant);  // the refused writes undone
  EXPECT_EQ(Courante(), A);

  ASSERT_TRUE(CreerEtAccederDiscipline(u"M02", u"Maths"));
  EXPECT_EQ(Disciplines().Lire(Courante()).Nom, u"M02");
  EXPECT_TRUE(ModifierLibelleDisciplineCourante(u"Mathématiques"));
  EXPECT_EQ(Disciplines().Lire(Courante()).Libelle, u"Mathématiques");
  EXPECT_TRUE(ModifierLibelleDiscipline(A, u"Lettres modernes"));
  EXPECT_EQ(Disciplines().Lire(A).Libelle, u"Lettres modernes");
  EXPECT_FALSE(ModifierLibelleDiscipline(999, u"X"));
}

TEST_F(VltDiscipline, RecherchesParIdentEtParNom) {
  const Cardinal A = Discipline(u"ANGL"), C = Discipline(u"CHIM");
  // The table gives each its identifier; one past both bears none.
  const Cardinal IdentA = Disciplines().Lire(A).Ident, Aucun = std::max(IdentA, Disciplines().Lire(C).Ident) + 1;
  Disciplines().Courant().Acceder(C);
  // Answers by number or ident: the current discipline restored, found or not.
  EXPECT_EQ(NumeroDisciplineDIdent(IdentA), A);
  EXPECT_EQ(Courante(), C);
  EXPECT_EQ(NumeroDisciplineDIdent(Aucun), 0u);
  EXPECT_EQ(Courante(), C);
  EXPECT_EQ(IdentDisciplineDeNom(u"ANGL"), IdentA);
  EXPECT_EQ(Courante(), C);
  Disciplines().Courant().Acceder(A);
  // "BIO" is between the two: the search stops on "CHIM", which is no match.
  EXPECT_EQ(IdentDisciplineDeNom(u"BIO"), 0u);
  EXPECT_EQ(Courante(), A);
  EXPECT_FALSE(ChercherDisciplineParNom(u"BIO"));
  EXPECT_FALSE(ChercherDisciplineParIdent(Aucun));
  // The searches themselves leave the found discipline current.
  EXPECT_TRUE(ChercherDisciplineParNom(u"CHIM"));
  EXPECT_EQ(Courante(), C);
  EXPECT_TRUE(ChercherDisciplineParIdent(IdentA));
  EXPECT_EQ(Courante(), A);
}

}  // namespace
}  // namespace test
}  // namespace qv
