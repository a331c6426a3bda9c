// The discipline tables: the dossiers' actors, places and subjects, the punishments with their
// natures, executions and postponements, the lateness and their motifs, the sanctions and their
// natures, the dossiers and their elements; the built-in records they protect, the refusals of
// their indexes and references, and their lookups. The grid: twenty places a day, Monday to Friday
// open, week 1 from Monday 31 August 2026 (Monday 7 September is place 140, Saturday 12 place 240).
#include "../timetable/AideCalendrier.h"
#include "../timetable/AideRelationsCours.h"

#include "core/base/DateHeure.h"
#include "school/tables/life/Requetes_Punition.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_ActeurDossier.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_ReportPunition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

// Exercises the discipline tables inside one prepared school base, from creation rules to sorted
// lists and derived answers. The constructor opens the year, then makes two students, a teacher
// and one default subject, punishment nature and sanction nature, which the helper methods fall
// back on. Each helper fills one kind of record through Nouveau and returns its number, so a test
// builds its records in dependency order, then queries or tries to delete them. Refusals show up
// as exceptions, while most lookups on a missing number, such as 999, give a neutral value. The
// clock is the one state set outside the base, and the destructor clears it.
class Discipline : public TAideRelationsCours {
 protected:
  Discipline() {
    PreparerAnnee(*FBase);
    // No day is left marked as free, so a place without a course is explained by the timetable or
    // by a closed day alone.
    for (Cardinal H = 0; H < 2; ++H)
      for (Cardinal J = 0; J < 7; ++J) FBase->Parametres<TParametresGrille>()->SetJourLibre(H, J, false);
    // Students get fixed numbers, 41 and 42, unlike the records made through Nouveau, whose
    // numbers the tables hand out.
    FEleve = Article(FEleves, 41, [](TypeEleve& E) { E.Nom = u"ALICE"; });
    FAutreEleve = Article(FEleves, 42, [](TypeEleve& E) { E.Nom = u"BOB"; });
    FProfesseur = UnProfesseur(2, u"MARTIN");
    FObjet = Objet(u"Insulte");
    FNature = Nature(u"Retenue", GP_Retenues);
    FNatureSanction = NatureSanction(u"Blâme", GS_Blame);
  }
  // Removes the clock function a test may have installed, even if that test stopped early, so its
  // fixed date does not reach the next one.
  ~Discipline() override { DefinirHorloge(nullptr); }

