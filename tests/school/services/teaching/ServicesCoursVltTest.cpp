// This product's course services: attendance weeks, the shift of the timetable to another
// school year, the plain course-resource links and their room by name, and the course-resource
// operations this product does not offer.
#include "tests/support/school/services/teaching/AideServicesCours.h"

#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {
namespace test {
namespace {

// Both accessors look their service up in the fixture's list at each call, so the tests reach the
// services the way a caller of that list does.
class ServicesCoursVlt : public ServicesCoursTest {
 protected:
  TRef<IServiceCoursVlt> Vlt() { return GetServiceCoursVlt(Liste()); }
  TRef<IServiceRelationCoursRessource> Relations() { return GetServiceRelationCoursRessource(Liste()); }
};

// The call works as a toggle: a week not yet in the set is added, and one already there is
// removed. The teacher flag counts only on adding, where it decides whether the week also enters
// DomaineAppelSaisieProf.
TEST_F(ServicesCoursVlt, SemainesDAppel) {
  const Cardinal C = Simple();
  Vlt()->ModifierSemaineDansDomaineAppel(C, 5, false);
  EXPECT_TRUE(Lire(C).DomaineAppel.Contient(5));
  EXPECT_FALSE(Lire(C).DomaineAppelSaisieProf.Contient(5));
  Vlt()->ModifierSemaineDansDomaineAppel(C, 6, true);
  EXPECT_TRUE(Lire(C).DomaineAppelSaisieProf.Contient(6));
  // A week already there leaves both sets, whatever the teacher flag says.
  Vlt()->ModifierSemaineDansDomaineAppel(C, 6, false);
  EXPECT_FALSE(Lire(C).DomaineAppel.Contient(6));
  EXPECT_FALSE(Lire(C).DomaineAppelSaisieProf.Contient(6));
  EXPECT_THROW(Vlt()->ModifierSemaineDansDomaineAppel(9999, 5, false), EExceptionArticleInexistant);
}

// Weeks are shifted first and then cut to the year given, for the course weeks and the attendance
// weeks alike. What falls below week 1 is lost: -2 turns 1-5 into -1 to 3, and 1-3 remains.
TEST_F(ServicesCoursVlt, DecalageDeLAnnee) {
  struct Cas {
    const char* Nom;
    Integer Decalage;
    TypeDomaine Avant, Annee, Apres;
  };
  // For a positive shift, a week landing on 52 is expected to go as well: +1 turns 50-52 into
  // 51-53, and only 51 stays.
  const Cas LCas[] = {
      {"+1 on 50-52: 51 only", 1, Semaines(50, 52), DomaineAnneeComplete, Semaines(51, 51)},
      {"0 only intersects", 0, Semaines(1, 30), Semaines(10, 40), Semaines(10, 30)},
      {"-2 drops weeks 1 and 2", -2, Semaines(1, 5), DomaineAnneeComplete, Semaines(1, 3)},
      {"+3 on scattered weeks: 49 lands on 52 and goes", 3, Semaines(1, 1) + Semaines(20, 21) + Semaines(49, 49),
       DomaineAnneeComplete, Semaines(4, 4) + Semaines(23, 24)},
      {"-51 keeps week 52 only, as week 1", -51, Semaines(50, 52), DomaineAnneeComplete, Semaines(1, 1)},
  };
  for (const Cas& X : LCas) {
    // The shift takes no course number and applies to all courses, so each case creates its own
    // course and deletes it at the end. One left behind would be shifted again by the next case.
    const Cardinal C = Simple(DomaineAnneeComplete, Pose);
    TypeCours L = Lire(C);
    // Both sets start with the same weeks, so one expected value serves for both checks.
    L.DomaineCours = L.DomaineAppel = X.Avant;
    GetServiceCours_DirectBasNiveau(Liste())->DoModifierCours(C, L);
    Vlt()->DecalerTousCoursPourAnneeScolaire(X.Decalage, X.Annee);
    EXPECT_EQ(Lire(C).DomaineCours, X.Apres) << X.Nom;
    EXPECT_EQ(Lire(C).DomaineAppel, X.Apres) << X.Nom;
    Direct()->Supprimer({C}, {cAutoriserSuppressionVerrouilles});
  }
  // A course whose weeks all leave the year is deleted with its links.
  const Cardinal C = Simple(DomaineAnneeComplete, Pose);
  // L is a copy of the record; the new weeks reach the table only through DoModifierCours.
  TypeCours L = Lire(C);
  L.DomaineCours = Semaines(40, 44);
  GetServiceCours_DirectBasNiveau(Liste())->DoModifierCours(C, L);
  Lier(C, Professeur, FProfs[0]);
  // With a shift of 0, weeks 40-44 have nothing in common with 1-30, so the course is left with no
  // week at all.
  Vlt()->DecalerTousCoursPourAnneeScolaire(0, Semaines(1, 30));
  EXPECT_FALSE(Cours().ArticleExiste(C));
  EXPECT_EQ(Liens().NombreArticles(), 0);
}

TEST_F(ServicesCoursVlt, LiensCoursRessource) {
  const Cardinal C = Simple();
  Cardinal L = 0;
  // L receives the number of the new link, which the later calls use to name it.
  Relations()->Creer(C, FProfs[0], Professeur, L);
  EXPECT_EQ(Liens().Relation(L).NumeroRessource, FProfs[0]);
  // The link keeps its number while both its resource and its kind change, so it is read back
  // through the same L.
  Relations()->ModifierRessource(L, FClasses[0], TypeGenreRessource::Classe);
  EXPECT_EQ(Liens().Relation(L).GenreRessource, TypeGenreRessource::Classe);
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
    const char16_t* Message;
  };
  // The two calls refuse the same resource kind with different messages. The closures capture C
  // and L by reference and run while both are still in scope.
  const Cas LCas[] = {
      {"create", [&] { Cardinal N; Relations()->Creer(C, 1, PartieDivision, N); },
       u"Création relation CS genre non supporté"},
      {"change", [&] { Relations()->ModifierRessource(L, 1, PartieDivision); },
       u"Modification relation CS genre non supporté"},
  };
  for (const Cas& X : LCas) {
    // A plain try block is used because the message is compared too; ADD_FAILURE reports a call
    // that returns without throwing.
    try {
      X.Appel();
      ADD_FAILURE() << X.Nom;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), X.Message) << X.Nom;
    }
  }
  EXPECT_THROW({ Cardinal N; Relations()->Creer(0, FProfs[0], Professeur, N); }, EExceptionArticleInexistant);
  EXPECT_THROW({ Cardinal N; Relations()->Creer(C, 9999, Professeur, N); }, EExceptionArticleInexistant);
  // The count of 1 shows that none of the four refused calls left a link behind.
  EXPECT_EQ(Liens().NombreArticles(), 1);

  // A room by name: an existing name creates no room.
  TypeSalle S;
  FBase->Table<TXiSalle>()->InitialiserContenu(S);
  S.Nom = u"B12";
  const Cardinal B12 = FBase->Table<TXiSalle>()->Creer(S);
  // Counted after B12 exists, so that any further room shows up as a difference.
  const Integer Salles = FBase->Table<TXiSalle>()->NombreArticles();
  Relations()->CreerPourLibelleSalle(C, u"B12");
  EXPECT_EQ(FBase->Table<TXiSalle>()->NombreArticles(), Salles);
  EXPECT_NE(Liens().GetNumeroRelation(C, Salle, B12), 0u);
  // No room bears this name yet, so one is created and then linked.
  Relations()->CreerPourLibelleSalle(C, u"Labo");
  EXPECT_EQ(FBase->Table<TXiSalle>()->NombreArticles(), Salles + 1);
  EXPECT_NE(Liens().GetNumeroRelation(C, Salle, FBase->Table<TXiSalle>()->ChercherParNom(u"Labo")), 0u);

  EXPECT_FALSE(Relations()->CreerDepuisTableauRessources(C, Professeur, {}, OOT_AnnulerSiErreur));
  // Three links remain to delete here: the one turned into a class link, and those to B12 and
  // Labo.
  Relations()->SupprimerTableau(Liens().NumerosRelationsDeCours(C), OOT_AnnulerSiErreur);
  EXPECT_EQ(Liens().NombreArticles(), 0);
}

