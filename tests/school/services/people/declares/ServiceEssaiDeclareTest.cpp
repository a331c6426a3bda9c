// A service made from its declaration (ServiceEssaiDeclare.service: a creation on a model, a
// setter whose new profession must exist, a deletion by array) and the one line that registers
// it: its operations run through the invocation path as a client's calls do, and the description
// a client receives of it is, byte for byte, that of the same service written by hand.
#include "tests/school/services/people/declares/AideServicesDeclares.h"

#include "tables/XiObj.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/contacts/TableDor_Profession.h"
#include "school/tables/contacts/TableDor_RelationProfessionSituation.h"
#include "school/tables/contacts/TableDor_Situation.h"
#include "tests/school/services/people/declares/ServiceEssaiDeclare.service.h"
#include "tests/school/services/people/declares/ServiceEssaiEcrit.h"
#include "tests/support/core/serial/AideSerialisation.h"

namespace qv {
namespace test {
namespace {

class ServiceEssaiDeclare : public ServicesDeclares {
 protected:
  void SetUp() override {
    ServicesDeclares::SetUp();
    CreerServiceDeRangee<TServiceEssaiDeclare>(Liste(), &FBase.Net(), &FBase.Xi());
  }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  TXiRelationProfessionSituation& Liens() { return *FBase.Xi().Table<TXiRelationProfessionSituation>(); }
  // An article of T of that ident, its label the ident (labels are unique).
  template <class T>
  Cardinal Article(Cardinal AIdent) {
    typename T::TEnregistrement R{};
    R.Ident = AIdent;
    R.LibelleLong = Utf8VersString(std::to_string(AIdent));
    return FBase.Xi().Table<T>()->CreerArticleSansControle(R);
  }
  // Operation APosition (0: the first) called as a client sends it; the output bytes.
  TBytes Appeler(Integer APosition, const TBytes& AEntree) {
    TBytes Sortie;
    Liste()->InvoquerViaProxy(IServiceEssaiDeclare::IID, cPremiereMethodeService + APosition, nullptr, AEntree, {},
                              Sortie);
    return Sortie;
  }
  static TBytes Ident(Cardinal A) {
    return essai::Octets({static_cast<int>(A & 0xFF), static_cast<int>(A >> 8 & 0xFF), static_cast<int>(A >> 16 & 0xFF),
                          static_cast<int>(A >> 24)});
  }
};

TEST_F(ServiceEssaiDeclare, SesOperationsPassentParLInvocation) {
  const Cardinal Profession = Article<TXiProfession>(700), Autre = Article<TXiProfession>(701);
  const Cardinal Situation = Article<TXiSituation>(800);
  // CreerSurModele: the link as it is stored (its ident, its profession's, its situation's),
  // answered by the new link's ident.
  TBytes Cree;
  ASSERT_NO_THROW(Cree = Appeler(0, essai::Concatener({Ident(0), Ident(700), Ident(800)})));
  ASSERT_EQ(Cree.size(), 4u);
  const Cardinal Lien = Liens().NumeroDeIdent(*reinterpret_cast<const Cardinal*>(Cree.data()));
  ASSERT_NE(Lien, 0u);
  EXPECT_EQ(Liens().Lire(Lien).NumeroProfession, Profession);
  EXPECT_EQ(Liens().Lire(Lien).NumeroSituation, Situation);
  const Cardinal IdentLien = Liens().IdentDeNumero(Lien);

  // ModifierProfession: the new profession must be one; 0 is refused before anything is written.
  Appeler(1, essai::Concatener({Ident(IdentLien), Ident(701)}));
  EXPECT_EQ(Liens().Lire(Lien).NumeroProfession, Autre);
  EXPECT_THROW(Appeler(1, essai::Concatener({Ident(IdentLien), Ident(0)})), EExceptionArticleInexistant);
  EXPECT_EQ(Liens().Lire(Lien).NumeroProfession, Autre);

  // SupprimerTableau: the array of idents (its count first), then the option.
  TypeRelationProfessionSituation Second{};
  Second.Ident = 900;
  Second.NumeroProfession = Profession;
  Second.NumeroSituation = Situation;
  Liens().CreerArticleSansControle(Second);
  ASSERT_EQ(Liens().NombreArticles(), 2u);
  Appeler(2, essai::Concatener({Ident(2), Ident(900), Ident(IdentLien), essai::Octets({OOT_AnnulerSiErreur})}));
  EXPECT_EQ(Liens().NombreArticles(), 0u);
}

TEST_F(ServiceEssaiDeclare, UnClientLeVoitCommeLeServiceEcritALaMain) {
  TListeProxiesServicesInvocables Ecrits;
  ecrit::CreerServiceEssaiEcrit(&Ecrits, &FBase.Xi());
  const TBytes Declare = FormeProxy(*Liste(), IServiceEssaiDeclare::IID);
  EXPECT_GT(Declare.size(), 100u);
  EXPECT_EQ(essai::Hexa(Declare), essai::Hexa(FormeProxy(Ecrits, IServiceEssaiDeclare::IID)));
  // The getter, the mask of the school base's clients and the row.
  EXPECT_TRUE(GetServiceEssaiDeclare(Liste()));
  EXPECT_EQ(Liste()->GetProxy(IServiceEssaiDeclare::IID)->GetMasqueTypeClient(), MasqueServicesBaseScolaire());
#define QV_RANGEE_(N, C, K, D) EXPECT_EQ(std::string(#C " " #K " " #D), "TServiceEssaiDeclare TServiceEssaiDeclare people") << N;
  QV_RANGEE_SERVICE_TServiceEssaiDeclare(QV_RANGEE_)
#undef QV_RANGEE_
}

}  // namespace
}  // namespace test
}  // namespace qv
