// The direct course operations of the grid: simple courses and their checks, children, the
// national-file imports' pieces, deletion with the children, the per-course refusals of the list
// operations, changes on some weeks (no placement service: a change that needs a split fails
// whole), duplication (of fathers too, and with the students moved on), splitting, children turned
// into simple courses, compaction of the pieces of a course and leaving a compaction group, and
// the four operations this product does not offer.
#include "tests/support/school/services/teaching/AideServicesCours.h"

#include <map>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "tests/support/tables/HookModificationsParArticle.h"

namespace qv {
namespace test {
namespace {

using Refus = std::vector<std::pair<Integer, Cardinal>>;

class ServicesCoursDirect : public ServicesCoursTest {
 protected:
  // ATravail inside a simulation level, rolled back afterwards.
  template <class TTravail>
  void EnSimulation(TTravail&& ATravail) {
    const TRef<ITransactionBase> T = FBase->GestionnaireTransactions()->DebuterTransaction(cModeTransactionSimulation);
    ATravail();
    T->Annuler();
  }
  // Another piece of course A (the same record, so the same compaction group) on those weeks.
  Cardinal AutreMorceau(Cardinal A, TypeDomaine APotentiel) {
    TypeCours L = Lire(A);
    L.DomainePotentiel = APotentiel;
    Cardinal B = 0;
    Direct()->CreerSurModele(L, B);
    return B;
  }
  // Two pieces of one course on weeks 1-22 (A, returned) and 23-52 (B): the same teacher on
  // each piece's weeks, and a class on B's.
  Cardinal DeuxMorceaux(Cardinal& B) {
    const Cardinal A = Simple(Semaines(1, 22));
    B = AutreMorceau(A, Semaines(23, 52));
    Lier(A, Professeur, FProfs[0], Semaines(1, 22));
    Lier(B, Professeur, FProfs[0], Semaines(23, 52));
    Lier(B, TypeGenreRessource::Classe, FClasses[0], Semaines(23, 52));
    return A;
  }
  TCardinalDynArray CreerSimples(Integer N, TypeGenrePeriode AQ, TypeDomaine ADomaine, Cardinal ADuree,
                                 Cardinal AMatiere, const TCardinalDynArray& ARessources, TypeGenreRessource AGenre,
                                 Cardinal ACalendrier, bool AVide) {
    return Direct()->CreerCoursSimples(N, AQ, ADomaine.Semaines(), ADuree, AMatiere, ARessources, AGenre, ACalendrier,
                                       AVide);
  }
};

TEST_F(ServicesCoursDirect, CreationDeCoursSimplesEtSesRefusDansLOrdre) {
  // No course asked: nothing is checked.
  EXPECT_TRUE(CreerSimples(0, SemaineA, {}, 0, 9999, {}, Professeur, 9999, false).empty());

  struct Cas {
    const char* Nom;
    TypeGenrePeriode Q;
    TypeDomaine Domaine;
    Cardinal Duree, Matiere;
    TCardinalDynArray Ressources;
    bool Vide;
    const char16_t* Message;
  };
  const Cas LCas[] = {
      {"empty weeks before anything", SemaineA, {}, 0, 9999, {}, false, u"Création cours domaine potentiel vide"},
      {"duration 0", SemaineA, Semaines(1, 4), 0, 9999, {}, false, u"Création cours durée 0"},
      {"no fortnight-A week", SemaineA, Semaines(2, 2), 2, 9999, {}, false,
       u"Création cours sur fréquence incompatible avec son domaine potentiel"},
      {"no resource without leave", SemaineAB, Semaines(1, 4), 2, 9999, {}, false,
       u"Création cours sans ressource sans autorisation"},
  };
  for (const Cas& X : LCas) {
    try {
      CreerSimples(1, X.Q, X.Domaine, X.Duree, X.Matiere, X.Ressources, Professeur, 0, X.Vide);
      ADD_FAILURE() << X.Nom;
    } catch (const EArgumentInvalide& E) {
      EXPECT_EQ(E.Message(), X.Message) << X.Nom;
    }
  }
  EXPECT_THROW(CreerSimples(1, SemaineAB, Semaines(1, 4), 2, 9999, {}, Professeur, 0, true), EExceptionArticleInexistant);
  EXPECT_EQ(Cours().NombreArticles(), 0);

  // With calendars: classes need one, teachers take the first by rank.
  const Cardinal LAlternance = FBase->Table<TXiAlternance>()->GetNumeroParOrigine(OCA_Vide);
  const Cardinal LSecond = CreerCalendrier(*FBase, u"B", LAlternance, {FSemestre1});
  TypeCalendrier K = FBase->Table<TXiCalendrier>()->Lire(LSecond);
  K.Rang = 9;
  FBase->Table<TXiCalendrier>()->Modifier(LSecond, K);
  const Cardinal LPremier = CreerCalendrier(*FBase, u"A", LAlternance, {FSemestre1, FSemestre2});
  EnSimulation([&] {
    try {
      CreerSimples(1, SemaineAB, Semaines(1, 4), 2, FMaths, {FClasses[0]}, TypeGenreRessource::Classe, 0, false);
      ADD_FAILURE();
    } catch (const EArgumentInvalide& E) {
      EXPECT_EQ(E.Message(), u"Création de cours vide sans calendrier spécifique");
    }
    const TCardinalDynArray C = CreerSimples(2, SemaineAB, Semaines(1, 4), 2, FMaths, {FProfs[0]}, Professeur, 0, false);
    ASSERT_EQ(C.size(), 2u);
    EXPECT_EQ(Lire(C[0]).NumeroCalendrier, LPremier);
  });
}

TEST_F(ServicesCoursDirect, CreationDeCoursSimplesParQuinzaine) {
  struct Cas {
    TypeGenrePeriode Q, Periode;
    TypeChoixSemaine Choix;
  };
  const Cas LCas[] = {{SemaineA, SemaineQ, {S1}},
                      {SemaineB, SemaineQ, {S2}},
                      {SemaineAB, SemaineAB, {S1, S2}},
                      {SemaineQ, SemaineQ, {S1, S2}}};
  for (const Cas& X : LCas) {
    const TCardinalDynArray C = CreerSimples(1, X.Q, DomaineAnneeComplete, 3, FMaths, {}, Professeur, 0, true);
    ASSERT_EQ(C.size(), 1u);
    const TypeCours L = Lire(C[0]);
    EXPECT_EQ(L.Periode, X.Periode) << int(X.Q);
    EXPECT_EQ(L.ChoixSemaine, X.Choix) << int(X.Q);
    EXPECT_EQ(L.Etat, APoser);
    EXPECT_EQ(L.Place, static_cast<Cardinal>(FBase->Parametres<TParametresGrille>()->PlacesParSemaine()));
    EXPECT_EQ(L.NumeroCoursPere, C[0]);
    EXPECT_NE(L.IdentifiantCours, 0u);
  }
  EXPECT_EQ(Liens().NombreArticles(), 0);
}

TEST_F(ServicesCoursDirect, RessourcesDesCoursCreesEnSimulationSeulement) {
  EnSimulation([&] {
    const TCardinalDynArray C =
        CreerSimples(2, SemaineAB, Semaines(1, 10), 2, FMaths, FProfs, Professeur, 0, false);
    ASSERT_EQ(C.size(), 2u);
    for (Cardinal N : C) EXPECT_EQ(Liens().ProfesseursDeCours(N), FProfs);
    EXPECT_EQ(Liens().Relation(Liens().NumerosRelationsDeCours(C[0]).front()).DomaineRelation, Semaines(1, 10));
  });
  // Outside a simulation the resources go through the course-resource service, which this
  // product does not offer: nothing is created.
  EXPECT_THROW(Direct()->CreerCoursSimples(1, SemaineAB, Semaines(1, 10).Semaines(), 2, FMaths, FProfs, Professeur,
                                           0, false),
               EOperationNonApplicable);
  EXPECT_EQ(Cours().NombreArticles(), 0);
  EXPECT_EQ(Liens().NombreArticles(), 0);
}

TEST_F(ServicesCoursDirect, CoursFilsEtSesRefus) {
  const Cardinal P = Simple();  // 2 places, AB
  TypeCours LQ = Lire(P);
  LQ.Periode = SemaineQ;
  LQ.IdentifiantCours = 0;
  Cardinal PQ = 0;
  Direct()->CreerSurModele(LQ, PQ);
  struct Cas {
    const char* Nom;
    Cardinal Pere, Place, Duree;
    TypeGenrePeriode Q;
    const char16_t* Message;
  };
  const Cardinal Fils = Direct()->CreerFils(P, SemaineAB, 1, 0, 0, 0, 0);
  const Cas LCas[] = {
      {"a child's child", Fils, 0, 1, SemaineA, u"Création de cours fils d'un cours déjà fils"},
      {"starts after the end", P, 2, 1, SemaineA, u"Création de cours fils commençant après la fin du père"},
      {"ends after", P, 1, 2, SemaineA, u"Création de cours fils finissant après son père"},
      {"Q in AB", P, 0, 1, SemaineQ, u"Création de cours fils semaineQ dans père AB"},
  };
  for (const Cas& X : LCas) {
    try {
      Direct()->CreerFils(X.Pere, X.Q, X.Place, X.Duree, 0, 0, 0);
      ADD_FAILURE() << X.Nom;
    } catch (const EArgumentInvalide& E) {
      EXPECT_EQ(E.Message(), X.Message) << X.Nom;
    }
  }
  // Duration 0 ends with the father; a Q child of a Q father is an A child.
  EXPECT_EQ(Lire(Direct()->CreerFils(PQ, SemaineQ, 0, 1, FAnglais, 0, FDouble)).Periode, SemaineA);
  const TypeCours LPere = Lire(P), LFils = Lire(Fils);
  EXPECT_EQ(LPere.Parente, CoursPere);
  EXPECT_EQ(LPere.ModeRepartition, TypeModeRepartition::Personnalise);
  EXPECT_EQ(LPere.ModeRepartitionReel, TypeModeRepartition::Personnalise);
  EXPECT_EQ(LFils.Parente, CoursFils);
  EXPECT_EQ(LFils.NumeroCoursPere, P);
  EXPECT_EQ(LFils.Place, 1u);
  EXPECT_EQ(LFils.Duree, 1u);
  EXPECT_EQ(LFils.Periode, SemaineAB);
  EXPECT_EQ(LFils.ModeRepartition, TypeModeRepartition::Aucun);
  EXPECT_NE(LFils.IdentifiantCours, LPere.IdentifiantCours);
  EXPECT_EQ(Cours().NumerosCoursFils(P), TCardinalDynArray{Fils});
}

TEST_F(ServicesCoursDirect, ImportEnMorceauxDeJournee) {
  // Two places a day: a duration of 5 gives 2, 2 and 1.
  TParametresGrille& G = *FBase->Parametres<TParametresGrille>();
  TypeValeursGrille V;
  V.JoursOuvres = {true, true, true, true, true, false, false};
  V.PremierJourSemaine = 2;
  V.PlacesParSequence = 1;
  V.SequencesParJour = 2;
  V.DureeSequence = 1.0 / 24;
  G.Initialiser(V);
  ASSERT_EQ(G.PlacesParJour(), 2);
  EnSimulation([&] {
    const TCardinalDynArray C = Direct()->CreerCoursImportNonCoenseignement(FMaths, FClasses, {}, {5}, FAP, u"");
    ASSERT_EQ(C.size(), 3u);
    EXPECT_EQ(Lire(C[0]).Duree, 2u);
    EXPECT_EQ(Lire(C[1]).Duree, 2u);
    EXPECT_EQ(Lire(C[2]).Duree, 1u);
    for (Cardinal N : C) {
      EXPECT_EQ(Lire(N).NumeroModalite, FAP);
      EXPECT_EQ(Liens().CoursDeClasse(FClasses[1]).size(), 3u);
    }
  });
  EXPECT_THROW(Direct()->CreerCoursImportNonCoenseignement(FMaths, {}, FProfs, {5}, FAP, u""), EArgumentInvalide);
  EXPECT_THROW(Direct()->CreerCoursImportNonCoenseignement(FMaths, {}, {}, {5}, FAP, u""), EArgumentInvalide);
  EXPECT_THROW(Direct()->CreerCoursImportCoenseignement(5, FMaths, {}, {}, {}, FAP, u""), EArgumentInvalide);
  // Teachers are added by the course-resource service, which this product does not offer.
  EXPECT_THROW(Direct()->CreerCoursImportCoenseignement(5, FMaths, FClasses, FProfs, {}, FAP, u"G1"),
               EOperationNonApplicable);
  EXPECT_EQ(Cours().NombreArticles(), 0);
}

TEST_F(ServicesCoursDirect, RefusParCoursDesOperationsDeListe) {
  const Cardinal LPose = Simple(DomaineAnneeComplete, Pose);
  const Cardinal LImpose = Simple(DomaineAnneeComplete, Impose);
  const Cardinal LAPoser = Simple();
  TCardinalDynArray LFils;
  const Cardinal LPere = PereAvecFils(LFils);
  const TCardinalDynArray L{9999, LPose, LImpose, LAPoser, LFils[0], LPere};
  const TypeDomaineHebdomadaire Tout = DomaineAnneeComplete.Semaines();
  struct Cas {
    const char* Nom;
    std::function<TypeRefusMultiple()> Appel;
    Refus Attendu;
  };
  const Cas LCas[] = {
      {"C: missing, locked", [&] { return Direct()->Supprimer({9999, LImpose}, {}); }, {{1, 1}, {3, 1}}},
      {"D1: not a father", [&] { return Direct()->ModifierModeRepartitionReel(L, TypeModeRepartition::Simple); },
       {{1, 1}, {6, 4}}},
      {"D1: a child", [&] { return Direct()->ModifierFractionnabilite(L, true); }, {{1, 1}, {5, 1}}},
      {"D2: co-teaching set", [&] { return Direct()->ModifierCoEnseignement(L, Tout, true); }, {{1, 1}, {13, 5}}},
      {"E: lock, not placed", [&] { return Direct()->ModifierVerrou(L, VerrouilleMemePlace); }, {{1, 1}, {7, 3}}},
      {"E: yellow lock (both locked now)", [&] { return Direct()->SetVerrouJaune(L, true); },
       {{1, 1}, {3, 2}, {7, 3}}},
      {"E: failure of placed", [&] { return Direct()->ModifierRaisonEchec(L, PasDePlace); }, {{1, 1}, {8, 2}}},
      {"F: child", [&] { return Direct()->ModifierCalendrier(L, 0); }, {{1, 1}, {5, 1}}},
  };
  for (const Cas& X : LCas) EXPECT_EQ(Tally(X.Appel()), X.Attendu) << X.Nom;
  // Nothing was deleted; the refused co-teaching changed nothing.
  for (Cardinal N : {LPose, LImpose, LAPoser, LPere}) EXPECT_FALSE(Lire(N).CoEnseignement);
  EXPECT_EQ(Lire(LPose).Etat, Impose);
  EXPECT_EQ(Lire(LAPoser).Etat, EnEchec);
  EXPECT_EQ(Lire(LAPoser).RaisonEchec, PasDePlace);
  // The father's children follow it.
  EXPECT_EQ(Lire(LFils[1]).Etat, EnEchec);
}

TEST_F(ServicesCoursDirect, SuppressionAvecFilsEtOptionDeRefus) {
  TCardinalDynArray LFils;
  const Cardinal P = PereAvecFils(LFils);
  // A father locked: one refusal, nothing of it deleted.
  TypeCours C = Lire(P);
  C.Etat = Impose;
  GetServiceCours_DirectBasNiveau(Liste())->DoModifierCours(P, C);
  EXPECT_EQ(Tally(Direct()->Supprimer({P}, {})), (Refus{{3, 1}}));
  EXPECT_EQ(Cours().NombreArticles(), 3);
  try {
    Direct()->Supprimer({P}, {cRaiseSiErreur});
    ADD_FAILURE();
  } catch (const EEtapeRefusee& E) {
    EXPECT_EQ(E.Message(),
              u"Suppression refusée pour un des cours, avec option cRaiseSiErreur (équivalent OOT_AnnulerSiErreur)");
  }
  // Allowed: the children go first, with their links, then the father.
  Lier(LFils[0], Professeur, FProfs[0]);
  Lier(P, TypeGenreRessource::Classe, FClasses[0]);
  EXPECT_TRUE(Direct()->Supprimer({P}, {cAutoriserSuppressionVerrouilles}).empty());
  EXPECT_EQ(Cours().NombreArticles(), 0);
  EXPECT_EQ(Liens().NombreArticles(), 0);
}

TEST_F(ServicesCoursDirect, UnCoursSupprimeNEstPasReecritAvantDePartir) {
  TCardinalDynArray LFils;
  const Cardinal P = PereAvecFils(LFils);
  const Cardinal S = Simple();
  Lier(S, Professeur, FProfs[0]);
  Lier(S, TypeGenreRessource::Classe, FClasses[0]);
  Lier(LFils[0], Professeur, FProfs[1]);
  Lier(P, TypeGenreRessource::Classe, FClasses[1]);
  THookModificationsParArticle Hook(&Cours());
  Cours().AjouterHook(&Hook);
  // A simple course and a child go with their links, neither written first; the child's father
  // is stamped for its child's link.
  EXPECT_TRUE(Direct()->Supprimer({S, LFils[0]}, {}).empty());
  EXPECT_EQ(Hook.FNombres, (std::map<Cardinal, int>{{P, 1}}));
  EXPECT_FALSE(Cours().ArticleExiste(S));
  EXPECT_FALSE(Cours().ArticleExiste(LFils[0]));
  EXPECT_EQ(Liens().NombreArticles(), 1);
  // A father whose child still refers to it: its deletion fails once its link is gone, and the
  // level is undone; its links' changes stamp it again afterwards.
  Hook.FNombres.clear();
  EXPECT_THROW(GetServiceCours_DirectBasNiveau(Liste())->DoSupprimerCours(P, false), Exception);
  EXPECT_TRUE(Cours().ArticleExiste(P));
  EXPECT_EQ(Liens().NombreArticles(), 1);
  EXPECT_TRUE(Hook.FNombres.empty());
  Lier(P, Professeur, FProfs[0]);
  EXPECT_EQ(Hook.FNombres, (std::map<Cardinal, int>{{P, 1}}));
  Cours().RetirerHook(&Hook);
}

TEST_F(ServicesCoursDirect, PieceGardeeAuCompactageEcriteUneFois) {
  // The kept piece takes the other's links (one changed, one created) and is written once, with
  // a new date; the other piece goes without being written.
  Cardinal B = 0;
  const Cardinal A = DeuxMorceaux(B);
  TypeCours Avant = Lire(A);
  Avant.DerniereModif = 0;
  Cours().Modifier(A, Avant);
  THookModificationsParArticle Hook(&Cours());
  Cours().AjouterHook(&Hook);
  Direct()->VerrouillerCompactage(0, {A}, 0);
  Cours().RetirerHook(&Hook);
  ASSERT_FALSE(Cours().ArticleExiste(B));
  EXPECT_EQ(Hook.FNombres, (std::map<Cardinal, int>{{A, 1}}));
  EXPECT_GT(Lire(A).DerniereModif, 0.0);
  EXPECT_EQ(Liens().NumerosRelationsDeCours(A).size(), 2u);
}

TEST_F(ServicesCoursDirect, PereGardeQuandUnFilsEstRefuse) {
  // A child course that the direct service refuses to delete keeps its father.
  class TDirectRefusantFils : public TServiceCoursDirect {
   public:
    TDirectRefusantFils(TListeProxiesServicesInvocables* L, TBaseXiDor* B, Cardinal AFils)
        : TServiceCoursDirect(L, nullptr, B), FFils(AFils) {}
    void DoSupprimerCours(Cardinal N, Boolean P) override {
      if (N == FFils) throw EEtapeRefusee(u"refusé");
      TServiceCoursDirect::DoSupprimerCours(N, P);
    }
    TypeRefusMultiple Supprimer(const TCardinalDynArray& AListe, TypeOptionsSuppressionCours O) override {
      if (AListe.size() == 2 && AListe[1] == FFils) return {{CODE_REFUS_COURS_VERROUILLE, 1}};
      return TServiceCoursDirect::Supprimer(AListe, O);
    }
    Cardinal FFils;
  };
  TCardinalDynArray LFils;
  const Cardinal P = PereAvecFils(LFils);
  Creer<TDirectRefusantFils>(Liste(), FBase.get(), LFils[1]);
  EXPECT_EQ(Tally(Direct()->Supprimer({P}, {})), (Refus{{3, 1}}));
  EXPECT_TRUE(Cours().ArticleExiste(P));
}

TEST_F(ServicesCoursDirect, ModificationsSurDesSemaines) {
  TCardinalDynArray LFils;
  const Cardinal P = PereAvecFils(LFils);
  const Cardinal LMoitie = Simple(Semaines(1, 22));
  const TypeDomaineHebdomadaire Tout = DomaineAnneeComplete.Semaines();
  // Weeks covering the courses' potential weeks: changed without split, children with them.
  EXPECT_TRUE(Direct()->ModifierSite({LMoitie}, Semaines(3, 3).Semaines(), FAnnexe).empty());
  EXPECT_EQ(Lire(LMoitie).NumeroSite, FAnnexe);  // week 3 widened to the first half-year
  EXPECT_TRUE(Direct()->ModifierSite({P}, Tout, FAnnexe).empty());
  EXPECT_EQ(Lire(P).NumeroSite, FAnnexe);
  for (Cardinal F : LFils) EXPECT_EQ(Lire(F).NumeroSite, FAnnexe);
  // Co-teaching cleared leaves the children as they are.
  TypeCours F0 = Lire(LFils[0]);
  F0.CoEnseignement = true;
  GetServiceCours_DirectBasNiveau(Liste())->DoModifierCours(LFils[0], F0);
  EXPECT_TRUE(Direct()->ModifierCoEnseignement({P}, Tout, false).empty());
  EXPECT_TRUE(Lire(LFils[0]).CoEnseignement);
  // Fewer weeks need a split, which needs the placement service: the change fails, nothing moved.
  try {
    Direct()->ModifierSite({P}, Semaines(1, 5).Semaines(), FBase->Table<TXiSite>()->NumeroSitePrincipal());
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_NE(E.Message().find(u"{040F665B-B507-45C3-B8F7-9FA748FEA9C5}"), String::npos) << StringVersUtf8(E.Message());
  }
  EXPECT_EQ(Lire(P).NumeroSite, FAnnexe);
  EXPECT_EQ(Cours().NombreArticles(), 4);
  // A failing argument check touches nothing.
  EXPECT_THROW(Direct()->ModifierPonderation({P}, Tout, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Direct()->ModifierSite({P}, Tout, 9999), EExceptionArticleInexistant);
}

TEST_F(ServicesCoursDirect, EchecsEtCalendriers) {
  const Cardinal LAPoser = Simple();
  TypeCours C = Lire(LAPoser);
  C.Etat = EnEchec;
  C.RaisonEchec = PasDePlace;
  GetServiceCours_DirectBasNiveau(Liste())->DoModifierCours(LAPoser, C);
  EXPECT_TRUE(Direct()->ModifierRaisonEchec({LAPoser}, PasEnEchec).empty());
  EXPECT_EQ(Lire(LAPoser).Etat, APoser);
  EXPECT_EQ(Lire(LAPoser).RaisonEchec, Indetermine);

  TCardinalDynArray LFils;
  const Cardinal P = PereAvecFils(LFils);
  const Cardinal LCalendrier =
      CreerCalendrier(*FBase, u"A", FBase->Table<TXiAlternance>()->GetNumeroParOrigine(OCA_Vide), {FSemestre1});
  // Every course: the children, also listed, are refused but follow their father.
  const TypeRefusMultiple R = Direct()->RemplacerCalendrier(0xFFFFFFFFu, LCalendrier);
  EXPECT_EQ(Tally(R), (Refus{{5, 2}}));
  for (Cardinal N : {LAPoser, P, LFils[0], LFils[1]}) EXPECT_EQ(Lire(N).NumeroCalendrier, LCalendrier);
  EXPECT_TRUE(Direct()->RemplacerCalendrier(LCalendrier, 0).empty() == false);  // children listed again
  EXPECT_EQ(Lire(P).NumeroCalendrier, 0u);
}

TEST_F(ServicesCoursDirect, CompactageDesMorceauxDUnCours) {
  // Two pieces of one course: the same compaction group, disjoint weeks.
  Cardinal B = 0;
  const Cardinal A = DeuxMorceaux(B);
  ASSERT_EQ(Lire(A).IdentifiantCours, Lire(B).IdentifiantCours);

  // Locked, then 0: nothing compacts; unlocked with the list: A merged into the listed B.
  Direct()->VerrouillerCompactage(1, {}, 0);
  Direct()->VerrouillerCompactage(0, {B}, 0);
  EXPECT_TRUE(Cours().ArticleExiste(A));
  EXPECT_EQ(TServicePartielCoursDirect::CompteVerrouCompactage(FBase.get()), 1);
  Direct()->VerrouillerCompactage(-1, {B}, 0);
  EXPECT_EQ(TServicePartielCoursDirect::CompteVerrouCompactage(FBase.get()), 0);
  ASSERT_FALSE(Cours().ArticleExiste(A));
  // The year's weeks covered: all weeks.
  EXPECT_EQ(Lire(B).DomainePotentiel, DomaineAnneeComplete);
  EXPECT_EQ(Liens().NumerosRelationsDeCours(B).size(), 2u);
  EXPECT_EQ(Liens().Relation(Liens().GetNumeroRelation(B, Professeur, FProfs[0])).DomaineRelation, DomaineAnneeComplete);
  EXPECT_EQ(Liens().Relation(Liens().GetNumeroRelation(B, TypeGenreRessource::Classe, FClasses[0])).DomaineRelation,
            Semaines(23, 52));
  // Below the lock count's floor nothing goes negative.
  Direct()->VerrouillerCompactage(-1, {}, 0);
  EXPECT_EQ(TServicePartielCoursDirect::CompteVerrouCompactage(FBase.get()), 0);
}

TEST_F(ServicesCoursDirect, CompactageAppareLesLiensParRangSurUneRessource) {
  // The other piece's links on one resource meet the kept piece's in their order: the first
  // teacher's link is united with the kept one, the second copied, as are the resources the kept
  // piece lacks; the class's weeks are united.
  const Cardinal A = Simple(Semaines(1, 10));
  const Cardinal B = AutreMorceau(A, Semaines(23, 52));
  Lier(A, Professeur, FProfs[0], Semaines(1, 10));
  Lier(A, TypeGenreRessource::Classe, FClasses[0], Semaines(1, 10));
  Lier(B, TypeGenreRessource::Classe, FClasses[0], Semaines(23, 52));
  Lier(B, Professeur, FProfs[1], Semaines(41, 52));
  Lier(B, Professeur, FProfs[0], Semaines(23, 30));
  Lier(B, Professeur, FProfs[0], Semaines(31, 40));
  // The first and second of B's links on that teacher, in the index's order.
  const TCardinalDynArray DansB = Liens().NumerosRelationsDeCoursEtRessource(B, Professeur, FProfs[0]);
  ASSERT_EQ(DansB.size(), 2u);
  const TypeDomaine Uni = Liens().Relation(DansB[0]).DomaineRelation, Copie = Liens().Relation(DansB[1]).DomaineRelation;
  Direct()->VerrouillerCompactage(0, {A}, 0);
  ASSERT_FALSE(Cours().ArticleExiste(B));
  EXPECT_EQ(Lire(A).DomainePotentiel, Semaines(1, 10) + Semaines(23, 52));
  EXPECT_EQ(Liens().NumerosRelationsDeCours(A).size(), 4u);
  const TCardinalDynArray DansA = Liens().NumerosRelationsDeCoursEtRessource(A, Professeur, FProfs[0]);
  ASSERT_EQ(DansA.size(), 2u);
  EXPECT_EQ(Liens().Relation(DansA[0]).DomaineRelation, Semaines(1, 10) + Uni);
  EXPECT_EQ(Liens().Relation(DansA[1]).DomaineRelation, Copie);
  EXPECT_EQ(Liens().Relation(Liens().GetNumeroRelation(A, Professeur, FProfs[1])).DomaineRelation, Semaines(41, 52));
  EXPECT_EQ(Liens().Relation(Liens().GetNumeroRelation(A, TypeGenreRessource::Classe, FClasses[0])).DomaineRelation,
            Semaines(1, 10) + Semaines(23, 52));
}

TEST_F(ServicesCoursDirect, CompactageRefuseSiLesMorceauxDifferent) {
  struct Cas {
    const char* Nom;
    std::function<void(Cardinal B)> Ecarter;
  };
  const Cas LCas[] = {
      {"another subject",
       [&](Cardinal B) {
         TypeCours C = Lire(B);
         C.NumeroMatiere = FAnglais;
         GetServiceCours_DirectBasNiveau(Liste())->DoModifierCours(B, C);
       }},
      {"a precision on a link",
       [&](Cardinal B) {
         const Cardinal L = Liens().GetNumeroRelation(B, Professeur, FProfs[0]);
         TypeRelationCoursRessource R = Liens().Relation(L);
         R.NomGroupe = u"G1";
         GetServiceCours_DirectBasNiveau(Liste())->DoModifierRelationCoursRessource(L, R);
       }},
      {"overlapping weeks",
       [&](Cardinal B) {
         TypeCours C = Lire(B);
         C.DomainePotentiel = Semaines(5, 52);
         GetServiceCours_DirectBasNiveau(Liste())->DoModifierCours(B, C);
       }},
  };
  for (const Cas& X : LCas) {
    const Cardinal A = Simple(Semaines(1, 10));
    const Cardinal B = AutreMorceau(A, Semaines(23, 52));
    Lier(A, Professeur, FProfs[0], Semaines(1, 10));
    Lier(B, Professeur, FProfs[0], Semaines(23, 52));
    X.Ecarter(B);
    Api()->ToutCompacter();
    ASSERT_TRUE(Cours().ArticleExiste(B)) << X.Nom;
    EXPECT_TRUE(Direct()->Supprimer({A, B}, {}).empty());
  }
}

TEST_F(ServicesCoursDirect, DuplicationUnElementParModele) {
  TypeSalle LSalle;
  FBase->Table<TXiSalle>()->InitialiserContenu(LSalle);
  LSalle.Nom = u"B12";
  const Cardinal LB12 = FBase->Table<TXiSalle>()->Creer(LSalle);
  const Cardinal M = Simple(Semaines(1, 22), Pose);
  Lier(M, Professeur, FProfs[0]);
  Lier(M, Salle, LB12);
  Lier(M, TypeGenreRessource::Classe, FClasses[0], Semaines(1, 10));
  Lier(M, TypeGenreRessource::Classe, FClasses[1], Semaines(20, 22));
  TCardinalDynArray LFils;
  PereAvecFils(LFils);

  EXPECT_THROW(Direct()->Dupliquer({M}, 0, DomaineVide.Semaines(), 0, dupCreerSurModele), EArgumentInvalide);
  // One element per model: a missing model and a child without father give 0.
  const TCardinalDynArray R = Direct()->Dupliquer({M, 9999, LFils[0]}, 0, Semaines(5, 15).Semaines(), 3, dupCreerSurModele);
  ASSERT_EQ(R.size(), 3u);
  EXPECT_EQ(R[1], 0u);
  EXPECT_EQ(R[2], 0u);
  ASSERT_NE(R[0], 0u);
  const TypeCours D = Lire(R[0]);
  EXPECT_TRUE(D.EstExtrait);
  EXPECT_EQ(D.Etat, APoser);
  EXPECT_TRUE(D.DomaineCours.EstVide());
  EXPECT_EQ(D.DomainePotentiel, Semaines(5, 15));
  EXPECT_EQ(D.Duree, 3u);
  EXPECT_NE(D.IdentifiantCours, Lire(M).IdentifiantCours);
  // The links on the duplicate's weeks; the one left without weeks is not copied.
  EXPECT_EQ(Liens().NumerosRelationsDeCours(R[0]).size(), 3u);
  EXPECT_EQ(Liens().DomaineDeRessourceDansCours(R[0], TypeGenreRessource::Classe, FClasses[0], DomaineAnneeComplete),
            Semaines(5, 10));
  EXPECT_EQ(Liens().GetNumeroRelation(R[0], TypeGenreRessource::Classe, FClasses[1]), 0u);

  const TCardinalDynArray SansSalle =
      Direct()->Dupliquer({M}, 0, Semaines(5, 15).Semaines(), 0, dupCreerSurModeleSansLesSalles);
  ASSERT_NE(SansSalle[0], 0u);
  EXPECT_EQ(Liens().GetNumeroRelation(SansSalle[0], Salle, LB12), 0u);
  EXPECT_NE(Liens().GetNumeroRelation(SansSalle[0], Professeur, FProfs[0]), 0u);
  // A split's piece must lie within the model's weeks.
  EXPECT_EQ(Direct()->Dupliquer({M}, 0, Semaines(20, 30).Semaines(), 0, dupFractionnement), TCardinalDynArray{0});
  // A placed piece with no placed week of its own is refused, the loop goes on.
  const Cardinal M2 = Simple(DomaineAnneeComplete, Pose);
  TypeCours C2 = Lire(M2);
  C2.DomaineCours = Semaines(1, 22);
  GetServiceCours_DirectBasNiveau(Liste())->DoModifierCours(M2, C2);
  const TCardinalDynArray Morceaux = Direct()->Dupliquer({M2, M2}, 0, Semaines(30, 40).Semaines(), 0, dupFractionnement);
  EXPECT_EQ(Morceaux, (TCardinalDynArray{0, 0}));
  const TCardinalDynArray Depose =
      Direct()->Dupliquer({M2}, 0, Semaines(30, 40).Semaines(), 0, dupFractionnementAvecDepose);
  ASSERT_NE(Depose[0], 0u);
  EXPECT_EQ(Lire(Depose[0]).DomainePotentiel, Semaines(23, 52));  // widened to the period
}

TEST_F(ServicesCoursDirect, OperationsNonOffertes) {
  const Cardinal C = Simple();
  const TypeCours Avant = Lire(C);
  const auto Attendu = [](const std::function<void()>& AAppel, const char* ANom) {
    try {
      AAppel();
      ADD_FAILURE() << ANom;
    } catch (const EOperationNonApplicable& E) {
      EXPECT_EQ(E.Message(), u"méthode de service non implémentée sur Veltrac") << ANom;
    }
  };
  for (Cardinal N : {C, Cardinal(9999)}) {
    Attendu([&] { Direct()->DupliquerFils(N); }, "DupliquerFils");
    Attendu([&] { Direct()->AncrerSeancesPere(N, true); }, "AncrerSeancesPere");
    Attendu([&] { Direct()->CoursPeresEnSimples({N}, true); }, "CoursPeresEnSimples");
  }
  Attendu([&] { Direct()->MajDomainesTousCoursSurModificationPeriode(0, {}, {}, {}, {}); },
          "MajDomainesTousCoursSurModificationPeriode");
  EXPECT_EQ(Lire(C), Avant);
  EXPECT_EQ(Cours().NombreArticles(), 1);
}

TEST_F(ServicesCoursDirect, IdentDuCoursDonneParLaTable) {
  TypeCours C;
  Cours().InitialiserContenu(C);
  C.Ident = 4242;
  C.DomainePotentiel = DomaineAnneeComplete;
  const Cardinal N = GetServiceCours_DirectBasNiveau(Liste())->DoCreerCours(C, true);
  EXPECT_NE(Lire(N).Ident, 4242u);
  EXPECT_EQ(Lire(N).Ident, C.Ident);
  // A link to a resource that does not exist is refused before anything is stored.
  TypeRelationCoursRessource L;
  Liens().InitialiserContenu(L);
  L.NumeroCours = N;
  L.GenreRessource = Professeur;
  L.NumeroRessource = 9999;
  EXPECT_THROW(GetServiceCours_DirectBasNiveau(Liste())->DoCreerRelationCoursRessource(L), EExceptionArticleInexistant);
  EXPECT_EQ(Liens().NombreArticles(), 0);
}

// A father duplicated with its children: each child copied under the duplicate with its links; a
// child that cannot be copied abandons the father's duplicate, nothing of it left.
TEST_F(ServicesCoursDirect, DuplicationDUnPereAvecSesFils) {
  TCardinalDynArray LFils;
  const Cardinal P = PereAvecFils(LFils);
  Lier(LFils[0], Professeur, FProfs[0]);
  Lier(LFils[1], Professeur, FProfs[1], Semaines(1, 10));
  const Integer Avant = Cours().NombreArticles();
  const TCardinalDynArray R = Direct()->Dupliquer({P}, 0, Semaines(5, 15).Semaines(), 0, dupCreerSurModele);
  ASSERT_EQ(R.size(), 1u);
  ASSERT_NE(R[0], 0u);
  EXPECT_EQ(Lire(R[0]).Parente, CoursPere);
  const TCardinalDynArray Copies = Cours().NumerosCoursFils(R[0]);
  ASSERT_EQ(Copies.size(), 2u);
  EXPECT_EQ(Cours().NombreArticles(), Avant + 3);
  for (size_t I = 0; I < 2; ++I) {
    const TypeCours F = Lire(Copies[I]);
    EXPECT_EQ(F.Parente, CoursFils);
    EXPECT_EQ(F.NumeroCoursPere, R[0]);
    EXPECT_EQ(F.Place, Lire(LFils[I]).Place);
    EXPECT_EQ(F.DomainePotentiel, Semaines(5, 15));
    EXPECT_EQ(Liens().DomaineDeRessourceDansCours(Copies[I], Professeur, FProfs[I], DomaineAnneeComplete),
              I == 0 ? Semaines(5, 15) : Semaines(5, 10));
  }
  // The model's family is as it was.
  EXPECT_EQ(Cours().NumerosCoursFils(P), LFils);

  // A split's piece of a child must lie within the child's weeks: when one cannot be made, the
  // father's piece is abandoned whole.
  TypeCours F = Lire(LFils[1]);
  F.DomainePotentiel = Semaines(1, 22);
  GetServiceCours_DirectBasNiveau(Liste())->DoModifierCours(LFils[1], F);
  const Integer AvantRefus = Cours().NombreArticles();
  const Integer LiensAvantRefus = Liens().NombreArticles();
  EXPECT_EQ(Direct()->Dupliquer({P}, 0, Semaines(23, 52).Semaines(), 0, dupFractionnement), TCardinalDynArray{0});
  EXPECT_EQ(Cours().NombreArticles(), AvantRefus);
  EXPECT_EQ(Liens().NombreArticles(), LiensAvantRefus);
  EXPECT_EQ(TServicePartielCoursDirect::CompteVerrouCompactage(FBase.get()), 0);
}

// Splitting a course on weeks: the refusals before anything, nothing to do when the course lies
// within the weeks, and a real split, which needs the placement service this server does not
// register, failing whole.
TEST_F(ServicesCoursDirect, FractionnementSansServiceDePlacement) {
  const Cardinal C = Simple(DomaineAnneeComplete, Pose);
  Cardinal Cree = 77;
  EXPECT_EQ(Direct()->Fractionner(9999, Semaines(1, 22).Semaines(), Cree), TypeRefus{CODE_REFUS_COURS_INEXISTANT});
  EXPECT_EQ(Cree, 0u);
  // The weeks must be whole periods.
  try {
    Direct()->Fractionner(C, Semaines(1, 10).Semaines(), Cree);
    ADD_FAILURE() << "an incomplete split was accepted";
  } catch (const EArgumentInvalide& E) {
    EXPECT_EQ(E.Message(), u"Le domaine de fractionnement est incomplet.");
  }
  // A course within the weeks is left as it is.
  const Cardinal Dedans = Simple(Semaines(1, 22), Pose);
  const TypeCours AvantDedans = Lire(Dedans);
  EXPECT_TRUE(Direct()->Fractionner(Dedans, Semaines(1, 22).Semaines(), Cree).EstVide());
  EXPECT_EQ(Cree, 0u);
  EXPECT_EQ(Lire(Dedans), AvantDedans);

  const TypeCours Avant = Lire(C);
  const Integer Nombre = Cours().NombreArticles();
  try {
    Direct()->Fractionner(C, Semaines(1, 22).Semaines(), Cree);
    ADD_FAILURE() << "a split without the placement service succeeded";
  } catch (const Exception& E) {
    EXPECT_NE(E.Message().find(u"{040F665B-B507-45C3-B8F7-9FA748FEA9C5}"), String::npos) << StringVersUtf8(E.Message());
  }
  EXPECT_EQ(Cree, 0u);
  EXPECT_EQ(Cours().NombreArticles(), Nombre);
  EXPECT_EQ(Lire(C), Avant);
  EXPECT_EQ(TServicePartielCoursDirect::CompteVerrouCompactage(FBase.get()), 0);

  // Splitting a list on a period of the courses' calendar: their weeks all belong to it, no
  // split is needed and nothing changes; an empty list or a missing period changes nothing.
  Direct()->FractionnerCoursDuTableau({C, Dedans, 9999}, FSemestre1);
  Direct()->FractionnerCoursDuTableau({}, FSemestre1);
  Direct()->FractionnerCoursDuTableau({C}, 9999);
  EXPECT_EQ(Cours().NombreArticles(), Nombre);
  EXPECT_EQ(Lire(C), Avant);
}

// A father's children turned into simple courses at their real places, the father deleted; a
// missing course and a course that is no father refused; a child's teacher link loses a group
// name the national-file services do not give.
TEST_F(ServicesCoursDirect, FilsEnCoursSimples) {
  TCardinalDynArray LFils;
  const Cardinal P = PereAvecFils(LFils, Pose);
  const Cardinal Autre = Simple();
  const Cardinal L = Lier(LFils[0], Professeur, FProfs[0]);
  TypeRelationCoursRessource R = Liens().Relation(L);
  R.NomGroupe = u"G1";
  GetServiceCours_DirectBasNiveau(Liste())->DoModifierRelationCoursRessource(L, R);
  const Cardinal PlacePere = Lire(P).Place;

  TCardinalDynArray Finaux{123};
  const TypeRefusMultiple LRefus = Direct()->CoursFilsEnSimples({P, 9999, Autre}, Finaux);
  EXPECT_EQ(Tally(LRefus), (Refus{{CODE_REFUS_COURS_INEXISTANT, 1}, {CODE_REFUS_COURS_NON_PERE, 1}}));
  EXPECT_EQ(Finaux, LFils);
  EXPECT_FALSE(Cours().ArticleExiste(P));
  for (size_t I = 0; I < LFils.size(); ++I) {
    const TypeCours F = Lire(LFils[I]);
    EXPECT_EQ(F.Parente, CoursSimple);
    EXPECT_EQ(F.NumeroCoursPere, LFils[I]);  // its own father now
    EXPECT_EQ(F.Place, PlacePere + static_cast<Cardinal>(I));
  }
  EXPECT_EQ(Liens().Relation(L).NomGroupe, u"");
  EXPECT_EQ(Lire(Autre).Parente, CoursSimple);
  EXPECT_EQ(TServicePartielCoursDirect::CompteVerrouCompactage(FBase.get()), 0);
}

// Copies of a father in which the students move on from one child to the next: each copy's
// children that have a teacher, in ascending order, pass their classes on cyclically; a child
// without teacher keeps its class; the father itself is unchanged.
TEST_F(ServicesCoursDirect, DuplicationAvecPermutationDesEleves) {
  const Cardinal P = Simple(DomaineAnneeComplete, APoser);
  const TCardinalDynArray LFils = {Direct()->CreerFils(P, SemaineAB, 0, 1, 0, 0, 0),
                                   Direct()->CreerFils(P, SemaineAB, 1, 1, 0, 0, 0)};
  TypeCours LTroisieme = Lire(LFils[1]);
  Cardinal Troisieme = 0;
  Direct()->CreerSurModele(LTroisieme, Troisieme);
  using G = TypeGenreRessource;
  Lier(LFils[0], Professeur, FProfs[0]);
  Lier(LFils[0], G::Classe, FClasses[0]);
  Lier(LFils[1], Professeur, FProfs[1]);
  Lier(LFils[1], G::Classe, FClasses[1]);
  Lier(Troisieme, G::Classe, FClasses[1]);
  ASSERT_EQ(Cours().NumerosCoursFils(P).size(), 3u);

  EXPECT_TRUE(Direct()->DupliquerPermuter(P, DomaineVide.Semaines()).empty());
  const TCardinalDynArray R = Direct()->DupliquerPermuter(P, Semaines(1, 22).Semaines());
  ASSERT_EQ(R.size(), 3u);
  EXPECT_EQ(R[0], P);
  // The class each child holds, found by its teacher (0: the child without teacher).
  const auto ClasseDuProf = [&](Cardinal ACopie, Cardinal AProf) {
    for (Cardinal F : Cours().NumerosCoursFils(ACopie)) {
      const bool AProfLie = AProf ? Liens().GetNumeroRelation(F, Professeur, AProf) != 0
                                  : Liens().NumerosRelationsDeCoursEtGenre(F, Professeur).empty();
      if (!AProfLie) continue;
      const TCardinalDynArray Classes = Liens().NumerosRelationsDeCoursEtGenre(F, G::Classe);
      return Classes.size() == 1 ? Liens().Relation(Classes[0]).NumeroRessource : Cardinal(0);
    }
    return Cardinal(0);
  };
  // The first copy: the two classes swapped; the second: swapped again.
  EXPECT_EQ(ClasseDuProf(R[1], FProfs[0]), FClasses[1]);
  EXPECT_EQ(ClasseDuProf(R[1], FProfs[1]), FClasses[0]);
  EXPECT_EQ(ClasseDuProf(R[1], 0), FClasses[1]);
  EXPECT_EQ(ClasseDuProf(R[2], FProfs[0]), FClasses[0]);
  EXPECT_EQ(ClasseDuProf(R[2], FProfs[1]), FClasses[1]);
  EXPECT_EQ(ClasseDuProf(P, FProfs[0]), FClasses[0]);
  EXPECT_EQ(ClasseDuProf(P, FProfs[1]), FClasses[1]);
  for (Cardinal C : {R[1], R[2]}) EXPECT_EQ(Lire(C).DomainePotentiel, Semaines(1, 22));
  EXPECT_THROW(Direct()->DupliquerPermuter(9999, Semaines(1, 22).Semaines()), EExceptionArticleInexistant);
}

// A course taken out of its compaction group is no longer merged with its other piece; a course
// alone in its group keeps it; a child stands for its father.
TEST_F(ServicesCoursDirect, SortieDuGroupeDeCompactage) {
  const Cardinal A = Simple(Semaines(1, 22));
  const Cardinal B = AutreMorceau(A, Semaines(23, 52));
  ASSERT_EQ(Lire(A).IdentifiantCours, Lire(B).IdentifiantCours);
  Direct()->DesactiverRecompactageCoursNumero(A);
  EXPECT_NE(Lire(A).IdentifiantCours, Lire(B).IdentifiantCours);
  EXPECT_NE(Lire(A).IdentifiantCours, 0u);
  Api()->ToutCompacter();
  EXPECT_TRUE(Cours().ArticleExiste(A));
  EXPECT_TRUE(Cours().ArticleExiste(B));

  const Cardinal Seul = Simple();
  const Cardinal Groupe = Lire(Seul).IdentifiantCours;
  Direct()->DesactiverRecompactageCoursNumero(Seul);
  EXPECT_EQ(Lire(Seul).IdentifiantCours, Groupe);
  Direct()->DesactiverRecompactageCoursNumero(9999);

  // A father sharing its group: given by a child, the father and its children leave it.
  TCardinalDynArray LFils;
  const Cardinal P = PereAvecFils(LFils);
  TypeCours LAutre = Lire(P);
  LAutre.Parente = CoursSimple;
  Cardinal Autre = 0;
  Direct()->CreerSurModele(LAutre, Autre);
  const Cardinal GroupePere = Lire(P).IdentifiantCours;
  ASSERT_EQ(Lire(Autre).IdentifiantCours, GroupePere);
  Direct()->DesactiverRecompactageCoursNumero(LFils[0]);
  EXPECT_NE(Lire(P).IdentifiantCours, GroupePere);
  for (Cardinal F : LFils) EXPECT_NE(Lire(F).IdentifiantCours, GroupePere);
  EXPECT_EQ(Lire(Autre).IdentifiantCours, GroupePere);
}

}  // namespace
}  // namespace test
}  // namespace qv
