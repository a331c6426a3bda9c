// The groups' components: a creation and a deletion bring the group's contract up to date, a
// change of component does not; the empty group and a missing component are refused, nothing
// stored.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include "school/services/teaching/ServiceGroupe.h"
#include "school/services/teaching/ServiceRelationGroupeComposante.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"

namespace qv {
namespace test {
namespace {

// The groups' service noting which groups' contracts it was asked to bring up to date.
class TServiceGroupeContrats : public TServiceGroupe {
 public:
  using TServiceGroupe::TServiceGroupe;
  // Notes the request without calling the inherited method, so no contract is worked out here and
  // a test sees just the requests.
  void MettreAJourContratSiNecessaire(Cardinal ANumeroGroupe) override { FContrats.push_back(ANumeroGroupe); }
  // One entry for each request, repeats included, so the length tells how many times an update was
  // asked for.
  TCardinalDynArray FContrats;
};

// Sets up one ordinary group, two classes to serve as components, and the empty group that must be
// refused.
class ServiceRelationGroupeComposante : public ServicesEleves {
 protected:
  ServiceRelationGroupeComposante() {
    // Held by its concrete type so that tests can read FContrats, which the service's interface
    // does not show.
    FGroupes = Creer<TServiceGroupeContrats>(Liste(), FBase.get());
    TypeGroupe G{};
    G.Ident = 900;
    G.OrigineCreation = OCGr_Vide;
    // The row must exist first, as its number is what gets declared.
    Groupes().SetNumeroGroupeVide(Groupes().CreerArticleSansControle(G));
    FBase->DeclarerValeursInterditesDesTables();  // as a loaded base: the empty group forbidden
    // Starts again from a blank record; otherwise the ordinary group would inherit the origin
    // OCGr_Vide.
    G = TypeGroupe{};
    G.Ident = 901;
    G.NomKRT = G.NomVELTRAC = u"G1";
    FGroupe = Groupes().CreerArticleSansControle(G);
    for (const char16_t* Nom : {u"6A", u"6B"}) {
      TypeClasse C{};
      FBase->Table<TXiClasse>()->InitialiserContenu(C);
      // The size grows with each class, which gives the numbers 910 and 911.
      C.Ident = 910 + Cardinal(FClasses.size());
      C.Nom = Nom;
      FClasses.push_back(FBase->Table<TXiClasse>()->CreerArticleSansControle(C));
    }
  }
  TRef<IServiceRelationGroupeComposante> Service() { return GetServiceRelationGroupeComposante(Liste()); }
  TXiGroupe& Groupes() { return *FBase->Table<TXiGroupe>(); }
  TXiRelationGroupeComposante& Liens() { return *FBase->Table<TXiRelationGroupeComposante>(); }

  TRef<TServiceGroupeContrats> FGroupes;
  Cardinal FGroupe = 0;
  TCardinalDynArray FClasses;
};

TEST_F(ServiceRelationGroupeComposante, LeContratSuitLaCreationEtLaSuppressionSeulement) {
  Cardinal L = 0;
  Service()->Creer(FGroupe, FClasses[0], TypeGenreRessource::Classe, L);
  EXPECT_EQ(Liens().Lire(L).NumeroComposante, FClasses[0]);
  EXPECT_EQ(FGroupes->FContrats, TCardinalDynArray{FGroupe});
  Service()->ModifierNumeroComposante(L, FClasses[1], TypeGenreRessource::Classe);
  EXPECT_EQ(Liens().Lire(L).NumeroComposante, FClasses[1]);
  // Still the single request made by the creation: replacing 6A by 6B asked for none.
  EXPECT_EQ(FGroupes->FContrats.size(), 1u);
  Service()->Supprimer(L);
  EXPECT_FALSE(Liens().ArticleExiste(L));
  // The deletion adds a second request for the same group, which must still be known although the
  // link has gone.
  EXPECT_EQ(FGroupes->FContrats, (TCardinalDynArray{FGroupe, FGroupe}));
  EXPECT_THROW(Service()->Supprimer(L), EExceptionArticleInexistant);
}

TEST_F(ServiceRelationGroupeComposante, LeGroupeVideEtUneComposanteAbsenteSontRefuses) {
  Cardinal L = 0;
  // Each of these two calls has one wrong argument, the group here and the component in the next,
  // so each refusal has a single possible cause.
  EXPECT_ANY_THROW(Service()->Creer(Groupes().NumeroGroupeVide(), FClasses[0], TypeGenreRessource::Classe, L));
  EXPECT_ANY_THROW(Service()->Creer(FGroupe, 9999, TypeGenreRessource::Classe, L));
  EXPECT_TRUE(Liens().ListeNumeros().empty());
  // A refused creation must not ask for a contract update either.
  EXPECT_TRUE(FGroupes->FContrats.empty());
  Service()->Creer(FGroupe, FClasses[0], TypeGenreRessource::Classe, L);
  EXPECT_ANY_THROW(Service()->Creer(FGroupe, FClasses[0], TypeGenreRessource::Classe, L));  // held already
  EXPECT_THROW(Service()->ModifierNumeroComposante(L, 9999, TypeGenreRessource::Classe), EExceptionArticleInexistant);
  // The refused change leaves the link on its former class.
  EXPECT_EQ(Liens().Lire(L).NumeroComposante, FClasses[0]);
}

}  // namespace
}  // namespace test
}  // namespace qv