  // The defaults describe an ordinary user subject; a built-in origin may be held by one subject
  // only.
  Cardinal Objet(const char16_t* ALibelle, TypeOrigineCreationObjetDossier AOrigine = OCOD_Utilisateur,
                 bool AObligatoire = false) {
    return Nouveau(FObjets, [&](TypeObjetDossier& O) {
      O.Libelle = ALibelle;
      O.OrigineCreation = AOrigine;
      O.DossierObligatoire = AObligatoire;
    });
  }
  Cardinal Nature(const char16_t* ALibelle, TypeGenrePunition AGenre,
                  TypeOrigineCreationNaturePunition AOrigine = OCNP_Utilisateur) {
    return Nouveau(FNatures, [&](TypeNaturePunition& N) {
      N.Libelle = ALibelle;
      N.GenrePunition = AGenre;
      N.OrigineCreation = AOrigine;
    });
  }
  Cardinal NatureSanction(const char16_t* ALibelle, TypeGenreSanction AGenre,
                          TypeOrigineCreationNatureSanction AOrigine = OCNS_UtilisateurSanction) {
    return Nouveau(FNaturesSanction, [&](TypeNatureSanction& N) {
      N.Libelle = ALibelle;
      N.GenreSanction = AGenre;
      N.OrigineCreation = AOrigine;
    });
  }
  // Always for FEleve and of nature FNature. Subject 0 means none, and APlace matters only to the
  // tests on exclusion from a course.
  Cardinal Punition(Cardinal AObjet = 0, Cardinal APlace = 0) {
    return Nouveau(FPunitions, [&](TypePunition& P) {
      P.NumeroEleve = FEleve;
      P.NumeroNaturePunition = FNature;
      P.NumeroObjetDossier = AObjet;
      P.PlaceExclusion = APlace;
    });
  }
  // AReport 0 means the execution does not come from a postponement; APunition has no such freedom
  // and must name a real punishment.
  Cardinal Programmation(Cardinal APunition, TDateTime ADate, Cardinal AReport = 0) {
    return Nouveau(FProgrammations, [&](TypeProgrammationPunition& P) {
      P.NumeroPunition = APunition;
      P.DateExecution = ADate;
      P.NumeroReportPunition = AReport;
    });
  }
  Cardinal Sanction(Cardinal AEleve, Cardinal ANature, Cardinal AObjet, TDateTime ADate = 0) {
    return Nouveau(FSanctions, [&](TypeSanction& S) {
      S.NumeroEleve = AEleve;
      S.NumeroNatureSanction = ANature;
      S.NumeroObjetDossier = AObjet;
      S.DateDemande = ADate;
    });
  }
  Cardinal Retard(Cardinal AEleve, Cardinal APlace) {
    return Nouveau(FRetards, [&](TypeRetard& R) {
      R.NumeroEleve = AEleve;
      R.Place = APlace;
    });
  }
  // Subject 0 is replaced by FObjet, so these dossiers all have a subject and match a punishment
  // or sanction made with FObjet.
  Cardinal Dossier(TDateTime ADate, TypeGenreCategorieDossier ACategorie = CD_Comportement, Cardinal AObjet = 0) {
    return Nouveau(FDossiers, [&](TypeDossier& D) {
      D.NumeroEleve = FEleve;
      D.NumeroObjetDossier = AObjet ? AObjet : FObjet;
      D.GenreCategorieDossier = ACategorie;
      D.DateDossier = ADate;
    });
  }
  // AGenre decides which table ANumero is looked up in, so the same number can be valid for one
  // kind and refused for another.
  Cardinal Element(Cardinal ADossier, TypeGenreElementDossier AGenre, Cardinal ANumero) {
    return Nouveau(FElements, [&](TypeElementDossier& E) {
      E.NumeroDossier = ADossier;
      E.GenreElement = AGenre;
      E.NumeroElement = ANumero;
    });
  }

  // These references are bound before the constructor body runs, which is why that body can
  // already create records. They rely on FBase, set up by the parent class.
  TXiEleve_Base& FEleves = *test::TableEleves(*FBase);
  TXiActeurDossier& FActeurs = *FBase->Table<TXiActeurDossier>();
  TXiLieuDossier& FLieux = *FBase->Table<TXiLieuDossier>();
  TXiObjetDossier& FObjets = *FBase->Table<TXiObjetDossier>();
  TXiNaturePunition& FNatures = *FBase->Table<TXiNaturePunition>();
  TXiPunition& FPunitions = *FBase->Table<TXiPunition>();
  TXiReportPunition& FReports = *FBase->Table<TXiReportPunition>();
  TXiProgrammationPunition& FProgrammations = *FBase->Table<TXiProgrammationPunition>();
  TXiMotifRetard& FMotifs = *FBase->Table<TXiMotifRetard>();
  TXiRetard& FRetards = *FBase->Table<TXiRetard>();
  TXiNatureSanction& FNaturesSanction = *FBase->Table<TXiNatureSanction>();
  TXiSanction& FSanctions = *FBase->Table<TXiSanction>();
  TXiDossier& FDossiers = *FBase->Table<TXiDossier>();
  TXiElementDossier& FElements = *FBase->Table<TXiElementDossier>();
  Cardinal FEleve = 0, FAutreEleve = 0, FProfesseur = 0, FObjet = 0, FNature = 0, FNatureSanction = 0;
};

