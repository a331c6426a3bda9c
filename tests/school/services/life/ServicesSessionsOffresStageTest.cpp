// The internship sessions, their resources, the kinds of internship, the offers and the subjects
// through their services: a session's dates replaced but for those begun before the school year;
// a class's link kept while one of its pupils has an internship of the session during the year;
// the links made by array naming their failures; a built-in kind protected, a user's taking its
// sessions and offers; an offer's subject given to its internships, its deletion detaching them;
// a subject's deletion taking its offers and every internship of it, each journalled.
#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "school/services/life/ServicesOffresStage.h"
#include "school/services/life/I_ServiceStage.h"
#include "school/services/life/ServicesSessionsStage.h"
#include "school/tables/assessment/TableDor_DatesSession.h"
#include "school/tables/life/TableDor_DatesStage.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_OffreDeStage.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

namespace qv {
namespace test {
namespace {

class SessionsOffresStage : public ServicesEleves {
 protected:
  SessionsOffresStage() {
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, FFin, FRentree);
    // The built-in kind the sessions take by default, protected as the kinds' manager makes it.
    FDefaut = Table<TXiTypeDeStage>().Creer(TypeTypeDeStage{0, OCTDS_Pre_EnEntreprise, u"En entreprise"});
    Table<TXiTypeDeStage>().AjouterArticleProtege(FDefaut);
    Table<TXiTypeDeStage>().SetNumeroTypeParDefaut(FDefaut);
    FEntreprise = Article<TXiEntreprise>([](TypeEntreprise& E) { E.RaisonSociale = u"Lenoir"; });
    FSujet = Sujet(u"Vente");
  }
  TRef<IServiceSessionDeStage> Sessions() { return GetServiceSessionDeStage(Liste()); }
  TRef<IServiceRelationSessionDeStageRessource> Liens() { return GetServiceRelationSessionDeStageRessource(Liste()); }
  TRef<IServiceTypeDeStage> Types() { return GetServiceTypeDeStage(Liste()); }
  TRef<IServiceOffreDeStage> Offres() { return GetServiceOffreDeStage(Liste()); }
  TRef<IServiceSujetDeStage> Sujets() { return GetServiceSujetDeStage(Liste()); }

  Cardinal Session(const String& ALibelle = u"Printemps") {
    Cardinal N = 0;
    Sessions()->Creer(ALibelle, N);
    return N;
  }
  Cardinal Sujet(const String& ALibelle) {
    Cardinal N = 0;
    Sujets()->Creer(ALibelle, N);
    return N;
  }
  Cardinal Offre(Cardinal ASujet) {
    Cardinal N = 0;
    Offres()->Creer(FEntreprise, FDefaut, ASujet, N);
    return N;
  }
  // A bare class, loaded as a base is.
  Cardinal Classe(const String& ANom) {
    TypeClasse C{};
    C.Ident = 500 + Table<TXiClasse>().NombreArticles();
    C.Nom = ANom;
    return Table<TXiClasse>().CreerArticleSansControle(C);
  }
  // A pupil of the class over the whole school year.
  Cardinal ElevePar(Cardinal AClasse) {
    const Cardinal E = Eleve(u"Durand" + IntToStr(Integer(Eleves().NombreArticles())));
    Article<TXiRelationRessourceEleve>([&](TypeRelationRessourceEleve& R) {
      R.GenreRessource = TypeGenreRessource::Classe;
      R.NumeroRessource = AClasse;
      R.NumeroEleve = E;
      R.DateDebut = FRentree;
      R.DateFin = FFin;
    });
    return E;
  }
  // An internship of the pupil in the session over [ADebut, AFin], of that subject and offer.
  Cardinal Stage(Cardinal ASession, Cardinal AEleve, TDateTime ADebut, TDateTime AFin, Cardinal ASujet = 0,
                 Cardinal AOffre = 0) {
    const Cardinal S = Article<TXiStage>([&](TypeStage& X) {
      X.NumeroEleve = AEleve;
      X.NumeroSessionDeStage = ASession;
      X.NumeroEntreprise = FEntreprise;
      X.NumeroSujetDeStage = ASujet ? ASujet : FSujet;
      X.NumeroOffreDeStage = AOffre;
    });
    Table<TXiDatesStage>().Creer(TypeDatesStage{0, S, ADebut, AFin});
    return S;
  }
  Cardinal Lien(Cardinal ASession, TypeGenreRessource AGenre, Cardinal ARessource) {
    Cardinal N = 0;
    Liens()->Creer(ASession, AGenre, ARessource, N);
    return N;
  }
  bool Existe(TXiClientServeur_& ATable, Cardinal N) { return ATable.ArticleExiste(N); }

