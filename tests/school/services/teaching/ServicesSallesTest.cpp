// The rooms, room groups and national-file rooms: the verdict on a change of occurrences (its
// rules in order, the peak of the courses with their cancelled weeks and replacements), the
// priorities of a group that becomes single or a group, capacities along the groups, a site move
// down the groups, the deletions (members hung on the upper group, the cascade rolled back when a
// course still uses the room), the members' priorities and availabilities.
#include <gtest/gtest.h>

#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/life/I_ServiceRelationSessionRencontreProfSalle.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/services/life/ServiceViolation.h"
#include "school/services/timetable/I_ServiceDisponibilite.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/people/ServicePersonnel.h"
#include "school/services/people/ServicePrecisionDroit.h"
#include "school/services/teaching/GroupesDeSalles.h"
#include "school/services/teaching/ServicesSalles.h"
#include "school/services/teaching/ServicesSites.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.h"
#include "school/tables/timetable/TableDor_RelationSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "school/tables/timetable/TableDor_SalleGEP.h"
#include "services/ResultatsServices.h"
#include "tests/support/school/services/teaching/AideServicesCours.h"
#include "tests/support/services/AideInterfacesDeclarees.h"

namespace qv {
namespace test {
namespace {

QV_ENREGISTREUR_ESSAI(IServiceRelationFamille)
QV_ENREGISTREUR_ESSAI(IServiceRelationSessionRencontreProfSalle)
QV_ENREGISTREUR_ESSAI(IServiceModificationRessource)
QV_ENREGISTREUR_ESSAI(IServicePublication)

// The availabilities' and group priorities' stand-ins, recording their calls with the numbers;
// the availabilities go from their table. The operations no room calls answer "not built".
class TDisponibilitesNonConstruites : public TServiceInvocable, public virtual IServiceDisponibilite {
  QV_INTERFACES(TServiceInvocable, IServiceDisponibilite)
  QV_OPERATIONS_NON_CONSTRUITES(IServiceDisponibilite, TServiceInvocable)
};
class TPrioritesNonConstruites : public TServiceInvocable, public virtual IServicePrioriteRessourceGroupeDeSalles {
  QV_INTERFACES(TServiceInvocable, IServicePrioriteRessourceGroupeDeSalles)
  QV_OPERATIONS_NON_CONSTRUITES(IServicePrioriteRessourceGroupeDeSalles, TServiceInvocable)
};

class TDisponibilitesEssai : public TDisponibilitesNonConstruites {
 public:
  TDisponibilitesEssai(TListeProxiesServicesInvocables* AListe, TXiDisponibilite* ATable)
      : TDisponibilitesNonConstruites(AListe), FTable(ATable) {}
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& A, TypeOptionOperationTableau) override {
    FSupprimees.insert(FSupprimees.end(), A.begin(), A.end());
    for (const Cardinal N : A) FTable->Supprimer(N);
    return {};
  }
  TRef<IResultat> CopierArticle(TypeGenreArticleDispo AGenre, Cardinal ASource, Cardinal ADestination,
                                TypeOptionOperationTableau) override {
    FCopies.push_back({AGenre, ASource, ADestination});
    return {};
  }
  TCardinalDynArray FSupprimees;
  std::vector<std::tuple<TypeGenreArticleDispo, Cardinal, Cardinal>> FCopies;
  TXiDisponibilite* FTable;
};

class TPrioritesEssai : public TPrioritesNonConstruites {
 public:
  using TPrioritesNonConstruites::TPrioritesNonConstruites;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& A, TypeOptionOperationTableau) override {
    FSupprimees.insert(FSupprimees.end(), A.begin(), A.end());
    return {};
  }
  void MiseAJourDeGroupeDeSalles(Cardinal AGroupe) override { FMisesAJour.push_back(AGroupe); }
  TCardinalDynArray FSupprimees, FMisesAJour;
};

class ServicesSalles : public ServicesCoursTest {
 protected:
  void CreerServices() override {
    ServicesCoursTest::CreerServices();
    Creer<TServiceSalle>(Liste(), nullptr, FBase.get());
    Creer<TServiceRelationSalles>(Liste(), nullptr, FBase.get());
    Creer<TServiceSalleGEP>(Liste(), nullptr, FBase.get());
    Creer<TServicePrecisionDroit>(Liste(), FBase.get());
    Creer<TServiceRelationPersonnelRessource>(Liste(), FBase.get());
    FDispos = Creer<TDisponibilitesEssai>(Liste(), FBase->Table<TXiDisponibilite>());
    FDispos->Recenser<IServiceDisponibilite>();
    FPriorites = Creer<TPrioritesEssai>(Liste());
    FPriorites->Recenser<IServicePrioriteRessourceGroupeDeSalles>();
    Creer<TEnregistreurIServiceRelationFamille>(Liste())->Recenser<IServiceRelationFamille>();
    Creer<TEnregistreurIServiceRelationSessionRencontreProfSalle>(Liste())
        ->Recenser<IServiceRelationSessionRencontreProfSalle>();
    Creer<TEnregistreurIServiceModificationRessource>(Liste())->Recenser<IServiceModificationRessource>();
    Creer<TEnregistreurIServicePublication>(Liste())->Recenser<IServicePublication>();
    Creer<TServiceViolation>(Liste(), FBase.get());
    // The built-in room, with an empty name.
    TypeSalle S;
    Table().InitialiserContenu(S);
    Table().SetNumeroSalleParDefaut(Table().Creer(S));
    FBase->DeclarerValeursInterditesDesTables();
  }

