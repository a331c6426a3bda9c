// The graded-service queries over a small school: a class 6A with a subject service and its two
// sub-services, a LATIN group taught in 6A and in 6B, a service of a group taught in no class;
// the activity of a service in a period, the closing of its marks and appraisals, the lock state
// of a test, a student's service for a test, the bonus points, the periods of the other rhythm,
// the services' levels and meta-subject links, and whether a student follows a service.
#include "../timetable/AideRelationsCours.h"
#include "AidePeriodesNotation.h"

#include "core/base/Exception.h"
#include "school/tables/assessment/Requetes_Devoir.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "tests/support/school/tables/assessment/ServicesEssai.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

using L = TCardinalDynArray;

class ServiceNotation : public TAideRelationsCours {
 protected:
  ServiceNotation() {
    FPredefinies = EnregistrerPeriodesPredefinies(FPeriodes);
    T1 = FPredefinies[pnTrimestre1];
    T2 = FPredefinies[pnTrimestre2];
    F6A = UneClasse(21, u"6A");
    F6B = UneClasse(22, u"6B");
    FLatinGroupe = Article(FGroupes, 31, [](TypeGroupe& G) { G.NomVELTRAC = G.NomKRT = u"LATIN"; });
    const Cardinal Seul = Article(FGroupes, 32, [](TypeGroupe& G) { G.NomVELTRAC = G.NomKRT = u"SEUL"; });
    FProfesseur = UnProfesseur(11, u"DUPONT");
    FMaths6A = Racine(Service(GS_Matiere, FMaths, F6A, 0, 0));
    FSousA = Service(GS_SousMatiere, SousMatiere(u"Algèbre"), F6A, 0, FMaths6A);
    FSousB = Service(GS_SousMatiere, SousMatiere(u"Géométrie"), F6A, 0, FMaths6A);
    FLatin = Racine(Service(GS_Matiere, FFrancais, 0, FLatinGroupe, 0));
    FLatin6A = Service(GS_Matiere, FFrancais, F6A, FLatinGroupe, FLatin);
    FLatin6B = Service(GS_Matiere, FFrancais, F6B, FLatinGroupe, FLatin);
    FSansClasse = Racine(Service(GS_Matiere, FFrancais, 0, Seul, 0));
  }
  Cardinal Service(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal APere,
                   Cardinal ARattachement = 0) {
    return test::CreerServiceEssai(FServices, AGenre, AMatiere, AClasse, AGroupe, FProfesseur, APere, false,
                                   ARattachement);
  }
  Cardinal SousMatiere(const char16_t* ALibelle) {
    TypeSousMatiere M{};
    M.NumeroMatiereMere = FMaths;
    M.Libelle = ALibelle;
    return FBase->Table<TXiSousMatiere>()->Creer(M);
  }
  Cardinal Racine(Cardinal AService) { return test::RendreServiceRacine(FServices, AService); }
  // The (period, service) relation, active or not.
  Cardinal Actif(Cardinal APeriode, Cardinal AService, bool AActif = true, bool AAvecBonus = false) {
    TXiRelationPeriodeNotationService& T = *FBase->Table<TXiRelationPeriodeNotationService>();
    return Article(T, 500 + T.NombreArticles(), [&](TypeRelationPeriodeNotationService& R) {
      R.NumeroPeriodeNotation = APeriode;
      R.NumeroService = AService;
      R.PeriodeActive = AActif;
      R.AvecBonus = AAvecBonus;
    });
  }
  void Cloture(Cardinal APeriode, Cardinal AClasse, bool ANotes, bool AApp) {
    TXiRelationPeriodeNotationClasse& T = *FBase->Table<TXiRelationPeriodeNotationClasse>();
    Article(T, 600 + T.NombreArticles(), [&](TypeRelationPeriodeNotationClasse& R) {
      R.NumeroPeriodeNotation = APeriode;
      R.NumeroClasse = AClasse;
      R.NoteCloturee = ANotes;
      R.AppCloturee = AApp;
    });
  }
  // A test with its own identifier, linked to no service.
  Cardinal NouveauDevoir(Cardinal AService, TDateTime ADate, bool AVerrouille) {
    TypeDevoir L;
    FDevoirs.InitialiserContenu(L);
    L.Ident = 700 + FDevoirs.NombreArticles();
    L.NumeroService = AService;
    L.DateDevoir = ADate;
    L.Verrouille = AVerrouille;
    return FDevoirs.CreerArticleSansControle(L);
  }
  // A test of a service in its periods.
  Cardinal Devoir(Cardinal AService, TDateTime ADate, bool AVerrouille, Cardinal APrincipale,
                  Cardinal ASecondaire = 0) {
    const Cardinal D = NouveauDevoir(AService, ADate, AVerrouille);
    TXiRelationDevoirService& T = *FBase->Table<TXiRelationDevoirService>();
    Article(T, 800 + T.NombreArticles(), [&](TypeRelationDevoirService& R) {
      R.NumeroDevoir = D;
      R.NumeroService = AService;
      R.NumeroPeriodeNotationPrincipale = APrincipale;
      R.NumeroPeriodeNotationSecondaire = ASecondaire;
    });
    return D;
  }
  void Membre(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, TDateTime ADebut, TDateTime AFin) {
    TXiRelationRessourceEleve& T = *FBase->Table<TXiRelationRessourceEleve>();
    Article(T, 900 + T.NombreArticles(), [&](TypeRelationRessourceEleve& R) {
      R.GenreRessource = AGenre;
      R.NumeroRessource = ARessource;
      R.NumeroEleve = AEleve;
      R.DateDebut = ADebut;
      R.DateFin = AFin;
    });
  }
  static TypePeriodeNotationCalcul Calcul(TypeChoixNotation AChoix, Cardinal APeriode) {
    TypePeriodeNotationCalcul P;
    P.ChoixNotation = AChoix;
    P.NumeroPeriodeNotation = APeriode;
    return P;
  }

