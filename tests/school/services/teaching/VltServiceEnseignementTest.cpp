// The teaching services' own helpers: the weekly hours from the courses, a student's service for
// a test, the texts of a service, a teacher's services with co-teaching, the teachers of a
// service, the attachment and a question asked of another base.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <tuple>

#include "school/services/teaching/VltService.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {
namespace test {
namespace {

using L = TCardinalDynArray;

class VltServiceEnseignement : public BaseCourante {
 protected:
  template <class T, class R>
  Cardinal Article(R AArticle) {
    T& Table = *FBase->Table<T>();
    AArticle.Ident = 1000 + 100 * FBase->Table<T>()->NombreArticles() + FIdent++;
    return Table.CreerArticleSansControle(AArticle);
  }
  Cardinal Professeur(const String& ANom) {
    TypeProfesseur P{};
    P.Nom = ANom;
    return Article<TXiProfesseur>(P);
  }
  Cardinal Matiere(const String& ALibelle) {
    TypeMatiere M;
    FBase->Table<TXiMatiere>()->InitialiserContenu(M);
    M.Libelle = ALibelle;
    return Article<TXiMatiere>(M);
  }
  void Lien(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) {
    TypeRelationCoursRessource R{};
    R.NumeroCours = ACours;
    R.GenreRessource = AGenre;
    R.NumeroRessource = ARessource;
    Article<TXiRelationCoursRessource>(R);
  }
  Cardinal Cours(Cardinal AMatiere, Cardinal AClasse, Cardinal AProfesseur, Cardinal APlace, Cardinal ADuree,
                 TypeGenrePeriode APeriode = SemaineAB, Cardinal ASalle = 0,
                 TypeStatutCours AStatut = EnseignementNormal) {
    TypeCours C;
    FBase->Table<TXiCours>()->InitialiserContenu(C);
    C.NumeroMatiere = AMatiere;
    C.Place = APlace;
    C.Duree = ADuree;
    C.Periode = APeriode;
    C.StatutCours = AStatut;
    const Cardinal N = Article<TXiCours>(C);
    Lien(N, qv::Classe, AClasse);
    Lien(N, qv::Professeur, AProfesseur);
    if (ASalle) Lien(N, Salle, ASalle);
    return N;
  }
  TXiService& Services() { return *FBase->Table<TXiService>(); }
  Cardinal FIdent = 0;
};

// The weekly hours: of two courses alike but for their rooms one counts; a fortnightly course
// counts half (3 places count 1); other statuses, subjects and teachers count nothing.
TEST_F(VltServiceEnseignement, VolumeHoraire) {
  const Cardinal Maths = Matiere(u"Maths"), Autre = Matiere(u"Autre"), P = Professeur(u"Un"), Q = Professeur(u"Deux");
  TypeClasse K{};
  K.Nom = u"6A";
  const Cardinal A = Article<TXiClasse>(K);
  const Cardinal S = Service(GS_Matiere, Maths, A, 0, P);
  struct TCas {
    const char* Quoi;
    std::function<void()> Ajouter;
    Cardinal Volume;
  };
  const TCas Cas[] = {
      {"aucun cours", [] {}, 0},
      {"un cours hebdomadaire de 2", [&] { Cours(Maths, A, P, 10, 2, SemaineAB, 1); }, 2},
      {"le même dans une autre salle", [&] { Cours(Maths, A, P, 10, 2, SemaineAB, 2); }, 2},
      {"un cours en semaine A de 3", [&] { Cours(Maths, A, P, 30, 3, SemaineA); }, 3},
      {"un cours annulé", [&] { Cours(Maths, A, P, 50, 4, SemaineAB, 0, EnseignementAnnule); }, 3},
      {"une autre matière", [&] { Cours(Autre, A, P, 60, 4); }, 3},
      {"un autre professeur", [&] { Cours(Maths, A, Q, 70, 4); }, 3},
      {"un second cours en semaine B de 2", [&] { Cours(Maths, A, P, 80, 2, SemaineB); }, 4},
  };
  for (const TCas& C : Cas) {
    C.Ajouter();
    EXPECT_EQ(TService::CalculVolumeHoraire(S), C.Volume) << C.Quoi;
  }
  const Cardinal Sous = Service(GS_SousMatiere, 1, A, 0, P, S);
  TypeService SS = Services().Lire(Sous);
  SS.VolumeHoraire = 7;
  Services().ModifierArticleSansControle(Sous, SS);
  EXPECT_EQ(TService::CalculVolumeHoraire(Sous), 7u);
  EXPECT_EQ(TService::CalculVolumeHoraire(9999), 0u);
}

// The volume's text: the service's own, a class part's its father's, empty for 0 or a class
// part without father; a missing service raises.
TEST_F(VltServiceEnseignement, TexteDuVolumeHoraire) {
  TParametresGrille& Grille = *FBase->Parametres<TParametresGrille>();
  Grille.SetDureeSequence(1.0 / 24);
  Grille.SetPlacesParSequence(2);
  const Cardinal Maths = Matiere(u"Maths"), P = Professeur(u"Un");
  TypeClasse K{};
  K.Nom = u"4A";
  const Cardinal A = Article<TXiClasse>(K);
  TypeGroupe G{};
  G.NomVELTRAC = u"G1";
  const Cardinal Gr = Article<TXiGroupe>(G);
  const Cardinal Groupe = Service(GS_Matiere, Maths, 0, Gr, P), Partie = Service(GS_Matiere, Maths, A, Gr, P, Groupe),
                 SansVolume = Service(GS_Matiere, Maths, A, 0, P);
  for (const auto& [S, V] : {std::pair{Groupe, 3u}, std::pair{Partie, 5u}}) {
    TypeService X = Services().Lire(S);
    X.VolumeHoraire = V;
    Services().ModifierArticleSansControle(S, X);
  }
  String TroisPlaces;
  StrVolumeHoraireDuree(3, TroisPlaces);
  ASSERT_FALSE(TroisPlaces.empty());
  EXPECT_EQ(TService::StrVolumeHoraire(Groupe), TroisPlaces);
  EXPECT_EQ(TService::StrVolumeHoraire(Partie), TroisPlaces);
  EXPECT_EQ(TService::StrVolumeHoraire(SansVolume), u"");
  const Cardinal Orpheline = Service(GS_Matiere, Maths, A, Gr, Professeur(u"Deux"), Groupe);
  TypeService O = Services().Lire(Orpheline);
  O.IdentServicePere = 99999;
  Services().ModifierArticleSansControle(Orpheline, O);
  EXPECT_EQ(TService::StrVolumeHoraire(Orpheline), u"");
  EXPECT_ANY_THROW(TService::StrVolumeHoraire(9999));
}

// A student without class on the test's date has no service for it; with one, the link of his
// class's service; the texts of a missing service are empty.
TEST_F(VltServiceEnseignement, ServiceDeLEleveEtTextes) {
  const Cardinal Maths = Matiere(u"Maths"), P = Professeur(u"Martin");
  TypeClasse K{};
  K.Nom = u"5A";
  const Cardinal A = Article<TXiClasse>(K);
  K.Nom = u"5B";
  const Cardinal B = Article<TXiClasse>(K);
  const Cardinal SA = Service(GS_Matiere, Maths, A, 0, P), SB = Service(GS_Matiere, Maths, B, 0, P);
  TypeDevoir D;
  FBase->Table<TXiDevoir>()->InitialiserContenu(D);
  D.DateDevoir = 45200;
  const Cardinal Devoir = Article<TXiDevoir>(D);
  for (const Cardinal S : {SA, SB}) {
    TypeRelationDevoirService R{};
    R.NumeroDevoir = Devoir;
    R.NumeroService = S;
    Article<TXiRelationDevoirService>(R);
  }
  const Cardinal E = Eleve(u"Alpha"), SansClasse = Eleve(u"Beta");
  Membre(E, qv::Classe, B, 45100, 45300);
  Membre(SansClasse, qv::Classe, A, 45250, 45300);
  const std::tuple<Cardinal, bool, Cardinal> Cas[] = {{E, true, SB}, {SansClasse, false, 0}};
  for (const auto& [Eleve, Trouve, Service] : Cas) {
    TypeService S{};
    TypeRelationDevoirService R{};
    EXPECT_EQ(TService::GetServiceDeLElevePourLeDevoir(Eleve, Devoir, S, R), Trouve) << Eleve;
    if (Trouve) {
      EXPECT_EQ(R.NumeroService, Service);
      EXPECT_EQ(S.NumeroClasse, B);
    }
  }
  EXPECT_EQ(TService::StrInfosProfesseurEtMatiere(9999, u" - ", MNP_Nom), u"");
  EXPECT_EQ(TService::StrInfosProfesseurEtMatiere(SA, u" - ", MNP_Nom), u"Maths - Martin");
  EXPECT_EQ(TService::StrLibelleMatiere(0), u"");
  EXPECT_ANY_THROW(TService::StrLibelleMatiere(9999));
  EXPECT_EQ(TService::StrMatiere(9999), u"");
  TXiSousMatiere& SM = *FBase->Table<TXiSousMatiere>();
  TypeSousMatiere Oral{};
  Oral.NumeroMatiereMere = Maths;
  Oral.Libelle = u"Oral";
  const Cardinal SousOral = Service(GS_SousMatiere, Article<TXiSousMatiere>(Oral), A, 0, P, SA);
  EXPECT_EQ(TService::StrLibelleMatiere(SousOral), u"Oral");
  EXPECT_EQ(TService::StrMatiere(SousOral), u"Maths");
  EXPECT_EQ(TService::StrSousMatiere(SousOral), u"Oral");
  EXPECT_EQ(TService::StrSousMatiere(SA), u"");
  EXPECT_EQ(SM.NombreArticles(), 1);
}

// A teacher's services: his own, and where the service he gives is co-taught, its class parts
// and its sub-services; the teachers of a service follow the same tree.
TEST_F(VltServiceEnseignement, ServicesDuProfesseurEnCoEnseignement) {
  const Cardinal P1 = Professeur(u"Un"), P2 = Professeur(u"Deux"), P3 = Professeur(u"Trois"), P4 = Professeur(u"Quatre");
  TypeClasse K{};
  K.Nom = u"4A";
  const Cardinal A = Article<TXiClasse>(K);
  K.Nom = u"4B";
  const Cardinal B = Article<TXiClasse>(K);
  TypeGroupe G{};
  G.NomVELTRAC = u"LV2";
  const Cardinal Grp = Article<TXiGroupe>(G);
  // A co-taught class service of P1, with sub-services of P1 and P2.
  const Cardinal S = Service(GS_Matiere, 1, A, 0, P1, 0, true);
  const Cardinal SS1 = Service(GS_SousMatiere, 11, A, 0, P1, S), SS2 = Service(GS_SousMatiere, 12, A, 0, P2, S);
  // A co-taught group service of P3 with its class parts; a service of P4 alone.
  const Cardinal SG = Service(GS_Matiere, 2, 0, Grp, P3, 0, true);
  const Cardinal GA = Service(GS_Matiere, 2, A, Grp, P3, SG), GB = Service(GS_Matiere, 2, B, Grp, P3, SG);
  const Cardinal Seul = Service(GS_Matiere, 3, B, 0, P4);
  const std::tuple<Cardinal, L> Cas[] = {
      {P1, {S, SS1, SS2}}, {P2, {SS1, SS2}}, {P3, {SG, GA, GB}}, {P4, {Seul}}, {0, {}}, {9999, {}},
  };
  TXiProfesseur& Profs = *FBase->Table<TXiProfesseur>();
  Profs.Courant().Acceder(P4);
  for (const auto& [P, Attendus] : Cas) {
    EXPECT_EQ(TService::GetListeDesServicesDuProfesseur(P), Attendus) << P;
    EXPECT_EQ(Profs.Courant().NumeroArticleCourant(), P4);
  }
  // The walk stops when asked; the services' cursor is put back.
  Services().Courant().Acceder(Seul);
  Cardinal Vus = 0;
  EXPECT_TRUE(ParcourirServicesDuProfesseur(P1, [&](void*) { return ++Vus == 2; }, nullptr));
  EXPECT_EQ(Vus, 2u);
  EXPECT_EQ(Services().Courant().NumeroArticleCourant(), Seul);

  EXPECT_EQ(ListeProfesseursDuService(S, true), (L{P1, P2}));
  EXPECT_EQ(ListeProfesseursDuService(S, false), L{P2});  // his own left out, also from a sub-service
  EXPECT_EQ(ListeProfesseursDuService(SS2, false), L{P2});
  EXPECT_EQ(ListeProfesseursDuService(Seul, false), L{});
  Services().Courant().Acceder(S);
  EXPECT_TRUE(ServiceCourantEnCoEnseignement());
  EXPECT_EQ(SecondProfesseurDuServiceCourant(), P2);
  EXPECT_EQ(NombreProfesseursDesSousServices(), 2);
  EXPECT_TRUE(EstProfesseurDuServiceCourant(P2));
  EXPECT_FALSE(EstProfesseurDuServiceCourant(P3));
  EXPECT_TRUE(ProfesseurEnseigneUnSousService(P2));
  EXPECT_FALSE(ProfesseurEnseigneUnSousService(P3));
  EXPECT_TRUE(ProfesseurDansServiceOuSousServices(P1));
  EXPECT_EQ(StrProfesseursServiceCourant(true, MNP_Nom, u"/"), u"Un/Deux");
  EXPECT_FALSE(EstProfesseurDuServiceNumero(0, P1));
  // Asked of the base by its number, the current base and cursor put back.
  SetNumeroBaseCourante(0);
  EXPECT_TRUE(EstProfesseurDuServiceDansBase(1, P2, S));
  EXPECT_TRUE(EnseigneUnSousServiceDansBase(1, P2, S));
  EXPECT_FALSE(EstProfesseurDuServiceDansBase(1, P2, 0));
  EXPECT_EQ(GetNumeroBaseCourante(), 0);
  SetNumeroBaseCourante(1);
  EXPECT_EQ(Services().Courant().NumeroArticleCourant(), S);
  Services().Courant().Acceder(Seul);
  EXPECT_FALSE(ServiceCourantEnCoEnseignement());
  EXPECT_EQ(SecondProfesseurDuServiceCourant(), 0u);
}

// The attachment of a sub-subject service is its subject service's; a group's service without
// class answers for its parts.
TEST_F(VltServiceEnseignement, Rattachement) {
  const Cardinal P = Professeur(u"Un");
  TypeClasse K{};
  K.Nom = u"3A";
  const Cardinal A = Article<TXiClasse>(K);
  TypeGroupe G{};
  G.NomVELTRAC = u"Latin";
  const Cardinal Grp = Article<TXiGroupe>(G);
  const Cardinal Cible = Service(GS_Matiere, 1, A, 0, P);
  const Cardinal S = Service(GS_Matiere, 2, A, 0, P), Sous = Service(GS_SousMatiere, 21, A, 0, P, S);
  const Cardinal SG = Service(GS_Matiere, 3, 0, Grp, P), GA = Service(GS_Matiere, 3, A, Grp, P, SG);
  for (const Cardinal N : {S, GA}) {
    TypeService X = Services().Lire(N);
    X.IdentServiceRattachement = Services().IdentDeNumero(Cible);
    Services().ModifierArticleSansControle(N, X);
  }
  for (const Cardinal N : {S, Sous, SG, GA}) {
    Services().Courant().Acceder(N);
    EXPECT_EQ(NumeroServiceDeRattachement(), Cible) << N;
  }
  Services().Courant().Acceder(Cible);
  EXPECT_EQ(IdentServiceDeRattachement(), 0u);
  EXPECT_TRUE(ServiceDeMatiereCompteSeul());
  EXPECT_FALSE(AccederAuServiceDeRattachement());
  Services().Courant().Acceder(Sous);
  EXPECT_TRUE(AccederAuServiceDeRattachement());
  EXPECT_EQ(Services().Courant().NumeroArticleCourant(), Cible);
}

}  // namespace
}  // namespace test
}  // namespace qv
