// The web news' and events' publics through their services: a public added, checked in the table
// of its genre, read, deleted one by one or by array; and the deletion of a student, a teacher, a
// staff member or an inspector taking the publics that name him, and only those.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include "core/base/Chaines.h"

#include "school/services/people/I_ServiceInspecteurPedagogique.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/people/ServiceAutorisationPersonnel.h"
#include "school/tables/communication/RelationsPublicsInternet.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_Classe.h"

namespace qv {
namespace {

// Sets up two profiles, one news item under a category and one event, so that a test only has to
// make the class or person it names as a public. The relations are written through the two
// services and then read straight from their tables, so a check does not rest on the service it
// tests.
class PublicsInternet : public test::ServicesEleves {
 protected:
  // The teacher and staff profiles come before any person, since Personne later creates teachers
  // and staff through their services with no profile argument.
  PublicsInternet() {
    test::PreparerProfesseurs(*FBase);
    TypeAutorisationProfesseur Profil;
    FBase->Table<TXiAutorisationProfesseur>()->InitialiserContenu(Profil);
    Profil.OrigineCreation = OCAPr_Pre_Profil1;
    FBase->Table<TXiAutorisationProfesseur>()->Creer(Profil);
    Creer<TServiceAutorisationPersonnel>(Liste(), FBase.get(), FBase->Table<TXiAutorisationPersonnel>());
    Cardinal ProfilPersonnel = 0;
    GetServiceAutorisationPersonnel(Liste())->Creer(u"Profil", ProfilPersonnel);
    FBase->Table<TXiAutorisationPersonnel>()->SetNumeroProfilParDefaut(ProfilPersonnel);
    TypeInternetCategorie C{};
    C.Ident = 500;
    C.Nom = u"Vie scolaire";
    // The number returned here, not the Ident 500, is what the news item stores as its category,
    // so the category has to be created first.
    const Cardinal Categorie = FBase->Table<TXiInternetCategorie>()->CreerArticleSansControle(C);
    TypeInternetInfosDiverses I{};
    I.Ident = 501;
    I.NumeroCategorie = Categorie;
    FActualite = FBase->Table<TXiInternetInfosDiverses>()->CreerArticleSansControle(I);
    TypeInternetEvenement E{};
    E.Ident = 502;
    FEvenement = FBase->Table<TXiInternetEvenement>()->CreerArticleSansControle(E);
  }

  // The Ident follows the number of classes present: three calls on an empty table give 700, 701
  // and 702. It stays distinct as long as no class is deleted between two calls.
  Cardinal Classe(const char16_t* ANom) {
    TypeClasse C{};
    C.Ident = 700 + FBase->Table<TXiClasse>()->NombreArticles();
    C.Nom = ANom;
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(C);
  }
  // Returns the number of the new person in the table of his genre. Three of the services hand it
  // back through N, while Eleve returns it directly. A genre that is not a person, such as
  // InternetPublic_Classe, fails the test and gives 0.
  Cardinal Personne(TypeGenreInternetPublic AGenre, const String& ANom) {
    Cardinal N = 0;
    switch (AGenre) {
      case InternetPublic_Eleve: return Eleve(ANom);
      case InternetPublic_Professeur: GetServiceProfesseur(Liste())->Creer(ANom, u"Jean", N); break;
      case InternetPublic_Personnel: GetServicePersonnel(Liste())->Creer(ANom, u"Luc", N); break;
      case InternetPublic_Inspecteur: GetServiceInspecteurPedagogique(Liste())->Creer(ANom, u"Eve", N); break;
      default: ADD_FAILURE() << "genre " << int(AGenre);
    }
    return N;
  }
  // Goes through the person's own service and not through his table, because the removal of his
  // publics is part of what that service does on deletion.
  void Supprimer(TypeGenreInternetPublic AGenre, Cardinal N) {
    switch (AGenre) {
      case InternetPublic_Eleve: ServiceDesEleves()->Supprimer(N, true, false); break;
      case InternetPublic_Professeur: GetServiceProfesseur(Liste())->Supprimer(N); break;
      case InternetPublic_Personnel: GetServicePersonnel(Liste())->Supprimer(N); break;
      case InternetPublic_Inspecteur: GetServiceInspecteurPedagogique(Liste())->Supprimer(N); break;
      default: ADD_FAILURE() << "genre " << int(AGenre);
    }
  }
  // Returns the number of the relation made, not that of the public. An exception from the service
  // passes through to the test.
  Cardinal PublicActualite(TypeGenreInternetPublic AGenre, Cardinal APublic) {
    Cardinal N = 0;
    Actualites()->AjouterPublicAActualite(AGenre, APublic, FActualite, N);
    return N;
  }
  Cardinal PublicEvenement(TypeGenreInternetPublic AGenre, Cardinal APublic) {
    Cardinal N = 0;
    Evenements()->AjouterPublicAEvenement(AGenre, APublic, FEvenement, N);
    return N;
  }
  TRef<IServiceInternetRelationActualitePublic> Actualites() { return GetServiceInternetRelationActualitePublic(Liste()); }
  TRef<IServiceInternetRelationEvenementPublic> Evenements() { return GetServiceInternetRelationEvenementPublic(Liste()); }
  // These give the relation tables themselves, for reading and counting what the services wrote.
  TXiInternetRelationActualitePublic& RelationsActualite() { return *FBase->Table<TXiInternetRelationActualitePublic>(); }
  TXiInternetRelationEvenementPublic& RelationsEvenement() { return *FBase->Table<TXiInternetRelationEvenementPublic>(); }