  TXiPeriodeNotation& FPeriodes = *FBase->Table<TXiPeriodeNotation>();
  TXiService& FServices = *FBase->Table<TXiService>();
  TXiDevoir& FDevoirs = *FBase->Table<TXiDevoir>();
  const TRequetesServiceNotation& FRequetes = *FBase->Requetes<TRequetesServiceNotation>();
  std::array<Cardinal, 6> FPredefinies{};
  Cardinal FLatinGroupe = 0, FProfesseur = 0, T1 = 0, T2 = 0, F6A = 0, F6B = 0, FMaths6A = 0, FSousA = 0, FSousB = 0, FLatin = 0, FLatin6A = 0,
           FLatin6B = 0, FSansClasse = 0;
};

// Period 0 is always active; a missing relation is inactive for the period but active for a
// computation over it; a group's part taught in a class follows its group's service.
TEST_F(ServiceNotation, ActiviteDUnServiceDansUnePeriode) {
  Actif(T1, FMaths6A, false);
  Actif(T1, FLatin);
  struct {
    Cardinal Periode, Service;
    bool DansLaPeriode, PourLeCalcul;
  } const Cas[] = {
      {0, FMaths6A, true, true},         {T2, FMaths6A, false, true}, {T1, FMaths6A, false, false},
      {T1, FLatin6A, true, true},        {T2, FLatin6B, false, true}, {T1, 9999, false, true},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(testing::Message() << "période " << C.Periode << ", service " << C.Service);
    EXPECT_EQ(FRequetes.EstServiceActifDansLaPeriode(C.Periode, C.Service), C.DansLaPeriode);
    EXPECT_EQ(FRequetes.EstServiceActifPourLaPeriodeCalcul(C.Service, Calcul(ParPeriode, C.Periode)), C.PourLeCalcul);
  }
  // Every test and a span of dates take every service; the whole year asks the built-in periods.
  EXPECT_TRUE(FRequetes.EstServiceActifPourLaPeriodeCalcul(FMaths6A, Calcul(TousLesDevoirs, T1)));
  EXPECT_TRUE(FRequetes.EstServiceActifPourLaPeriodeCalcul(FMaths6A, Calcul(EntreDates, T1)));
  EXPECT_FALSE(FRequetes.EstServiceActifPourLaPeriodeCalcul(FMaths6A, Calcul(AnneeComplete, 0)));
  EXPECT_TRUE(FRequetes.EstServiceActifPourLaPeriodeCalcul(FLatin6A, Calcul(AnneeComplete, 0)));
}