// "Envoi courrier" is the one protected subject, until the table is emptied; places of one name
// in both kinds; a reference list named by a dossier, a punishment or an execution stays.
TEST_F(Discipline, ListesDeReference) {
  const Cardinal Envoi = Objet(u"Envoi courrier", OCOD_Pre_Stage_EnvoieCourrier);
  const Cardinal Fax = Objet(u"Envoi fax", OCOD_Expl_Stage_EnvoiFax);
  // Protection comes from this registered number, not from the origin: Fax also has a built-in
  // origin and stays modifiable and deletable.
  FObjets.SetNumeroEnvoiCourrier(Envoi);
  EXPECT_FALSE(FObjets.EstModifiable(Envoi));
  EXPECT_FALSE(FObjets.EstSupprimable(Envoi));
  EXPECT_TRUE(FObjets.EstModifiable(Fax));
  EXPECT_TRUE(FObjets.EstSupprimable(Fax));
  // The label is new, so the refusal comes from the origin already held by Fax.
  EXPECT_THROW(Objet(u"Autre fax", OCOD_Expl_Stage_EnvoiFax), EExceptionCreationImpossible);
  // A subject whose fields are left alone starts out white.
  EXPECT_EQ(FObjets.Lire(Nouveau(FObjets, [](TypeObjetDossier&) {})).Couleur, 0xFFFFFF);

  Nouveau(FLieux, [](TypeLieuDossier& L) { L.Nom = u"Gymnase"; L.GenreLieu = LD_Stage; });
  EXPECT_NE(Nouveau(FLieux, [](TypeLieuDossier& L) { L.Nom = u"Gymnase"; L.GenreLieu = LD_VieScolaire; }), 0u);
  // Name and kind together must be unique: "Gymnase" was accepted once for each kind, and this
  // third one repeats the first pair.
  EXPECT_THROW(Nouveau(FLieux, [](TypeLieuDossier& L) { L.Nom = u"Gymnase"; L.GenreLieu = LD_Stage; }),
               EExceptionCreationImpossible);

  const Cardinal Acteur = Nouveau(FActeurs, [](TypeActeurDossier& A) { A.Nom = u"L'élève"; A.OrigineCreation = OCAD_Expl_LEleve; });
  const Cardinal Lieu = Nouveau(FLieux, [](TypeLieuDossier& L) { L.Nom = u"Cour"; });
  const Cardinal LieuExecution = Nouveau(FLieux, [](TypeLieuDossier& L) { L.Nom = u"Salle 1"; });
  // Asked before any dossier names the actor; its built-in origin alone does not protect it.
  EXPECT_TRUE(FActeurs.EstSupprimable(Acteur));
  Nouveau(FDossiers, [&](TypeDossier& D) {
    D.NumeroEleve = FEleve;
    D.NumeroObjetDossier = FObjet;
    D.NumeroVictime = Acteur;
    D.NumeroLieuDossier = Lieu;
  });
  const Cardinal P = Punition(Fax);
  Nouveau(FProgrammations, [&](TypeProgrammationPunition& X) {
    X.NumeroPunition = P;
    X.NumeroLieuDossier = LieuExecution;
  });
  // Each row is held by a different link: the actor as a victim, Lieu by the dossier,
  // LieuExecution by the execution, FObjet by the dossier, Fax by the punishment. The existence
  // check makes sure a refused deletion removes nothing.
  for (auto [Table, N] : {std::pair<TXiClientServeur_*, Cardinal>{&FActeurs, Acteur}, {&FLieux, Lieu},
                          {&FLieux, LieuExecution}, {&FObjets, FObjet}, {&FObjets, Fax}}) {
    EXPECT_ANY_THROW(Table->Supprimer(N)) << N;
    EXPECT_TRUE(Table->ArticleExiste(N)) << N;
  }

  // Emptying the whole table is not stopped by the records that still name its subjects, and it
  // also forgets the registered number. Envoi then counts as modifiable because nothing marks it
  // any more.
  FObjets.Vider();
  EXPECT_EQ(FObjets.NumeroEnvoiCourrier(), 0u);
  EXPECT_TRUE(FObjets.EstModifiable(Envoi));
}