  // Numbers of the one news item and the one event, set by the constructor. They are the parents
  // of the relations the helpers add.
  Cardinal FActualite = 0, FEvenement = 0;
};

TEST_F(PublicsInternet, UnPublicAjouteVerifieLuPuisSupprime) {
  const Cardinal A = Classe(u"6A"), B = Classe(u"6B");
  const Cardinal R = PublicActualite(InternetPublic_Classe, A);
  // L is a copy taken before the read mark is set, so the check after ModifierActualiteLu has to
  // read the relation again.
  const TypeInternetRelationActualitePublic L = RelationsActualite().Lire(R);
  EXPECT_EQ(L.NumeroInternetActualite, FActualite);
  EXPECT_EQ(L.NumeroPublic, A);
  EXPECT_EQ(L.GenrePublic, InternetPublic_Classe);
  EXPECT_FALSE(L.ActualiteLu);
  Actualites()->ModifierActualiteLu(R, true);
  EXPECT_TRUE(RelationsActualite().Lire(R).ActualiteLu);
  // Refused, nothing made: a class that does not exist, the number of a class given as a teacher,
  // no news item, the same public twice.
  const Cardinal Avant = RelationsActualite().NombreArticles();
  // Receives the relation number the calls below ask for. Its value is not checked, since each of
  // these calls must raise.
  Cardinal N = 0;
  EXPECT_THROW(Actualites()->AjouterPublicAActualite(InternetPublic_Classe, 999, FActualite, N), EExceptionArticleInexistant);
  // B is a valid class, so this refusal can only come from looking the number up among the
  // teachers.
  EXPECT_THROW(Actualites()->AjouterPublicAActualite(InternetPublic_Professeur, B, FActualite, N), EExceptionArticleInexistant);
  EXPECT_THROW(Actualites()->AjouterPublicAActualite(InternetPublic_Classe, B, 0, N), EExceptionArticleInexistant);
  EXPECT_THROW(Evenements()->AjouterPublicAEvenement(InternetPublic_Classe, B, 999, N), EExceptionArticleInexistant);
  // A is already a public of this news item through R. Only the fact of raising is checked here,
  // not the exception's type.
  EXPECT_ANY_THROW(Actualites()->AjouterPublicAActualite(InternetPublic_Classe, A, FActualite, N));
  EXPECT_EQ(RelationsActualite().NombreArticles(), Avant);
  EXPECT_THROW(Actualites()->ModifierActualiteLu(999, true), EExceptionArticleInexistant);
  EXPECT_THROW(Actualites()->Supprimer(999), EExceptionArticleInexistant);
  Actualites()->Supprimer(R);
  EXPECT_FALSE(RelationsActualite().ArticleExiste(R));
}

TEST_F(PublicsInternet, LesTableauxDePublicsEtDeRelations) {
  const Cardinal A = Classe(u"6A"), B = Classe(u"6B"), C = Classe(u"6C");
  // A missing class among them: the others are added when the call goes on, none when it cancels.
  EXPECT_NE(Evenements()->AjouterTableauPublicsAEvenement(InternetPublic_Classe, {A, 999, B}, FEvenement,
                                                          OOT_ContinuerSiErreur),
            nullptr);
  // B comes after the missing 999 in the array, so its relation shows that the call went on past
  // the failure and did not stop there.
  EXPECT_EQ(NumerosRelationsDePublic(RelationsEvenement(), InternetPublic_Classe, A).size(), 1u);
  EXPECT_EQ(NumerosRelationsDePublic(RelationsEvenement(), InternetPublic_Classe, B).size(), 1u);
  EXPECT_THROW(Actualites()->AjouterTableauPublicsAActualite(InternetPublic_Classe, {C, 999}, FActualite, OOT_AnnulerSiErreur),
               Exception);
  // C is valid and comes before 999, so a count of 0 shows that cancelling leaves nothing of the
  // items already handled.
  EXPECT_EQ(RelationsActualite().NombreArticles(), 0u);
  // Deleted by array; a missing relation cancels the whole call.
  const TCardinalDynArray Relations = RelationsEvenement().ListeNumeros();
  // The first number is a real relation and the second is not. The count of 2 that follows shows
  // that the real one was kept as well.
  EXPECT_ANY_THROW(Evenements()->SupprimerTableau({Relations[0], 999}, OOT_AnnulerSiErreur));
  EXPECT_EQ(RelationsEvenement().NombreArticles(), 2u);
  Evenements()->SupprimerTableau(Relations, OOT_AnnulerSiErreur);
  EXPECT_EQ(RelationsEvenement().NombreArticles(), 0u);
}

// Each person's deletion takes the news' and events' publics that name him; those of another
// person of his genre stay.
TEST_F(PublicsInternet, LaSuppressionDUnePersonneEmporteSesPublics) {
  // The four genres run in turn on the same database, so the persons and relations kept in one
  // pass are still there in the next.
  for (const TypeGenreInternetPublic Genre :
       {InternetPublic_Eleve, InternetPublic_Professeur, InternetPublic_Personnel, InternetPublic_Inspecteur}) {
    SCOPED_TRACE(int(Genre));
    // The genre's number ends the name, which keeps the names distinct from one pass to the next.
    const Cardinal Lui = Personne(Genre, u"Durand" + IntToStr(Integer(Genre)));
    const Cardinal Autre = Personne(Genre, u"Martin" + IntToStr(Integer(Genre)));
    // Both relations have the same genre and the same news item and differ only by the person.
    // Garde would be lost if the deletion matched on the genre alone.
    const Cardinal Sien = PublicActualite(Genre, Lui), Garde = PublicActualite(Genre, Autre);
    // Events have no student publics.
    const bool AvecEvenement = Genre != InternetPublic_Eleve;
    // The 0 only fills the variable for students. It is not used as a relation number, since the
    // event checks below are under the same condition.
    const Cardinal SienEvenement = AvecEvenement ? PublicEvenement(Genre, Lui) : 0;
    const Cardinal GardeEvenement = AvecEvenement ? PublicEvenement(Genre, Autre) : 0;
    Supprimer(Genre, Lui);
    EXPECT_FALSE(RelationsActualite().ArticleExiste(Sien));
    EXPECT_TRUE(RelationsActualite().ArticleExiste(Garde));
    if (AvecEvenement) {
      EXPECT_FALSE(RelationsEvenement().ArticleExiste(SienEvenement));
      EXPECT_TRUE(RelationsEvenement().ArticleExiste(GardeEvenement));
    }
  }
}

}  // namespace
}  // namespace qv