// Each sub-service is asked for its own activity: one active, one inactive gives the active one.
TEST_F(ServiceNotation, SousServicesActifs) {
  Actif(T1, FSousA);
  Actif(T1, FSousB, false);
  EXPECT_EQ(FRequetes.GetListeSousServicesActifs(FMaths6A, Calcul(ParPeriode, T1)), L{FSousA});
  EXPECT_EQ(FRequetes.GetNombreSousServicesActifs(FMaths6A, Calcul(ParPeriode, T1)), 1);
  EXPECT_EQ(FRequetes.GetListeSousServicesActifs(FMaths6A, Calcul(TousLesDevoirs, T1)), (L{FSousA, FSousB}));
  EXPECT_TRUE(FRequetes.GetListeSousServicesActifs(FSousA, Calcul(ParPeriode, T1)).empty());
  EXPECT_TRUE(FRequetes.GetListeSousServicesActifs(9999, Calcul(ParPeriode, T1)).empty());
}

// Marks closed in 6A for T1, appraisals only in 6B for T1: a class service follows its class
// when active (the sub-service, without a relation for T1, is not); a group's service without class is closed by one of its class-level services; a
// group's service with none never is.
TEST_F(ServiceNotation, ClotureDesNotesEtDesAppreciations) {
  for (const Cardinal S : {FMaths6A, FLatin, FSansClasse}) Actif(T1, S);
  Actif(T2, FMaths6A);
  Cloture(T1, F6A, true, false);
  Cloture(T1, F6B, false, true);
  Cloture(T2, F6A, false, false);
  struct {
    Cardinal Periode, Service;
    bool Notes, App;
  } const Cas[] = {
      {T1, FMaths6A, true, false},  {T2, FMaths6A, false, false},    {T1, FLatin6A, true, false},
      {T1, FLatin6B, false, true},  {T1, FLatin, true, true},        {T1, FSansClasse, false, false},
      {T1, FSousA, false, false},   {T1, 9999, false, false},        {0, FMaths6A, false, false},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(testing::Message() << "période " << C.Periode << ", service " << C.Service);
    EXPECT_EQ(FRequetes.EstNoteClotureePourService(C.Periode, C.Service), C.Notes);
    EXPECT_EQ(FRequetes.EstAppClotureePourService(C.Periode, C.Service), C.App);
    EXPECT_EQ(FRequetes.EstClotureePourService(C.Periode, C.Service), C.Notes || C.App);
  }
}

// Bit 0 the test is locked, bit 1 one of its periods (the first or the second) is closed.
TEST_F(ServiceNotation, EtatDeVerrouillageDUnDevoir) {
  Actif(T1, FMaths6A);
  Actif(T2, FMaths6A);
  Cloture(T2, F6A, true, false);
  struct {
    bool Verrouille;
    Cardinal Principale, Secondaire;
    Byte Etat;
  } const Cas[] = {{false, T1, 0, 0}, {true, T1, 0, 1}, {false, T1, T2, 2}, {true, T2, 0, 3}};
  for (const auto& C : Cas) {
    const Cardinal D = Devoir(FMaths6A, 46000, C.Verrouille, C.Principale, C.Secondaire);
    EXPECT_EQ(FRequetes.GetEtatVerrouillageDevoir(D), C.Etat) << "devoir " << D;
    EXPECT_EQ(FRequetes.EstDevoirModifiable(D), C.Etat == 0) << "devoir " << D;
  }
  EXPECT_EQ(FRequetes.GetEtatVerrouillageDevoir(9999), 0);
  EXPECT_FALSE(FRequetes.EstRelationDevoirServiceCloturee(9999));
}