TEST_F(Discipline, NaturesDePunition) {
  const Cardinal Exclusion = Nature(u"Exclusion de cours", GP_ExclusionCours, OCNP_Pre_ExclusionCours);
  Nature(u"TIG", GP_TIG);
  // The user origin is shared by many natures, so searching for it finds nothing although
  // "Retenue" and "TIG" both have it.
  EXPECT_EQ(FNatures.ChercherParOrigine(OCNP_Utilisateur), 0u);
  EXPECT_EQ(FNatures.GetNatureExclusionCours(), Exclusion);
  // "TIG" has the kind GP_TIG but a user origin; the search looks at the origin, not at the kind.
  EXPECT_EQ(FNatures.ChercherParOrigine(OCNP_Pre_TIG), 0u);
  // One label whatever the kind; one built-in nature of an origin.
  EXPECT_THROW(Nature(u"Retenue", GP_Autre), EExceptionCreationImpossible);
  // The label differs this time, so it is the origin that collides.
  EXPECT_THROW(Nature(u"Exclusion", GP_ExclusionCours, OCNP_Pre_ExclusionCours), EExceptionCreationImpossible);
  const Cardinal Nouvelle = Nouveau(FNatures, [](TypeNaturePunition& N) { N.Libelle = u"Lignes"; });
  // GP_Autre is both the kind of a nature that sets none and the answer for a missing nature, so
  // it does not prove that the nature exists.
  EXPECT_EQ(FNatures.GetGenrePunitionDeNature(Nouvelle), GP_Autre);
  EXPECT_EQ(FNatures.GetGenrePunitionDeNature(999), GP_Autre);
  EXPECT_FALSE(FNatures.EstModifiable(Exclusion));
  EXPECT_FALSE(FNatures.EstSupprimable(Exclusion));
  EXPECT_TRUE(FNatures.EstModifiable(Nouvelle));
  EXPECT_FALSE(FNatures.EstModifiable(999));
  // An SMS template the base does not hold is refused (0 names none).
  EXPECT_ANY_THROW(Nouveau(FNatures, [](TypeNaturePunition& N) { N.Libelle = u"SMS"; N.NumeroSMSType = 1; }));

  // Matching ignores case but not accents or an extra letter: "Devoirs" with an s, or
  // "supplementaires" without its accent, falls back to the user origin.
  const std::pair<const char16_t*, TypeOrigineCreationNaturePunition> Cas[] = {
      {u"retenue", OCNP_Pre_Retenue},
      {u"EXCLUSION DE COURS", OCNP_Pre_ExclusionCours},
      {u"Devoir supplémentaires", OCNP_Pre_DevoirsSupp},
      {u"Devoirs supplémentaires", OCNP_Utilisateur},
      {u"Devoir supplementaires", OCNP_Utilisateur},
  };
  for (const auto& [Libelle, Origine] : Cas) EXPECT_EQ(TXiNaturePunition::OrigineDeLibelle(Libelle), Origine) << StringVersUtf8(Libelle);
}

// Executions, postponements and a punishment's subject.
TEST_F(Discipline, PunitionsEtProgrammations) {
  const Cardinal Deux = Punition(), Aucune = Punition();
  // The later date is created first, so the list below can only come out right if it is sorted by
  // date. The literal 1 there is the number of this first execution.
  Programmation(Deux, Date(2026, 9, 10));
  const Cardinal Premiere = Programmation(Deux, Date(2026, 9, 8));
  EXPECT_EQ(FProgrammations.GetListeProgrammationsDePunition(Deux), (TCardinalDynArray{Premiere, 1}));
  bool Plusieurs = false;
  // A return of 0 has two meanings, and the flag tells them apart: true when there are several
  // executions, false when there is none. The second call also shows that the flag is reset, not
  // just raised.
  EXPECT_EQ(FProgrammations.GetProgrammationUniqueDePunition(Deux, Plusieurs), 0u);
  EXPECT_TRUE(Plusieurs);
  EXPECT_EQ(FProgrammations.GetProgrammationUniqueDePunition(Aucune, Plusieurs), 0u);
  EXPECT_FALSE(Plusieurs);
  const Cardinal Seule = Punition();
  const Cardinal Report = Nouveau(FReports, [](TypeReportPunition&) {});
  const Cardinal X = Programmation(Seule, Date(2026, 9, 9), Report);
  EXPECT_EQ(FProgrammations.GetProgrammationUniqueDePunition(Seule, Plusieurs), X);
  EXPECT_FALSE(Plusieurs);
  // X names both the postponement and the punishment, so neither can be deleted while it exists.
  EXPECT_ANY_THROW(FReports.Supprimer(Report));
  EXPECT_ANY_THROW(FPunitions.Supprimer(Seule));
  EXPECT_THROW(Programmation(0, 0), EExceptionReferencementInvalide);

  // A subject that makes a dossier mandatory; the kind through the nature.
  const Cardinal Obligatoire = Objet(u"Violence", OCOD_Utilisateur, true);
  // Having a subject is not enough: FObjet does not make a dossier mandatory, so its punishment
  // answers false, as do one without a subject and a missing one.
  const std::pair<Cardinal, bool> Avec[] = {{Punition(Obligatoire), true}, {Punition(FObjet), false},
                                            {Punition(), false}, {999, false}};
  for (const auto& [P, Attendu] : Avec) EXPECT_EQ(FPunitions.AvecObjetDossier(P), Attendu) << P;
  EXPECT_EQ(FPunitions.GetGenrePunition(Seule), GP_Retenues);
  // Unlike GetGenrePunitionDeNature, which answers GP_Autre, this one throws when the record is
  // missing.
  EXPECT_THROW(FPunitions.GetGenrePunition(999), EExceptionArticleInexistant);
}