  TRef<IServiceSalle> Salles() { return GetServiceSalle(Liste()); }
  TRef<IServiceRelationSalles> Membres() { return GetServiceRelationSalles(Liste()); }
  TXiSalle& Table() { return *FBase->Table<TXiSalle>(); }
  TXiRelationSalles& Relations() { return *FBase->Table<TXiRelationSalles>(); }

  Cardinal Salle(const char16_t* ANom, Integer AOccurences = 1, Cardinal ACapacite = 0) {
    TypeSalle S;
    Table().InitialiserContenu(S);
    S.Nom = ANom;
    S.NombreDOccurences = AOccurences;
    S.Capacite = ACapacite;
    Cardinal N = 0;
    Salles()->CreerSurModele(S, N);
    return N;
  }
  Cardinal Membre(Cardinal AGroupe, Cardinal ASalle, Cardinal APriorite) {
    Cardinal N = 0;
    Membres()->Creer(AGroupe, ASalle, APriorite, N);
    return N;
  }
  Integer Occurences(Cardinal ASalle) { return Table().Lire(ASalle).NombreDOccurences; }
  // A placed course of one place at APlace on AWeeks, of that status, using the room.
  Cardinal CoursDansSalle(Cardinal ASalle, Cardinal APlace, TypeDomaine ASemaines,
                          TypeStatutCours AStatut = EnseignementNormal) {
    TypeCours C;
    Cours().InitialiserContenu(C);
    C.Duree = 1;
    C.Place = APlace;
    C.DomainePotentiel = C.DomaineCours = ASemaines;
    C.Etat = Pose;
    C.StatutCours = AStatut;
    C.Periode = SemaineAB;
    C.NumeroMatiere = FMaths;
    const Cardinal N = Cours().Creer(C);
    TypeRelationCoursRessource L;
    Liens().InitialiserContenu(L);
    L.NumeroCours = N;
    L.GenreRessource = TypeGenreRessource::Salle;
    L.NumeroRessource = ASalle;
    L.DomaineRelation = ASemaines;
    Liens().Creer(L);
    return N;
  }