// A service's tests without the closed periods: the one routine answers for the walk too.
TEST_F(ServiceNotation, LeParcoursDesDevoirsLaisseLesPeriodesCloturees) {
  Actif(T1, FMaths6A);
  Actif(T2, FMaths6A, false);
  Cloture(T1, F6A, true, false);
  Cloture(T2, F6A, true, false);
  const Cardinal Clos = Devoir(FMaths6A, 46000, false, T1), Inactif = Devoir(FMaths6A, 46001, false, T2);
  const TRequetesDevoir& Devoirs = *FBase->Requetes<TRequetesDevoir>();
  EXPECT_EQ(Devoirs.GetListeDevoirsDeService(FMaths6A, {}), (L{Clos, Inactif}));
  EXPECT_EQ(Devoirs.GetListeDevoirsDeService(FMaths6A, {SansPeriodesCloturees}), L{Inactif});
}

// The student's service for a test is that of his only class on the test's date.
TEST_F(ServiceNotation, ServiceDeLElevePourUnDevoir) {
  TXiEleve_Base& Eleves = *test::TableEleves(*FBase);
  const Cardinal E1 = Article(Eleves, 41, [](TypeEleve& E) { E.Nom = u"UN"; });
  const Cardinal E2 = Article(Eleves, 42, [](TypeEleve& E) { E.Nom = u"DEUX"; });
  Membre(E1, qv::Classe, F6B, 45900, 46100);
  Membre(E2, qv::Classe, F6A, 45900, 46100);
  Membre(E2, qv::Classe, F6B, 45990, 46010);
  const Cardinal D = NouveauDevoir(FLatin, 46000, false);
  TXiRelationDevoirService& T = *FBase->Table<TXiRelationDevoirService>();
  for (const Cardinal S : {FLatin6A, FLatin6B})
    Article(T, 800 + S, [&](TypeRelationDevoirService& R) {
      R.NumeroDevoir = D;
      R.NumeroService = S;
    });
  struct {
    Cardinal Eleve, Devoir, Service;
  } const Cas[] = {{E1, D, FLatin6B}, {E2, D, 0}, {E1, 9999, 0}, {0, D, 0}};
  for (const auto& C : Cas)
    EXPECT_EQ(FRequetes.GetNumeroServiceDeLElevePourLeDevoir(C.Eleve, C.Devoir), C.Service) << "élève " << C.Eleve;
}

// Bonus points only for a subject service not attached to another, in a period, through a
// relation taking bonuses unless that check is skipped.
TEST_F(ServiceNotation, BonusDUnEleve) {
  const Cardinal E = Article(*test::TableEleves(*FBase), 41);
  const Cardinal Rattache = Service(GS_Matiere, FFrancais, F6A, 0, 0, FMaths6A);
  TXiRelationEleveService& T = *FBase->Table<TXiRelationEleveService>();
  const auto Bonus = [&](Cardinal ARelation, Word APoints) {
    Article(T, 950 + T.NombreArticles(), [&](TypeRelationEleveService& R) {
      R.NumeroEleve = E;
      R.NumeroRelationPeriodeNotationService = ARelation;
      R.Bonus = APoints;
    });
  };
  Bonus(Actif(T1, FMaths6A, true, true), 0x0150);
  Bonus(Actif(T2, FMaths6A, true, false), 0x0200);
  Bonus(Actif(T1, FSousA, true, true), 0x0300);
  Bonus(Actif(T1, Rattache, true, true), 0x0400);
  struct {
    Cardinal Service, Periode;
    bool Ignorer;
    Word Points;
  } const Cas[] = {{FMaths6A, T1, false, 0x0150}, {FMaths6A, T2, false, 0}, {FMaths6A, T2, true, 0x0200},
                   {FMaths6A, 0, true, 0},        {FSousA, T1, true, 0},    {Rattache, T1, true, 0},
                   {9999, T1, true, 0}};
  for (const auto& C : Cas)
    EXPECT_EQ(FRequetes.GetBonusEleve(E, C.Service, C.Periode, C.Ignorer), C.Points)
        << "service " << C.Service << ", période " << C.Periode;
  EXPECT_EQ(FRequetes.GetBonusEleve(E + 1, FMaths6A, T1, false), 0);
}