// The course a student is in at a place: none on a closed day or a free place; the lower of two.
TEST_F(Discipline, CoursDElevePendantPlace) {
  const Cardinal Classe = UneClasse(21, u"6A"), Groupe = UneClasse(22, u"6B");
  for (const Cardinal C : {Classe, Groupe}) {
    TypeRelationRessourceEleve L{};
    // The class number doubles as the link's own number, which keeps the two links distinct.
    L.Ident = C;
    L.GenreRessource = TypeGenreRessource::Classe;
    L.NumeroRessource = C;
    L.NumeroEleve = FEleve;
    L.DateDebut = Date(2026, 9, 1);
    L.DateFin = Date(2027, 6, 30);
    // Stops the test at once if the link is not made, since every later expectation depends on the
    // student being in both classes.
    ASSERT_NE(FBase->Table<TXiRelationRessourceEleve>()->CreerArticleSansControle(L), 0u);
  }
  const Cardinal Autre = UnProfesseur(3, u"DURAND");
  // Makes a placed course for one class and one teacher. The state is written without controls,
  // and the links come after the course because they carry its number.
  const auto CoursDe = [&](Cardinal AClasse, Cardinal AProfesseur) {
    const Cardinal C = Cours(1, 1);  // Monday's second place
    TypeCours L = FCours.Lire(C);
    L.Etat = TypeEtatCours::Pose;
    FCours.ModifierArticleSansControle(C, L);
    Relier(C, TypeGenreRessource::Classe, AClasse);
    Relier(C, TypeGenreRessource::Professeur, AProfesseur);
    return C;
  };
  const Cardinal Premier = CoursDe(Classe, Autre);
  // Same place as the first course but another teacher, so the teacher returned reveals which of
  // the two was picked. The first one has the lower number and wins.
  CoursDe(Groupe, FProfesseur);
  const TRequetesPunition& R = *FBase->Requetes<TRequetesPunition>();
  struct TCas {
    Cardinal Place, Cours, Professeur;
  };
  // Place 141 is Monday 7 September, 140 + 1, where both courses sit. Place 142 is the next one
  // and is free; 241 is 240 + 1, on the closed Saturday.
  const TCas Cas[] = {{141, Premier, Autre}, {142, 0, 0}, {241, 0, 0}};
  for (const TCas& C : Cas) {
    // The outputs start at 9 so that a call which left them untouched would not pass for one that
    // set them to 0.
    Cardinal Matiere = 9, Professeur = 9, Cours = 9;
    R.CoursDElevePendantPlace(FEleve, C.Place, Matiere, Professeur, Cours);
    EXPECT_EQ(Cours, C.Cours) << C.Place;
    EXPECT_EQ(Professeur, C.Professeur) << C.Place;
    EXPECT_EQ(Matiere, C.Cours ? FFrancais : 0u) << C.Place;
  }
  Cardinal Matiere = 9, Professeur = 9, Cours = 9;
  // The student and the place both come from the punishment: FEleve at 141, hence the same course
  // as in the first case.
  R.CoursDExclusionDePunition(Punition(0, 141), Matiere, Professeur, Cours);
  EXPECT_EQ(Cours, Premier);
  // The outputs still hold the previous answer here, so the 0 proves that a missing punishment
  // clears them.
  R.CoursDExclusionDePunition(999, Matiere, Professeur, Cours);
  EXPECT_EQ(Cours, 0u);
}

