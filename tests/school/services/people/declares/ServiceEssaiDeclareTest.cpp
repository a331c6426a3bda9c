// A service made from its declaration (ServiceEssaiDeclare.service: a creation on a model, a
// setter whose new profession must exist, a deletion by array) and the one line that registers
// it: its operations run through the invocation path as a client's calls do, and the description
// a client receives of it is, byte for byte, that of the same service written by hand.
#include "tests/school/services/people/declares/AideServicesDeclares.h"

#include "core/base/Exception.h"
#include "services/SerialisateursArticles.h"
#include "tables/XiObj.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.h"
#include "school/tables/people/TableDor_Situation.h"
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

// A list made again (a base emptied) puts off the interface's kept conversions together: each
// method, once built, holds the serialisers that declaring them one by one gives, in the order
// of the declarations made on the proxy around them.
TEST_F(ServiceEssaiDeclare, LesConversionsGardeesDonnentLesMemesSerialisateurs) {
  const Integer Modifier = cPremiereMethodeService + 1;
  // A fresh proxy of the interface in AListe; AAvant then runs on it, the conversions are
  // declared (those SetUp's service kept), then AApres.
  const auto Preparer = [&](TListeProxiesServicesInvocables& AListe, const std::function<void(TProxyAutoServiceInvocable&)>& AAvant,
                            const std::function<void(TProxyAutoServiceInvocable&)>& AApres) {
    const TRef<TProxyAutoServiceInvocable> Proxy = TProxyAutoServiceInvocable::Creer<IServiceEssaiDeclare>();
    Proxy->SetGuidService(IServiceEssaiDeclare::IID);
    AListe.DefinirProxy(IServiceEssaiDeclare::IID, TRef<IProxyServiceInvocable>(Proxy.get()));
    AAvant(*Proxy);
    QV_DECLARER_CONVERSIONS_SERVICE(IServiceEssaiDeclare, &AListe, &FBase.Xi());
    AApres(*Proxy);
  };
  const auto Rien = [](TProxyAutoServiceInvocable&) {};
  const auto TableDuNumero = [](TProxyAutoServiceInvocable& AProxy, Integer APosition, const char16_t* AParametre) {
    auto* S = dynamic_cast<TSerialisateurNumeroArticle*>(
        AProxy.Methode(APosition)->FParametres->ChercherParametre(AParametre)->Serialisateur());
    return S ? static_cast<TXiClientServeur_*>(S->Table()) : nullptr;
  };
  TXiClientServeur_* Professions = FBase.Xi().Table<TXiProfession>();
  TXiClientServeur_* Relations = &Liens();

  // One by one: a method built before the declarations.
  TListeProxiesServicesInvocables UnParUn, EnLot;
  Preparer(UnParUn, [&](TProxyAutoServiceInvocable& P) { P.Methode(Modifier); }, Rien);
  Preparer(EnLot, Rien, Rien);
  const TBytes Attendu = FormeProxy(UnParUn, IServiceEssaiDeclare::IID);
  EXPECT_EQ(essai::Hexa(FormeProxy(EnLot, IServiceEssaiDeclare::IID)), essai::Hexa(Attendu));
  EXPECT_EQ(essai::Hexa(FormeProxy(*Liste(), IServiceEssaiDeclare::IID)), essai::Hexa(Attendu));

  // A declaration of the proxy's own on the same parameter: the last made wins.
  const auto SurRelations = [&](TProxyAutoServiceInvocable& P) {
    P.DeclarerSerialisateur(u"ModifierProfession", u"ANumeroProfession", FabriqueNumeroArticle(Relations));
  };
  TListeProxiesServicesInvocables Avant, Apres;
  Preparer(Avant, SurRelations, Rien);
  Preparer(Apres, Rien, SurRelations);
  const auto ProxyDe = [](TListeProxiesServicesInvocables& AListe) {
    return dynamic_cast<TProxyAutoServiceInvocable*>(AListe.GetProxy(IServiceEssaiDeclare::IID).get());
  };
  EXPECT_EQ(TableDuNumero(*ProxyDe(Avant), Modifier, u"ANumeroProfession"), Professions);
  EXPECT_EQ(TableDuNumero(*ProxyDe(Avant), Modifier, u"ANumeroRelation"), Relations);
  EXPECT_EQ(TableDuNumero(*ProxyDe(Apres), Modifier, u"ANumeroProfession"), Relations);
  EXPECT_EQ(essai::Hexa(FormeProxy(Avant, IServiceEssaiDeclare::IID)), essai::Hexa(Attendu));

  // A base that lacks the tables raises as before, on the first conversion's table.
  TListeProxiesServicesInvocables SansBase;
  SansBase.DefinirProxy(IServiceEssaiDeclare::IID,
                        TRef<IProxyServiceInvocable>(TProxyAutoServiceInvocable::Creer<IServiceEssaiDeclare>().get()));
  try {
    QV_DECLARER_CONVERSIONS_SERVICE(IServiceEssaiDeclare, &SansBase, nullptr);
    ADD_FAILURE() << "no table, no error";
  } catch (const Exception& E) {
    EXPECT_EQ(StringVersUtf8(E.Message()), "Table absente de la base : TXiRelationProfessionSituation");
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