// A student in 6A then 6B, in the LATIN group across the change: whether he follows a class
// service, a group's part in a class (in that class while in the group), a group's service
// without class (through its class-level parts), over a span of dates.
TEST_F(ServiceNotation, EleveConcerneParUnService) {
  const Cardinal E = Article(*test::TableEleves(*FBase), 41);
  Membre(E, qv::Classe, F6A, 100, 200);
  Membre(E, qv::Classe, F6B, 201, 300);
  Membre(E, Groupe, FLatinGroupe, 150, 250);
  struct {
    Cardinal Service, Classe;
    TDateTime Debut, Fin;
    bool Concerne;
  } const Cas[] = {
      {FMaths6A, 0, 100, 120, true},   {FMaths6A, 0, 201, 300, false}, {FMaths6A, F6B, 201, 300, true},
      {FLatin6A, 0, 100, 140, false},  {FLatin6A, 0, 100, 300, true},  {FLatin6A, 0, 210, 300, false},
      {FLatin6B, 0, 210, 300, true},   {FLatin, 0, 210, 300, true},    {FLatin, 0, 100, 140, false},
      {FSansClasse, 0, 100, 300, false}, {9999, 0, 100, 300, false},
  };
  for (const auto& C : Cas)
    EXPECT_EQ(FRequetes.EstEleveConcerneParLeService(E, C.Service, C.Classe, C.Debut, C.Fin), C.Concerne)
        << "service " << C.Service << " classe " << C.Classe << " du " << C.Debut << " au " << C.Fin;
}