TEST_F(Discipline, Retards) {
  // The later place is created first, so the expected {Tot, Tard} shows an order by place and not
  // by creation.
  const Cardinal Tard = Retard(FEleve, 120), Tot = Retard(FEleve, 60);
  Retard(FAutreEleve, 60);
  // Student and place together are unique; the other student's lateness at 60 was accepted just
  // before.
  EXPECT_THROW(Retard(FEleve, 60), EExceptionCreationImpossible);
  EXPECT_EQ(FRetards.GetListeRetardsDEleve(FEleve), (TCardinalDynArray{Tot, Tard}));
  EXPECT_THROW(Retard(0, 1), EExceptionReferencementInvalide);

  // A built-in motif renamed may go; no motif is found by its origin.
  const Cardinal Motif = Nouveau(FMotifs, [](TypeMotifRetard& M) {
    M.Libelle = u"PANNE DE REVEIL";
    M.OrigineCreation = OCMR_Expl_ProblemeDeReveil;
  });
  // A second motif with the same origin is accepted, unlike for subjects and punishment natures,
  // because the origin index holds no entry, as checked below.
  Nouveau(FMotifs, [](TypeMotifRetard& M) { M.Libelle = u"AUTRE"; M.OrigineCreation = OCMR_Expl_ProblemeDeReveil; });
  EXPECT_TRUE(FMotifs.EstSupprimable(Motif));
  EXPECT_TRUE(FMotifs.EstModifiable(Motif));
  EXPECT_FALSE(FMotifs.EstSupprimable(999));
  EXPECT_EQ(FMotifs.FIndexOrigine->NombreArticles(), 0u);
  EXPECT_EQ(FMotifs.NumeroDeLibelle(u"PANNE DE REVEIL"), Motif);

  // Case is ignored but punctuation counts: without its parentheses "REUNION AUTRE" is taken for a
  // user motif.
  const std::pair<const char16_t*, TypeOrigineCreationMotifRetard> Cas[] = {
      {u"sans excuses", OCMR_Expl_SansExcuses},
      {u"REUNION (AUTRE)", OCMR_Expl_ReunionAutre},
      {u"REUNION AUTRE", OCMR_UtilisateurRetard},
      {u"Raisons familiales", OCMR_Expl_RaisonFamilliale},
  };
  for (const auto& [Libelle, Origine] : Cas) EXPECT_EQ(TXiMotifRetard::OrigineDeLibelle(Libelle), Origine) << StringVersUtf8(Libelle);
}