  TRef<TDisponibilitesEssai> FDispos;
  TRef<TPrioritesEssai> FPriorites;
};

// Each rule of the verdict, in order, on one set of rooms: G (6 occurrences) holds A and B and
// the group SG (2), whose members give 4; H (3) holds C; S stands alone.
TEST_F(ServicesSalles, LeVerdictDesOccurrencesSuitSesReglesDansLOrdre) {
  const Cardinal G = Salle(u"G", 6), SG = Salle(u"SG", 2), A = Salle(u"A"), B = Salle(u"B"), H = Salle(u"H", 3),
                 C = Salle(u"C"), S = Salle(u"S");
  Membre(G, A, 1);
  Membre(G, B, 2);
  Membre(G, SG, 3);
  Membre(H, C, 1);
  using V = TypeVerdictOccurences;
  const struct {
    const char* Cas;
    Cardinal Salle;
    Integer Nombre;
    V Attendu;
  } Cas[] = {
      {"0", S, 0, V::Refusee},
      {"101", S, 101, V::Refusee},
      {"100 for a single room", S, 100, V::DevientGroupe},
      {"the same value", G, 6, V::Inchangee},
      {"below the members' 4", G, 3, V::Refusee},
      {"the members' 4", G, 4, V::Autorisee},
      {"a group with a member made single", H, 1, V::Refusee},
      {"a member made a group", A, 2, V::Refusee},
      {"a member group growing within its group", SG, 4, V::Autorisee},
      {"a member group growing past its group", SG, 5, V::Refusee},
      {"a group in no group growing", G, 100, V::Autorisee},
      {"a member group without members made single", SG, 1, V::DevientSimple},
      {"a missing room", 999, 2, V::Refusee},
  };
  for (const auto& X : Cas)
    EXPECT_EQ(VerifierModificationNombreDOccurences(FBase.get(), X.Salle, X.Nombre), X.Attendu) << X.Cas;
}

// Two ordinary courses share place 3 all year in a group of 3; one of them is cancelled in week
// 10, when a replacement course takes its place; in week 12 a permanence course comes on top.
TEST_F(ServicesSalles, LePicCompteLesRemplacementsMaisPasLesSemainesAnnulees) {
  const Cardinal G = Salle(u"G", 3), M = Salle(u"M");
  Membre(G, M, 1);
  const Cardinal C1 = CoursDansSalle(G, 3, DomaineAnneeComplete);
  CoursDansSalle(M, 3, DomaineAnneeComplete);  // through the member
  TypeAnnulationCours A{};
  A.NumeroCours = C1;
  A.GenreCauseAnnulation = cacManuelle;
  A.DomaineAnnulation = Semaines(10, 10);
  FBase->Table<TXiAnnulationCours>()->Creer(A);
  CoursDansSalle(G, 3, Semaines(10, 10), EnseignementRemplacement);
  EXPECT_EQ(OccupationMaximaleSalle(FBase.get(), G, DomaineAnneeComplete), 2);
  // Lowering to 2 is allowed while the peak is 2: the replacement fills the cancelled week only.
  Salles()->ModifierNombreDOccurences(G, 2);
  EXPECT_EQ(Occurences(G), 2);
  Salles()->ModifierNombreDOccurences(G, 3);
  CoursDansSalle(M, 3, Semaines(12, 12), EnseignementPermanence);
  EXPECT_EQ(OccupationMaximaleSalle(FBase.get(), G, DomaineAnneeComplete), 3);
  EXPECT_THROW(Salles()->ModifierNombreDOccurences(G, 2), EResultat);
  EXPECT_EQ(Occurences(G), 3);
  // A course past the grid's last place (100 places a week) is left out.
  CoursDansSalle(G, 100, DomaineAnneeComplete);
  EXPECT_EQ(OccupationMaximaleSalle(FBase.get(), G, DomaineAnneeComplete), 3);
}

// A group made single loses its priorities as a group; a single room made a group gets them set
// up; a refused change leaves the room and the priorities alone.
TEST_F(ServicesSalles, LesPrioritesSuiventLeGroupe) {
  const Cardinal G = Salle(u"G", 2), S = Salle(u"S");
  TypePrioriteRessourceGroupeDeSalles P{};
  P.NumeroGroupeDeSalles = G;
  P.NumeroRessource = FProfs[0];
  P.GenreRessource = Professeur;
  P.PrioriteRessource = 1;
  const Cardinal Priorite = FBase->Table<TXiPrioriteRessourceGroupeDeSalles>()->Creer(P);
  Salles()->ModifierNombreDOccurences(G, 1);
  EXPECT_EQ(FPriorites->FSupprimees, TCardinalDynArray{Priorite});
  Salles()->ModifierNombreDOccurences(S, 4);
  EXPECT_EQ(FPriorites->FMisesAJour, TCardinalDynArray{S});
  EXPECT_THROW(Salles()->ModifierNombreDOccurences(S, 0), EResultat);
  EXPECT_EQ(Occurences(S), 4);
  // The array form gathers one error per refused room.
  const TRef<IResultat> R = Salles()->ModifierNombreDOccurencesTableau({G, S}, 101, OOT_ContinuerSiErreur);
  ASSERT_TRUE(R);
  EXPECT_TRUE(R->EstErreur());
  EXPECT_EQ(FPriorites->FMisesAJour, TCardinalDynArray{S});
}

// G (capacity 10) holds the group SG (capacity 20), which holds M (capacity 30): a group offers
// no more seats than any room below it. The cases run in order, each on what the last left.
TEST_F(ServicesSalles, UneCapaciteResteEntreCellesDuGroupeEtDesSalles) {
  const Cardinal G = Salle(u"G", 4, 10), SG = Salle(u"SG", 2, 20), M = Salle(u"M", 1, 30);
  Membre(G, SG, 1);
  Membre(SG, M, 1);
  const struct {
    const char* Cas;
    Cardinal Salle, Capacite;
    bool Acceptee;
  } Cas[] = {
      {"0 always", SG, 0, true},
      {"below G two levels up", M, 9, false},
      {"below G", SG, 9, false},
      {"above M", SG, 31, false},
      {"between", SG, 25, true},
      {"above SG", G, 26, false},
      {"at SG's", G, 25, true},
  };
  for (const auto& X : Cas) {
    const Cardinal Avant = Table().Lire(X.Salle).Capacite;
    if (X.Acceptee) {
      Salles()->ModifierCapacite(X.Salle, X.Capacite);
      EXPECT_EQ(Table().Lire(X.Salle).Capacite, X.Capacite) << X.Cas;
    } else {
      EXPECT_THROW(Salles()->ModifierCapacite(X.Salle, X.Capacite), EResultat) << X.Cas;
      EXPECT_EQ(Table().Lire(X.Salle).Capacite, Avant) << X.Cas;
    }
  }
}

// A group three levels deep moves all its rooms; the built-in room refuses changes.
TEST_F(ServicesSalles, UnGroupeDemenageAvecToutCeQuIlContient) {
  const Cardinal G = Salle(u"G", 8), SG = Salle(u"SG", 4), SSG = Salle(u"SSG", 2), M = Salle(u"M"), Seule = Salle(u"X");
  Membre(G, SG, 1);
  Membre(SG, SSG, 1);
  Membre(SSG, M, 1);
  Salles()->ModifierSite(G, FAnnexe);
  for (const Cardinal R : {G, SG, SSG, M}) EXPECT_EQ(Table().Lire(R).NumeroSite, FAnnexe) << R;
  EXPECT_NE(Table().Lire(Seule).NumeroSite, FAnnexe);
  EXPECT_THROW(Salles()->ModifierSite(Seule, 999), EExceptionArticleInexistant);
  EXPECT_THROW(Salles()->ModifierNom(Table().NumeroSalleParDefaut(), u"Y"), Exception);
}

// Deleting SG, member of G beside A: SG's members hang on G behind A's priority, SG's own
// availabilities go, and each room leaving a group takes a copy of that group's availabilities.
TEST_F(ServicesSalles, SupprimerUnGroupeRaccrocheSesMembresAuGroupeDuDessus) {
  const Cardinal G = Salle(u"G", 8), A = Salle(u"A"), SG = Salle(u"SG", 2), M1 = Salle(u"M1"), M2 = Salle(u"M2");
  Membre(G, A, 5);
  Membre(G, SG, 1);
  Membre(SG, M1, 2);
  Membre(SG, M2, 1);
  TypeDisponibilite D{};
  D.GenreArticle = GA_Salle;
  D.NumeroArticle = SG;
  const Cardinal Dispo = FBase->Table<TXiDisponibilite>()->CreerArticleSansControle(D);
  FDispos->FSupprimees.clear();
  Salles()->Supprimer(SG);
  EXPECT_FALSE(Table().ArticleExiste(SG));
  EXPECT_EQ(Relations().GroupeDeSalle(M1), G);
  EXPECT_EQ(Relations().GroupeDeSalle(M2), G);
  // Behind A's 5, in the order of SG's memberships (by member).
  EXPECT_EQ(Relations().Lire(Relations().NumerosRelationsDeSalle(M1).front()).PrioriteSalle, 6u);
  EXPECT_EQ(Relations().Lire(Relations().NumerosRelationsDeSalle(M2).front()).PrioriteSalle, 7u);
  EXPECT_EQ(FDispos->FSupprimees, TCardinalDynArray{Dispo});
  // The members leaving SG, then SG leaving G, each took a copy of its group's availabilities.
  using C = std::tuple<TypeGenreArticleDispo, Cardinal, Cardinal>;
  EXPECT_EQ(FDispos->FCopies, (std::vector<C>{{GA_Salle, SG, M1}, {GA_Salle, SG, M2}, {GA_Salle, G, SG}}));

  // A group in no group leaves its members without group.
  const Cardinal H = Salle(u"H", 2), N = Salle(u"N");
  Membre(H, N, 1);
  Salles()->Supprimer(H);
  EXPECT_EQ(Relations().GroupeDeSalle(N), 0u);
}

// A room a course uses: its cascade runs, then the table refuses it and everything comes back.
TEST_F(ServicesSalles, UneSalleDUnCoursNEstPasSupprimee) {
  const Cardinal G = Salle(u"G", 2), R = Salle(u"R");
  const Cardinal Relation = Membre(G, R, 1);
  CoursDansSalle(R, 0, DomaineAnneeComplete);
  EXPECT_THROW(Salles()->Supprimer(R), Exception);
  EXPECT_TRUE(Table().ArticleExiste(R));
  EXPECT_TRUE(Relations().ArticleExiste(Relation));
  EXPECT_THROW(Salles()->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Salles()->Supprimer(Table().NumeroSalleParDefaut()), Exception);
  // Every room but the built-in one and the room in use.
  Salle(u"Libre");
  Salles()->SupprimerToutes(OOT_ContinuerSiErreur);
  EXPECT_TRUE(Table().ArticleExiste(Table().NumeroSalleParDefaut()));
  EXPECT_TRUE(Table().ArticleExiste(R));
  EXPECT_EQ(Table().ChercherParNom(u"Libre"), 0u);
}

// The room's timetable violations go with it; another room's, and a class's of the same number,
// stay.
TEST_F(ServicesSalles, UneSalleSupprimeeEmporteSesViolations) {
  const Cardinal R = Salle(u"R"), Autre = Salle(u"Autre");
  TXiViolation& Violations = *FBase->Table<TXiViolation>();
  Cardinal Ident = 0;
  const auto Violation = [&](TypeGenreRessource AGenre, Cardinal ARessource) {
    TypeViolation V{};
    V.Ident = ++Ident;
    V.FIdentite.FGenreRessource = AGenre;
    V.FIdentite.FNumeroRessource = ARessource;
    V.FIdentite.FDiagnostic = DiagProblemeSurSalle;
    return Violations.CreerArticleSansControle(V);
  };
  const Cardinal DeR = Violation(TypeGenreRessource::Salle, R);
  const Cardinal DeLAutre = Violation(TypeGenreRessource::Salle, Autre);
  const Cardinal DUneClasse = Violation(TypeGenreRessource::Classe, R);
  Salles()->Supprimer(R);
  EXPECT_FALSE(Table().ArticleExiste(R));
  EXPECT_FALSE(Violations.ArticleExiste(DeR));
  EXPECT_TRUE(Violations.ArticleExiste(DeLAutre));
  EXPECT_TRUE(Violations.ArticleExiste(DUneClasse));
}

// Priorities 5, 1 and 2 become 1, 2 and 3 in the array's order; a new member drops its own
// availabilities; the built-in room is in no membership.
TEST_F(ServicesSalles, LesPrioritesSontRenumeroteesDansLOrdreDuTableau) {
  const Cardinal G = Salle(u"G", 4), A = Salle(u"A"), B = Salle(u"B"), C = Salle(u"C");
  TypeDisponibilite D{};
  D.GenreArticle = GA_Salle;
  D.NumeroArticle = C;
  const Cardinal Dispo = FBase->Table<TXiDisponibilite>()->CreerArticleSansControle(D);
  const Cardinal RA = Membre(G, A, 5), RB = Membre(G, B, 1), RC = Membre(G, C, 2);
  EXPECT_EQ(FDispos->FSupprimees, TCardinalDynArray{Dispo});
  Membres()->MiseAJourPrioriteTableau({RA, RB, RC}, OOT_AnnulerSiErreur);
  EXPECT_EQ(Relations().Lire(RA).PrioriteSalle, 1u);
  EXPECT_EQ(Relations().Lire(RB).PrioriteSalle, 2u);
  EXPECT_EQ(Relations().Lire(RC).PrioriteSalle, 3u);
  // A failing element takes no number: the next takes it.
  Membres()->MiseAJourPrioriteTableau({RC, 999, RA}, OOT_ContinuerSiErreur);
  EXPECT_EQ(Relations().Lire(RC).PrioriteSalle, 1u);
  EXPECT_EQ(Relations().Lire(RA).PrioriteSalle, 2u);
  Cardinal N = 0;
  EXPECT_THROW(Membres()->Creer(G, Table().NumeroSalleParDefaut(), 4, N), Exception);
  EXPECT_THROW(Membres()->Creer(G, A, 4, N), Exception);  // the pair once
}

TEST_F(ServicesSalles, UneSalleGEPSupprimeeQuitteLesSallesQuiEnViennent) {
  Cardinal GEP = 0;
  GetServiceSalleGEP(Liste())->Creer(u"B12", GEP);
  GetServiceSalleGEP(Liste())->ModifierTraite(GEP, true);
  EXPECT_TRUE(FBase->Table<TXiSalleGEP>()->Lire(GEP).Traite);
  const Cardinal R = Salle(u"B12");
  Salles()->ModifierSalleGEP(R, GEP);
  EXPECT_THROW(Salles()->ModifierSalleGEP(R, 999), EExceptionArticleInexistant);
  GetServiceSalleGEP(Liste())->Supprimer(GEP);
  EXPECT_FALSE(FBase->Table<TXiSalleGEP>()->ArticleExiste(GEP));
  EXPECT_EQ(Table().Lire(R).NumeroSalleGEP, 0u);
  EXPECT_THROW(GetServiceSalleGEP(Liste())->Supprimer(0), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace test
}  // namespace qv