// 6A at level 6E, 6B at 5E, LATIN spread over both: the services' levels, the services of a
// meta-subject at a level (of a teacher), the levels of a subject and a meta-subject, the
// services' meta-subject links.
TEST_F(ServiceNotation, NiveauxEtMetaMatieres) {
  const Cardinal N6 = Article(*FBase->Table<TXiNiveau>(), 61, [](TypeNiveau& N) { N.Libelle = u"6E"; });
  const Cardinal N5 = Article(*FBase->Table<TXiNiveau>(), 62, [](TypeNiveau& N) { N.Libelle = u"5E"; });
  const auto Niveau = [&](Cardinal AClasse, Cardinal ANiveau) {
    TypeClasse C = FClasses.Lire(AClasse);
    C.NumeroNiveau = ANiveau;
    FClasses.ModifierArticleSansControle(AClasse, C);
  };
  Niveau(F6A, N6);
  Niveau(F6B, N5);
  TXiMetaMatiere& Metas = *FBase->Table<TXiMetaMatiere>();
  const Cardinal MSciences = Article(Metas, 71, [](TypeMetaMatiere& M) { M.Libelle = u"SC"; });
  const Cardinal MLettres = Article(Metas, 72, [](TypeMetaMatiere& M) { M.Libelle = u"LE"; });
  const auto Meta = [&](Cardinal AMatiere, Cardinal AMeta) {
    TypeMatiere M = FMatieres.Lire(AMatiere);
    M.NumeroMetaMatiere = AMeta;
    FMatieres.ModifierArticleSansControle(AMatiere, M);
  };
  Meta(FMaths, MSciences);
  Meta(FFrancais, MLettres);
  // The group's classes over the year come from its students.
  const Cardinal E1 = Article(*test::TableEleves(*FBase), 41, [](TypeEleve& E) { E.Nom = u"UN"; });
  const Cardinal E2 = Article(*test::TableEleves(*FBase), 42, [](TypeEleve& E) { E.Nom = u"DEUX"; });
  const TDateTime Debut = FBase->Parametres<TParametresAnnee>()->GetPremiereDate(),
                  Fin = FBase->Parametres<TParametresAnnee>()->GetDerniereDate();
  Membre(E1, qv::Classe, F6A, Debut, Fin);
  Membre(E2, qv::Classe, F6B, Debut, Fin);
  Membre(E1, Groupe, FLatinGroupe, Debut, Fin);
  Membre(E2, Groupe, FLatinGroupe, Debut, Fin);
  const auto Trie = [](L AValeurs) {
    std::sort(AValeurs.begin(), AValeurs.end());
    return AValeurs;
  };
  struct {
    Cardinal Service, Niveau;
    L Niveaux;
  } const Cas[] = {{FMaths6A, N6, {N6}},        {FLatin6B, N5, {N5}}, {FLatin, 0, {N6, N5}},
                   {FSansClasse, 0, {}},         {9999, 0, {}}};
  for (const auto& C : Cas) {
    EXPECT_EQ(FRequetes.GetNumeroNiveauDeService(C.Service), C.Niveau) << "service " << C.Service;
    EXPECT_EQ(FRequetes.GetEnsembleNiveauxDeService(C.Service).GetTableau(), Trie(C.Niveaux)) << "service " << C.Service;
  }
  EXPECT_EQ(FRequetes.GetListeServicesDeMetaMatiereEtNiveau(N6, MLettres), L{FLatin6A});
  EXPECT_EQ(FRequetes.GetListeServicesDeMetaMatiereEtNiveau(N5, MSciences), L{});
  EXPECT_EQ(FRequetes.GetListeServicesDeProfesseurPourMetaMatiere(FProfesseur, MSciences, N6), L{FMaths6A});
  EXPECT_EQ(FRequetes.GetListeServicesDeProfesseurPourMetaMatiere(FProfesseur + 1, MSciences, N6), L{});
  EXPECT_EQ(FRequetes.GetEnsembleNiveauxDeMatiere(FFrancais).GetTableau(), Trie({N6, N5}));
  EXPECT_EQ(FRequetes.GetEnsembleNiveauxDeMatiere(FMaths).GetTableau(), L{N6});
  EXPECT_EQ(FRequetes.GetEnsembleNiveauxDeMetaMatiere(MLettres).GetTableau(), Trie({N6, N5}));
  // The links of a service's meta-subject at its level, with its teacher.
  TXiRelationNiveauMetaMatiere& Niveaux = *FBase->Table<TXiRelationNiveauMetaMatiere>();
  const Cardinal LienNiveau = Article(Niveaux, 81, [&](TypeRelationNiveauMetaMatiere& R) {
    R.NumeroNiveau = N6;
    R.NumeroMetaMatiere = MSciences;
  });
  TXiRelationProfMetaMatiere& Profs = *FBase->Table<TXiRelationProfMetaMatiere>();
  const Cardinal LienProf = Article(Profs, 82, [&](TypeRelationProfMetaMatiere& R) {
    R.NumeroNiveau = N6;
    R.NumeroMetaMatiere = MSciences;
    R.NumeroProfesseur = FProfesseur;
  });
  EXPECT_EQ(FRequetes.GetNumeroRelationNiveauMetaMatiereDeService(FMaths6A), LienNiveau);
  EXPECT_EQ(FRequetes.GetNumeroRelationProfMetaMatiereDeService(FMaths6A), LienProf);
  EXPECT_EQ(FRequetes.GetNumeroRelationNiveauMetaMatiereDeService(FLatin6A), 0u);
  EXPECT_EQ(FRequetes.GetNumeroRelationProfMetaMatiereDeService(9999), 0u);
  Cardinal S = 0;
  EXPECT_EQ(FRequetes.GetRelationProfMetaMatiereDeDevoir(Devoir(FMaths6A, 46000, false, T1), S), LienProf);
  EXPECT_EQ(S, FMaths6A);
}