TEST_F(Discipline, Sanctions) {
  struct TCas {
    Single Duree;
    TypeGenreDureeSanction Genre;
    Single Jours;
  };
  // A week counts as 7 days and a month as 30, fractions kept: 1.5 weeks give 10.5 and 2 months
  // give 60. A unit past the last known one gives 0. These values are exact in binary, so plain
  // equality is enough.
  const TCas Durees[] = {{1.5f, DS_Jour, 1.5f}, {1.5f, DS_Semaine, 10.5f}, {2, DS_Mois, 60},
                         {2, static_cast<TypeGenreDureeSanction>(DS_Mois + 1), 0}};
  for (const TCas& C : Durees) EXPECT_EQ(TXiSanction::DureeEnJours(C.Duree, C.Genre), C.Jours) << int(C.Genre);

  // A sanction must name a subject but may have no student, as the next line shows.
  EXPECT_THROW(Sanction(FEleve, FNatureSanction, 0), EExceptionReferencementInvalide);
  EXPECT_NE(Sanction(0, FNatureSanction, FObjet), 0u);
  EXPECT_EQ(FNaturesSanction.Lire(Nouveau(FNaturesSanction, [](TypeNatureSanction& N) { N.Libelle = u"Rappel"; }))
                .GenreSanction,
            GS_Avertissement);
  // A student's sanctions grouped by nature, not by date.
  const Cardinal Exclusion = NatureSanction(u"Exclusion temporaire", GS_ExclusionTemporaire, OCNS_Pre_ExclusionTemporaire);
  // The dates alternate between the natures: by date the order would be E1, B1, E2, whereas
  // grouping keeps E1 and E2 together.
  const Cardinal E1 = Sanction(FEleve, Exclusion, FObjet, Date(2026, 9, 1));
  const Cardinal B1 = Sanction(FEleve, FNatureSanction, FObjet, Date(2026, 10, 1));
  const Cardinal E2 = Sanction(FEleve, Exclusion, FObjet, Date(2026, 11, 1));
  // Groups follow the natures' numbers, so the expectation adapts to whichever number is lower
  // instead of assuming an order of creation.
  const TCardinalDynArray Attendu = FNatureSanction < Exclusion ? TCardinalDynArray{B1, E1, E2} : TCardinalDynArray{E1, E2, B1};
  EXPECT_EQ(FSanctions.GetListeSanctionsDEleve(FEleve), Attendu);
  EXPECT_TRUE(FSanctions.EstExclusionTemporaire(E1));
  EXPECT_FALSE(FSanctions.EstExclusionTemporaire(B1));
  EXPECT_FALSE(FSanctions.EstExclusionTemporaire(999));
  EXPECT_FALSE(FNaturesSanction.EstSupprimable(Exclusion));
  // B1 still uses this nature, so EstSupprimable looks at whether the nature is built in and not
  // at whether it is in use.
  EXPECT_TRUE(FNaturesSanction.EstSupprimable(FNatureSanction));

  // The accent counts but the case does not: "blâme" is recognised and "Blame" is not.
  const std::pair<const char16_t*, TypeOrigineCreationNatureSanction> Cas[] = {
      {u"blâme", OCNS_Pre_Blame}, {u"Blame", OCNS_UtilisateurSanction}, {u"EXCLUSION DP", OCNS_Pre_ExclusionDP}};
  for (const auto& [Libelle, Origine] : Cas) EXPECT_EQ(TXiNatureSanction::OrigineDeLibelle(Libelle), Origine) << StringVersUtf8(Libelle);
}

// Behaviour dossiers older than a year by the clock, 28 February 2027: twelve months to the day
// is not older; 29 February ages to the month's last day.
TEST_F(Discipline, DossiersDePlusDUnAn) {
  DefinirHorloge([] { return EncodeDateTime(2027, 2, 28, 10, 0, 0, 0); });
  const Cardinal Exact = Dossier(Date(2026, 2, 28));
  const Cardinal UnJourDePlus = Dossier(Date(2026, 2, 27));
  // Two years old by the first clock, yet absent from the result because it is a health dossier.
  Dossier(Date(2025, 2, 27), CD_Sante);
  // Moving the clock back before the 2026 dossiers empties the list, and restoring it brings the
  // answer back, so age is worked out at each call and not stored.
  DefinirHorloge([] { return EncodeDateTime(2025, 3, 1, 0, 0, 0, 0); });
  EXPECT_TRUE(FDossiers.GetListeDossiersComportementDePlusDUnAn().empty());
  DefinirHorloge([] { return EncodeDateTime(2027, 2, 28, 10, 0, 0, 0); });
  const TCardinalDynArray Anciens = FDossiers.GetListeDossiersComportementDePlusDUnAn();
  EXPECT_EQ(Anciens, (TCardinalDynArray{UnJourDePlus})) << "not " << Exact;
  const Cardinal Bissextile = Dossier(Date(2024, 2, 29));
  // Twelve months after 29 February 2024 is taken as 28 February 2025. Even at 23:00 that day the
  // dossier is not older than a year; it becomes so at midnight.
  DefinirHorloge([] { return EncodeDateTime(2025, 2, 28, 23, 0, 0, 0); });
  EXPECT_TRUE(FDossiers.GetListeDossiersComportementDePlusDUnAn().empty());
  DefinirHorloge([] { return EncodeDateTime(2025, 3, 1, 0, 0, 0, 0); });
  EXPECT_EQ(FDossiers.GetListeDossiersComportementDePlusDUnAn(), (TCardinalDynArray{Bissextile}));
}