  const TDateTime FRentree = EncodeDate(2026, 9, 1), FFin = EncodeDate(2027, 6, 30);
  Cardinal FDefaut = 0, FEntreprise = 0, FSujet = 0;
};

// A new session takes the default kind; its new dates replace those of the year and keep those
// begun before it; its deletion takes its internships (with their ranges), links and ranges.
TEST_F(SessionsOffresStage, UneSessionSesDatesEtSaSuppression) {
  const Cardinal S = Session();
  EXPECT_EQ(Table<TXiSessionDeStage>().Lire(S).NumeroTypeDeStage, FDefaut);
  auto& Dates = Table<TXiDatesSession>();
  const auto Plages = [&] {
    std::vector<std::pair<TDateTime, TDateTime>> R;
    for (const Cardinal D : Dates.GetListeDatesDeSession(S)) R.emplace_back(Dates.Lire(D).DateDebut, Dates.Lire(D).DateFin);
    return R;
  };
  Sessions()->ModifierDates(S, {{FRentree - 40, FRentree - 30}, {FRentree + 10, FRentree + 20}});
  Sessions()->ModifierDates(S, {{FRentree + 50, FRentree + 55}, {FRentree + 100, FRentree + 104}});
  EXPECT_EQ(Plages(), (std::vector<std::pair<TDateTime, TDateTime>>{
                          {FRentree - 40, FRentree - 30}, {FRentree + 50, FRentree + 55}, {FRentree + 100, FRentree + 104}}));
  const Cardinal C = Classe(u"3A");
  const Cardinal St = Stage(S, ElevePar(C), FRentree + 50, FRentree + 55);
  const Cardinal L = Lien(S, TypeGenreRessource::Classe, C);
  Sessions()->Supprimer(S);
  EXPECT_FALSE(Existe(Table<TXiSessionDeStage>(), S));
  EXPECT_FALSE(Existe(Table<TXiStage>(), St));
  EXPECT_EQ(Table<TXiDatesStage>().NombreArticles(), 0u);
  EXPECT_FALSE(Existe(Table<TXiRelationSessionDeStageRessource>(), L));
  EXPECT_EQ(Dates.NombreArticles(), 0u);
  EXPECT_THROW(Sessions()->Supprimer(S), Exception);
  EXPECT_THROW(Sessions()->ModifierDates(0, {}), Exception);
}

// A class's link stays while one of its pupils has an internship of the session during the year;
// the internships of earlier years go with it; a teacher's or a room's link goes freely.
TEST_F(SessionsOffresStage, LaSuppressionDUnLienDeRessource) {
  const Cardinal S = Session(), C = Classe(u"3A");
  const Cardinal E = ElevePar(C);
  const Cardinal Courant = Stage(S, E, FRentree + 30, FRentree + 40);
  const Cardinal Ancien = Stage(S, E, FRentree - 200, FRentree - 190);
  const Cardinal L = Lien(S, TypeGenreRessource::Classe, C);
  EXPECT_EQ(Message([&] { Liens()->Supprimer(L); }), u"Suppression impossible");
  EXPECT_TRUE(Existe(Table<TXiRelationSessionDeStageRessource>(), L));
  EXPECT_TRUE(Existe(Table<TXiStage>(), Ancien));
  ServiceRecense<IServiceStage>(Liste())->SupprimerTableau({Courant}, OOT_AnnulerSiErreur);
  Liens()->Supprimer(L);
  EXPECT_FALSE(Existe(Table<TXiRelationSessionDeStageRessource>(), L));
  EXPECT_FALSE(Existe(Table<TXiStage>(), Ancien));
  EXPECT_EQ(Message([&] { Liens()->Supprimer(L); }), u"Suppression impossible");

  TypeProfesseur P{};
  P.Ident = 9;
  P.Nom = u"Curie";
  const Cardinal Prof = Table<TXiProfesseur>().CreerArticleSansControle(P);
  TypeSalle R{};
  R.Ident = 12;
  R.Nom = u"B12";
  const Cardinal Salle = Table<TXiSalle>().CreerArticleSansControle(R);
  const Cardinal C2 = Classe(u"3B");
  const Cardinal Garde = Stage(S, ElevePar(C2), FRentree + 30, FRentree + 40);
  Lien(S, TypeGenreRessource::Classe, C2);
  for (const auto& [Genre, Ressource] : {std::pair{TypeGenreRessource::Professeur, Prof}, std::pair{TypeGenreRessource::Salle, Salle}}) {
    const Cardinal N = Lien(S, Genre, Ressource);
    Liens()->Supprimer(N);
    EXPECT_FALSE(Existe(Table<TXiRelationSessionDeStageRessource>(), N));
  }
  EXPECT_TRUE(Existe(Table<TXiStage>(), Garde));
}

// The links made by array: the failing elements named in the creation's partial result (none
// created when the option stops at the first).
TEST_F(SessionsOffresStage, DesLiensParTableauNommentLeursEchecs) {
  const Cardinal S = Session(), C = Classe(u"3A"), Absente = 9999;
  auto& Table_ = Table<TXiRelationSessionDeStageRessource>();
  EXPECT_THROW(Liens()->CreerTableau(S, TypeGenreRessource::Classe, {C, Absente}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Table_.NombreArticles(), 0u);
  const TRef<IResultat> R = Liens()->CreerTableau(S, TypeGenreRessource::Classe, {C, Absente}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(R);
  auto* Partiel = dynamic_cast<TResultatOperationTableau*>(R.get());
  ASSERT_TRUE(Partiel);
  EXPECT_EQ(Partiel->GetMessage(), u"Erreur(s) lors de la création d'un tableau d'articles");
  EXPECT_EQ(Partiel->NbSucces(), 1);
  TCardinalDynArray Echecs;
  Partiel->GetNumerosEnErreur(Echecs);
  EXPECT_EQ(Echecs, TCardinalDynArray{Absente});
  EXPECT_EQ(Partiel->GetTable(), FBase->Table<TXiClasse>());
  ASSERT_EQ(Table_.NombreArticles(), 1u);
  EXPECT_NE(Table_.GetNumeroRelation(S, TypeGenreRessource::Classe, C), 0u);
}

// A built-in kind is neither renamed nor deleted; a user's kind takes its sessions (with their
// internships) and its offers.
TEST_F(SessionsOffresStage, LesTypesDeStage) {
  const String Refus = u"Le traitement n'est pas autorisé sur un article par défaut";
  EXPECT_EQ(Message([&] { Types()->ModifierLibelle(FDefaut, u"Autre"); }), Refus);
  EXPECT_EQ(Message([&] { Types()->Supprimer(FDefaut); }), Refus);
  EXPECT_EQ(Table<TXiTypeDeStage>().Lire(FDefaut).Libelle, u"En entreprise");
  Cardinal T = 0;
  Types()->Creer(u"Atelier", T);
  EXPECT_EQ(Table<TXiTypeDeStage>().Lire(T).OrigineCreation, OCTDS_Utilisateur);
  Types()->ModifierLibelle(T, u"Atelier bois");
  const Cardinal S = Session(), Gardee = Session(u"Hiver");
  Sessions()->ModifierTypeDeStage(S, T);
  const Cardinal St = Stage(S, ElevePar(Classe(u"3A")), FRentree + 30, FRentree + 40);
  const Cardinal O = Offre(FSujet);
  Offres()->ModifierTypeDeStage(O, T);
  Types()->Supprimer(T);
  EXPECT_FALSE(Existe(Table<TXiTypeDeStage>(), T));
  EXPECT_FALSE(Existe(Table<TXiSessionDeStage>(), S));
  EXPECT_FALSE(Existe(Table<TXiStage>(), St));
  EXPECT_FALSE(Existe(Table<TXiOffreDeStage>(), O));
  EXPECT_TRUE(Existe(Table<TXiSessionDeStage>(), Gardee));
  EXPECT_THROW(Sessions()->ModifierTypeDeStage(Gardee, 0), Exception);
}

// An offer: one place and empty texts, its references checked, its number of places as given;
// its new subject goes to its internships, its detailed subject does not; its deletion leaves
// them without offer.
TEST_F(SessionsOffresStage, UneOffreEtSesStages) {
  const Cardinal O = Offre(FSujet);
  const TypeOffreDeStage Lue = Table<TXiOffreDeStage>().Lire(O);
  EXPECT_EQ(Lue.Nombre, 1);
  EXPECT_TRUE(Lue.SujetDetaille.empty() && Lue.Commentaire.empty());
  Cardinal N = 0;
  for (const auto& [Entreprise, Type, Sujet] : {std::tuple{Cardinal(0), FDefaut, FSujet}, std::tuple{FEntreprise, Cardinal(0), FSujet},
                                                std::tuple{FEntreprise, FDefaut, Cardinal(999)}})
    EXPECT_THROW(Offres()->Creer(Entreprise, Type, Sujet, N), Exception);
  EXPECT_EQ(Table<TXiOffreDeStage>().NombreArticles(), 1u);
  for (const Integer Nombre : {0, -3}) {
    Offres()->ModifierNombre(O, Nombre);
    EXPECT_EQ(Table<TXiOffreDeStage>().Lire(O).Nombre, Nombre);
  }
  const Cardinal S = Session(), C = Classe(u"3A");
  const Cardinal A = Stage(S, ElevePar(C), FRentree + 30, FRentree + 40, FSujet, O);
  const Cardinal B = Stage(S, ElevePar(C), FRentree + 30, FRentree + 40, FSujet, O);
  const Cardinal Autre = Sujet(u"Accueil");
  Offres()->ModifierSujetDeStage(O, Autre);
  Offres()->ModifierSujetDetaille(O, u"Caisse");
  for (const Cardinal X : {A, B}) {
    EXPECT_EQ(Table<TXiStage>().Lire(X).NumeroSujetDeStage, Autre);
    EXPECT_TRUE(Table<TXiStage>().Lire(X).SujetDetaille.empty());
  }
  EXPECT_THROW(Offres()->ModifierSujetDeStage(O, 0), Exception);
  EXPECT_EQ(Table<TXiOffreDeStage>().Lire(O).NumeroSujetDeStage, Autre);
  Offres()->Supprimer(O);
  EXPECT_FALSE(Existe(Table<TXiOffreDeStage>(), O));
  for (const Cardinal X : {A, B}) EXPECT_EQ(Table<TXiStage>().Lire(X).NumeroOffreDeStage, 0u);
  EXPECT_THROW(Offres()->Supprimer(O), Exception);
}

// A subject's deletion takes its offers and every internship of the subject, from an offer or
// not, one journal line each; another subject's internship stays.
TEST_F(SessionsOffresStage, UnSujetEmporteSesOffresEtSesStages) {
  const Cardinal Sujet_ = Sujet(u"Accueil");
  Sujets()->ModifierLibelle(Sujet_, u"Accueil client");
  const Cardinal O = Offre(Sujet_);
  const Cardinal S = Session(), C = Classe(u"3A");
  const Cardinal DeLOffre = Stage(S, ElevePar(C), FRentree + 30, FRentree + 40, Sujet_, O);
  const Cardinal Seul = Stage(S, ElevePar(C), FRentree + 30, FRentree + 40, Sujet_);
  const Cardinal Autre = Stage(S, ElevePar(C), FRentree + 30, FRentree + 40);
  TJournauxEssaiPublies Journaux;
  Sujets()->Supprimer(Sujet_);
  EXPECT_FALSE(Existe(Table<TXiSujetDeStage>(), Sujet_));
  EXPECT_FALSE(Existe(Table<TXiOffreDeStage>(), O));
  EXPECT_FALSE(Existe(Table<TXiStage>(), DeLOffre));
  EXPECT_FALSE(Existe(Table<TXiStage>(), Seul));
  EXPECT_TRUE(Existe(Table<TXiStage>(), Autre));
  ASSERT_EQ(Journaux->FEntrees.size(), 2u);
  for (const String& L : Journaux->FEntrees) {
    EXPECT_NE(L.find(u"TXiStage"), String::npos) << StringVersUtf8(L);
    EXPECT_NE(L.find(u"Accueil client"), String::npos) << StringVersUtf8(L);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