// The year's rounding, two services active together, the relations left open, a period free for
// a class, the teachers of the sub-services.
TEST_F(ServiceNotation, PetitesQuestionsDUnService) {
  const Cardinal R0 = Article(*FBase->Table<TXiRelationPeriodeNotationService>(), 499, [&](TypeRelationPeriodeNotationService& R) {
    R.NumeroService = FMaths6A;
    R.Arrondi = PointSuperieur;
  });
  EXPECT_EQ(FRequetes.GetArrondiAnnuelDeService(FMaths6A), PointSuperieur);
  EXPECT_EQ(FRequetes.GetArrondiAnnuelDeService(FLatin6A), PasDArrondi);

  const Cardinal R1 = Actif(T1, FMaths6A), R2 = Actif(T2, FMaths6A);
  // A group's part in a class answers through its group's relations.
  Actif(T1, FLatin);
  Actif(T2, FLatin, false);
  struct {
    Cardinal Periode;
    bool ToujoursVrai, Resultat, Actifs;
  } const Cas[] = {{T1, false, true, true}, {T2, false, false, false}, {T2, true, true, false}};
  for (const auto& C : Cas) {
    bool Actifs = false;
    EXPECT_EQ(FRequetes.SontServicesActifsDansLaPeriode(C.Periode, FMaths6A, FLatin6A, C.ToujoursVrai, Actifs),
              C.Resultat)
        << C.Periode << " " << C.ToujoursVrai;
    EXPECT_EQ(Actifs, C.Actifs) << C.Periode << " " << C.ToujoursVrai;
  }
  EXPECT_EQ(FRequetes.GetListeRelationsNonClotureesDeService(FMaths6A), (L{R0, R1, R2}));
  Cloture(T1, F6A, true, false);
  EXPECT_EQ(FRequetes.GetListeRelationsNonClotureesDeService(FMaths6A), (L{R0, R2}));

  // A user's period is free for a class until the class's level is linked with it.
  const Cardinal N6 = Article(*FBase->Table<TXiNiveau>(), 61, [](TypeNiveau& N) { N.Libelle = u"6E"; });
  TypeClasse C = FClasses.Lire(F6A);
  C.NumeroNiveau = N6;
  FClasses.ModifierArticleSansControle(F6A, C);
  const Cardinal P = PeriodeUtilisateur(FPeriodes, u"Stage");
  EXPECT_TRUE(FRequetes.EstPeriodeLibrePourClasse(P, F6A));
  Article(*FBase->Table<TXiRelationNiveauPeriodeNotation>(), 91, [&](TypeRelationNiveauPeriodeNotation& R) {
    R.NumeroNiveau = N6;
    R.NumeroPeriodeNotation = P;
  });
  EXPECT_FALSE(FRequetes.EstPeriodeLibrePourClasse(P, F6A));
  EXPECT_TRUE(FRequetes.EstPeriodeLibrePourClasse(P, F6B));
  EXPECT_FALSE(FRequetes.EstPeriodeLibrePourClasse(T1, F6B));

  // The sub-services' teachers: one, the service's own; then a second one.
  bool Different = true, Plusieurs = true;
  TypeEnsembleCardinal Profs;
  FRequetes.GetProfesseursDesSousServices(FMaths6A, Different, Plusieurs, Profs);
  EXPECT_FALSE(Different || Plusieurs);
  EXPECT_EQ(Profs.GetTableau(), L{FProfesseur});
  const Cardinal Autre = UnProfesseur(12, u"DURAND");
  test::CreerServiceEssai(FServices, GS_SousMatiere, SousMatiere(u"Calcul"), F6A, 0, Autre, FMaths6A, false, 0);
  FRequetes.GetProfesseursDesSousServices(FMaths6A, Different, Plusieurs, Profs);
  EXPECT_TRUE(Plusieurs);
  EXPECT_FALSE(Different);
  TypeService S = FServices.Lire(FMaths6A);
  S.NumeroProfesseur = 0;
  FServices.ModifierArticleSansControle(FMaths6A, S);
  FRequetes.GetProfesseursDesSousServices(FMaths6A, Different, Plusieurs, Profs);
  EXPECT_TRUE(Different);
  FRequetes.GetProfesseursDesSousServices(9999, Different, Plusieurs, Profs);
  EXPECT_FALSE(Different || Plusieurs || Profs.Count() > 0);
}