TEST_F(Discipline, DossiersEtElements) {
  // Within this test the variable hides the helper of the same name, so records are made through
  // Dossier, Punition and the other helpers.
  TypeDossier Nouveau{};
  FDossiers.InitialiserContenu(Nouveau);
  EXPECT_TRUE(Nouveau.Deploye);
  EXPECT_TRUE(Nouveau.EstExtrait);
  const Cardinal Ancien = Dossier(Date(2026, 9, 1));
  TypeDossier A = FDossiers.Lire(Ancien);
  // New dossiers are extracted by default, so one has to be changed after creation to get both
  // values in the index.
  A.EstExtrait = false;
  FDossiers.Modifier(Ancien, A);
  const Cardinal Extrait = Dossier(Date(2026, 10, 1));
  TypeParcoursXi P;
  // The walk has to be set on an index before Suivant is called; after each successful step
  // P.FNumero holds the current record.
  FDossiers.InitialiserParcoursIndex(FDossiers.FIndexExtraitDateEleve, P);
  TCardinalDynArray Ordre;
  while (FDossiers.Suivant(P)) Ordre.push_back(P.FNumero);
  // Extracted dossiers come first: Ancien has the earlier date and is still listed last.
  EXPECT_EQ(Ordre, (TCardinalDynArray{Extrait, Ancien}));

  // Alone in its dossier of the same subject: a punishment or a sanction only.
  const Cardinal Puni = Punition(FObjet), Retarde = Retard(FEleve, 10);
  const Cardinal Sanctionne = Sanction(FEleve, FNatureSanction, FObjet);
  // All four take FObjet as their subject, the same as the punishment and the sanction, so only
  // the kind and number of elements make the cases differ.
  const Cardinal DPunition = Dossier(0), DRetard = Dossier(0), DSanction = Dossier(0), DDeux = Dossier(0);
  const Cardinal EPunition = Element(DPunition, GE_Punition, Puni);
  const Cardinal ERetard = Element(DRetard, GE_Retard, Retarde);
  const Cardinal ESanction = Element(DSanction, GE_Sanction, Sanctionne);
  const Cardinal EDeux = Element(DDeux, GE_Punition, Puni);
  Element(DDeux, GE_Retard, Retarde);
  // ERetard is alone but a lateness does not qualify; EDeux is a punishment but shares its dossier
  // with a lateness.
  const std::pair<Cardinal, bool> Seul[] = {{EPunition, true}, {ESanction, true}, {ERetard, false}, {EDeux, false}, {999, false}};
  for (const auto& [E, Attendu] : Seul) EXPECT_EQ(FElements.EstSeulElementDeSonDossier(E), Attendu) << E;
  // One punishment may sit in several dossiers, and both are returned; the subject then filters
  // them, so 999 leaves none.
  EXPECT_EQ(FElements.GetListeDossiersDElementSurObjet(Puni, GE_Punition, FObjet), (TCardinalDynArray{DPunition, DDeux}));
  EXPECT_TRUE(FElements.GetListeDossiersDElementSurObjet(Puni, GE_Punition, 999).empty());
  // Its elements in DPunition and DDeux keep the punishment from being deleted.
  EXPECT_ANY_THROW(FPunitions.Supprimer(Puni));

  // An element naming a missing record is refused (the fixture holds no communication).
  for (const TypeGenreElementDossier G : {GE_Absence, GE_Retard, GE_Dispense, GE_Punition, GE_Sanction, GE_Communication})
    EXPECT_ANY_THROW(Element(DPunition, G, 999)) << int(G);
  EXPECT_ANY_THROW(Element(DPunition, GE_Communication, 1));
  // Number 0 is refused too: an element cannot be left without a record, unlike the optional links
  // where 0 means none.
  EXPECT_ANY_THROW(Element(DPunition, GE_Punition, 0));
}

}  // namespace
}  // namespace qv