TEST_F(ServicesCoursVlt, RessourcesDeCoursNonOffertes) {
  const Cardinal C = Simple();
  const TRef<IServiceRessourceCoursDirect> R = GetServiceRessourceCoursDirect(Liste());
  TypeRelationCoursRessource L;
  Liens().InitialiserContenu(L);
  L.NumeroCours = C;
  L.NumeroRessource = FProfs[0];
  Cardinal N = 0;
  R->CreerSurModele(L, N);
  // The refusals below need an existing link, so the test stops here if none was made.
  ASSERT_NE(N, 0u);
  EXPECT_THROW(R->ModifierPrecisionDeRelation(N, {cccNomGroupeRelation}, 0, 0, 0, u"G"), EOperationNonApplicable);
  EXPECT_THROW(R->ModifierRessources({C}, Professeur, {}, {FProfs[1]}, {}, {}), EOperationNonApplicable);
  EXPECT_THROW(R->SetDomaineRelationCoursRessource(N, {}, Professeur, {}, {}), EOperationNonApplicable);
  EXPECT_THROW(R->ModifierMatiereProfDansCours(C, FProfs[0], FMaths), EOperationNonApplicable);
  // The refused change did not write the group name "G" before throwing.
  EXPECT_EQ(Liens().Relation(N).NomGroupe, u"");
  // The result is false although the link is gone, as the next check shows, so false must not be
  // read as "nothing deleted".
  EXPECT_FALSE(R->SupprimerRelations({N}, OOT_AnnulerSiErreur));
  EXPECT_EQ(Liens().NombreArticles(), 0);
}

// Only this product's client programs (kind 8) receive the course services' proxies.
TEST_F(ServicesCoursVlt, ProxiesPourLesClientsDuProduit) {
  // Collects the service identifiers of the proxies handed to one kind of client program.
  const auto Guids = [&](Integer AType) {
    std::vector<TGUID> G;
    for (const auto& P : Liste()->TableauProxies(AType)) G.push_back(P->GetGuidService());
    return G;
  };
  const std::vector<TGUID> Ecole = Guids(2), Produit = Guids(8);
  for (const TGUID& G : {IServiceCoursDirect::IID, IServiceCours_DirectBasNiveau::IID, IServiceCoursVlt::IID,
                         IServiceRessourceCoursDirect::IID, IServiceRelationCoursRessource::IID}) {
    EXPECT_EQ(std::count(Ecole.begin(), Ecole.end(), G), 0);
    // Exactly one, so a proxy registered twice fails as well as a missing one.
    EXPECT_EQ(std::count(Produit.begin(), Produit.end(), G), 1);
  }
  // The general course service gets no proxy even for this product's clients, unlike the five
  // above.
  EXPECT_EQ(std::count(Produit.begin(), Produit.end(), IServiceCours::IID), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