// The official period at a date, then the period of the other rhythm, both ways.
TEST_F(ServiceNotation, PeriodesDeLAutreRythme) {
  TParametresAnnee& A = *FBase->Parametres<TParametresAnnee>();
  A.SetPremiereEtDerniereDate(true, 45471, 45170);
  A.SetDateFinPeriodeNotationOfficielle(PremierTrimestre, 45260);
  A.SetDateFinPeriodeNotationOfficielle(SecondTrimestre, 45360);
  A.SetDateFinPeriodeNotationOfficielle(PremierSemestre, 45320);
  const auto Infos = [&](TypeGenreNotation G, TDateTime D) {
    const TypePeriodeDeNotation P = FRequetes.GetPeriodeDeNotationALaDate(G, D);
    return std::tuple(P.GenreNotation, Integer(P.NotationTrimestrielle), Integer(P.NotationSemestrielle));
  };
  EXPECT_EQ(Infos(Trimestrielle, 45260), std::tuple(Trimestrielle, Integer(Trimestre1), 0));
  EXPECT_EQ(Infos(Trimestrielle, 45261), std::tuple(Trimestrielle, Integer(Trimestre2), 0));
  EXPECT_EQ(Infos(Trimestrielle, 45361), std::tuple(Trimestrielle, Integer(Trimestre3), 0));
  EXPECT_EQ(Infos(Semestrielle, 45321), std::tuple(Semestrielle, 0, Integer(Semestre2)));
  EXPECT_EQ(Infos(Annuelle, 45200), std::tuple(Annuelle, 0, 0));
  EXPECT_EQ(Infos(Trimestrielle, 45471), std::tuple(Aucun, 0, 0));
  EXPECT_EQ(Infos(Trimestrielle, 45169), std::tuple(Aucun, 0, 0));

  const auto& P = FPredefinies;
  struct {
    Cardinal De;
    TypeGenreNotation Vers;
    TDateTime Date;
    Cardinal Attendue;
  } const Cas[] = {
      {P[pnTrimestre1], Semestrielle, 0, P[pnSemestre1]}, {P[pnTrimestre2], Semestrielle, 0, P[pnSemestre1]},
      {P[pnTrimestre3], Semestrielle, 0, P[pnSemestre2]}, {P[pnSemestre1], Trimestrielle, 0, P[pnTrimestre1]},
      {P[pnSemestre2], Trimestrielle, 0, P[pnTrimestre3]},
      // A date answers by itself: the second trimester's date lies in the second semester.
      {P[pnTrimestre2], Semestrielle, 45330, P[pnSemestre2]}, {P[pnSemestre1], Trimestrielle, 45300, P[pnTrimestre2]},
      // A date outside the year falls back on the rank.
      {P[pnTrimestre3], Semestrielle, 46000, P[pnSemestre2]},
  };
  for (const auto& C : Cas) {
    Cardinal N = C.De;
    EXPECT_TRUE(FRequetes.ConvertirPeriodeNotation(N, C.Vers, C.Date));
    EXPECT_EQ(N, C.Attendue) << "de " << C.De << " au " << C.Date;
  }
  Cardinal N = P[pnAnnuelle];
  EXPECT_FALSE(FRequetes.ConvertirPeriodeNotation(N, Trimestrielle, 0));
  EXPECT_EQ(N, P[pnAnnuelle]);
  N = 9999;
  EXPECT_THROW(FRequetes.ConvertirPeriodeNotation(N, Trimestrielle, 0), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace qv
