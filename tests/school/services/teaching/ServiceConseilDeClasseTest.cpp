// The class councils' service and the council sheet it reads: the findings of a participant at a
// council's place (other councils, imposed or obligatory there, the maximum of councils, hindering
// lessons, places past the session ignored, a temporary link that never stays), and the service's
// councils for classes (colours, teams, main teachers, the presence session), obligations with
// their clash check, the session's dates and the school year followed, copies and deletions.
#include "tests/support/school/services/teaching/AideServicesCours.h"

#include "core/base/Exception.h"
#include "school/services/assessment/FicheConseil.h"
#include "school/services/assessment/ServicesConvocationsConseil.h"
#include "school/services/assessment/ServicesIndisponibilitesConseil.h"
#include "school/services/assessment/ServicesSessionsConseil.h"
#include "school/services/teaching/ServiceCoursConseilDeClasse.h"
#include "school/services/teaching/ServiceConseilDeClasse.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/tables/assessment/TableDor_HoraireSession.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/Requetes_Conseils.h"
#include "school/tables/assessment/Requetes_SessionsConseil.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

namespace qv {
namespace test {
namespace {

const TypeDiagnosticsConseil Tout{DConseil,      DConseilVerrouille, DConseilObligatoire, DIndisponible,
                                  DConseilProf,  DCoursGenant,       DConseilAutre};

class ServiceConseilDeClasse : public ServicesCoursTest {
 protected:
  void CreerServices() override {
    ServicesCoursTest::CreerServices();
    Creer<TServiceConvocationConseil>(Liste(), nullptr, FBase.get());
    Creer<TServiceIndisponibiliteConseil>(Liste(), nullptr, FBase.get());
    Creer<TServiceCoursConseilDeClasse>(Liste(), nullptr, FBase.get());
    Creer<TServiceConseilDeClasse>(Liste(), nullptr, FBase.get());
    FSession = Session(u"T1", Date(2026, 10, 5), Date(2026, 10, 9));
  }
  // Monday to Friday, 20 places a day (the grid's), 2 places by default.
  Cardinal Session(const char16_t* ALibelle, TDateTime ADebut, TDateTime AFin, Cardinal ADureeParJour = 20,
                   Cardinal ANbMax = 0) {
    return ArticleEssai<TXiSessionConseil>(*FBase, FIdent, [&](TypeSessionConseil& S) {
      S.Libelle = ALibelle;
      S.DateDebut = ADebut;
      S.DateFin = AFin;
      S.PlacesParSequence = 2;
      S.DureeParJour = ADureeParJour;
      S.JoursDansSession = 5;
      S.PlacesDansSession = 100;
      S.DureeParDefaut = 2;
      S.NbMaxConseils = ANbMax;
      S.ProfsObligatoiresSurAjoutConseil = false;
      S.PlaceRelativeAKrT = 0;  // the sessions' days are the grid's
    });
  }
  TRef<IServiceConseilDeClasse> Service() { return GetServiceConseilDeClasse(Liste()); }
  TXiConseilDeClasse& Conseils() { return *FBase->Table<TXiConseilDeClasse>(); }
  TXiIndisponibiliteConseil& Indispos() { return *FBase->Table<TXiIndisponibiliteConseil>(); }
  // A council of the session on a course of its own at that place, with these teachers
  // (obligatory or not).
  Cardinal Conseil(Cardinal APlace, Cardinal ADuree, TypeEtatCours AEtat,
                   std::initializer_list<std::pair<Cardinal, bool>> AProfs, Cardinal ASession = 0) {
    TypeCours C;
    Cours().InitialiserContenu(C);
    C.StatutCours = ConseilDeClasse;
    C.Place = AEtat == APoser ? 65535 : APlace;
    C.Duree = ADuree;
    C.Etat = AEtat;
    C.Periode = SemaineAB;
    C.DomainePotentiel = DomaineAnneeComplete;
    Cardinal N = 0;
    Direct()->CreerSurModele(C, N);
    for (const auto& [T, Obligatoire] : AProfs) Obliger(Lier(N, Professeur, T), Obligatoire);
    Cardinal K = 0;
    Service()->Creer(ASession ? ASession : FSession, N, K);
    return K;
  }
  void Obliger(Cardinal ALien, bool AObligatoire) {
    TypeRelationCoursRessource R = Liens().Lire(ALien);
    R.RessourceObligatoire = AObligatoire;
    Liens().Modifier(ALien, R);
  }
  Cardinal CoursDe(Cardinal K) { return Conseils().Lire(K).NumeroCours; }
  TCardinalDynArray LiensProf(Cardinal K, Cardinal T) {
    return Liens().NumerosRelationsDeCoursEtRessource(CoursDe(K), Professeur, T);
  }
  bool Obligatoire(Cardinal K, Cardinal T) {
    const TCardinalDynArray L = LiensProf(K, T);
    return !L.empty() && Liens().Lire(L.front()).RessourceObligatoire;
  }
  bool Place(Cardinal K) { return Lire(CoursDe(K)).Etat != APoser; }
  Cardinal Indispo(Cardinal K, Cardinal ADebut, Cardinal AFin) {
    return ArticleEssai<TXiIndisponibiliteConseil>(*FBase, FIdent, [&](TypeIndisponibiliteConseil& U) {
      U.NumeroConseil = K;
      U.PlaceDebut = ADebut;
      U.PlaceFin = AFin;
    });
  }
  std::vector<std::pair<Cardinal, Cardinal>> IndisposDe(Cardinal K) {
    std::vector<std::pair<Cardinal, Cardinal>> R;
    for (const Cardinal I : Indispos().GetListeIndisponibilitesDeConseil(K))
      R.emplace_back(Indispos().Lire(I).PlaceDebut, Indispos().Lire(I).PlaceFin);
    std::sort(R.begin(), R.end());
    return R;
  }
  TypeDiagnosticsConseil DiagProf(Cardinal K, Cardinal T, TypeDiagnosticsConseil AContraintes = Tout) {
    auto* S = dynamic_cast<TServicesBaseTransactionnel*>(Service().get());
    return DiagnosticRessourceAuConseil(S, Professeur, T, AContraintes, K, true);
  }
  Cardinal Classe(const char16_t* ANom, Integer ACouleur, Cardinal APrincipal = 0) {
    return ArticleEssai<TXiClasse>(*FBase, FIdent, [&](TypeClasse& C) {
      C.Nom = ANom;
      C.Couleur = ACouleur;
      C.NumeroProfPrincipal = APrincipal;
    });
  }

  Cardinal FSession = 0;
};

// The findings of a teacher at the council's place, in the cell of its first place.
TEST_F(ServiceConseilDeClasse, DiagnosticDUnProfesseurAuConseil) {
  const Cardinal T = FProfs[0], U = FProfs[1];
  struct Cas {
    const char* Nom;
    TypeEtatCours EtatAutre;
    Cardinal PlaceAutre;
    bool ObligatoireAutre;
    TypeDiagnosticsConseil Attendu;
  };
  const Cas LCas[] = {
      {"no other council", APoser, 0, false, {}},
      {"overlapping, not obligatory", Pose, 11, false, {DConseil}},
      {"overlapping, obligatory", Pose, 11, true, {DConseil, DConseilObligatoire}},
      {"overlapping, imposed", Impose, 11, true, {DConseilVerrouille, DConseilObligatoire}},
      {"on the span's last place", Pose, 13, false, {DConseil}},
      {"right after the span", Pose, 14, false, {}},
  };
  for (const Cas& X : LCas) {
    const Cardinal K = Conseil(10, 4, Pose, {{T, false}, {U, false}});
    const Cardinal Autre = Conseil(X.PlaceAutre, 2, X.EtatAutre, {{T, X.ObligatoireAutre}});
    EXPECT_EQ(DiagProf(K, T), X.Attendu) << X.Nom;
    EXPECT_TRUE(DiagProf(K, U).EstVide()) << X.Nom;  // not in the other council
    EXPECT_EQ(DiagProf(K, T, {DCoursGenant}), TypeDiagnosticsConseil{}) << X.Nom;  // restricted
    Service()->Supprimer(K);
    Service()->Supprimer(Autre);
  }
  // An unplaced council finds nothing, whatever clashes.
  const Cardinal K = Conseil(0, 4, APoser, {{T, false}});
  Conseil(10, 2, Pose, {{T, true}});
  EXPECT_TRUE(DiagProf(K, T).EstVide());
}

// The teacher's own unavailable places count on the council's span only; a main teacher of the
// council's class is looked at as any teacher, in his own rubric.
TEST_F(ServiceConseilDeClasse, DiagnosticDUnProfesseurIndisponibleOuPrincipal) {
  const Cardinal T = FProfs[0], U = FProfs[1];
  const Cardinal K = Conseil(10, 4, Pose, {{T, false}, {U, false}});
  const auto Indisponible = [&](Cardinal P, Cardinal ADebut, Cardinal AFin) {
    ArticleEssai<TXiIndisponibiliteParticipantConseil>(*FBase, FIdent, [&](TypeIndisponibiliteParticipantConseil& I) {
      I.NumeroSession = FSession, I.PlaceDebut = ADebut, I.PlaceFin = AFin;
      I.GenreParticipant = PC_Professeur, I.NumeroParticipant = P;
    });
  };
  Indisponible(T, 13, 15);  // the span's last place
  Indisponible(U, 14, 20);  // right after it
  EXPECT_EQ(DiagProf(K, T), TypeDiagnosticsConseil{DIndisponible});
  EXPECT_TRUE(DiagProf(K, U).EstVide());

  const Cardinal A = Classe(u"5A", 0, U);
  Lier(CoursDe(K), qv::Classe, A);
  ASSERT_TRUE(FBase->Requetes<TRequetesConseils>()->EstProfPrincipalDuConseil(U, K));
  Conseil(8, 3, Impose, {{U, true}});
  EXPECT_EQ(DiagProf(K, U), (TypeDiagnosticsConseil{DConseilVerrouille, DConseilObligatoire}));
  EXPECT_EQ(DiagProf(K, T), TypeDiagnosticsConseil{DIndisponible});
}

// The sheet's rubrics: eight headers that stay, the council's teachers by name, and the maximum
// of overlapping councils (1 reached by one other, 0 never).
TEST_F(ServiceConseilDeClasse, RubriquesEtMaximumDeConseils) {
  TypeProfesseur P = FBase->Table<TXiProfesseur>()->Lire(FProfs[1]);  // DUPONT before MARTIN
  const Cardinal K = Conseil(10, 4, Pose, {{FProfs[0], false}, {FProfs[1], false}});
  TypeFicheConseil F;
  InitialiserFicheConseil(FBase.get(), F, FSession);
  EXPECT_EQ(F.NombreRubriques, 8u);
  EXPECT_EQ(std::vector<Integer>(F.LignePremiereRubrique, F.LignePremiereRubrique + 8),
            (std::vector<Integer>{1, 2, 3, 4, 5, 6, 7, 8}));
  ChargerFicheConseil(FBase.get(), F, K);
  ASSERT_EQ(F.NombreRubriques, 10u);
  EXPECT_EQ(F.ListeRubriques[3].NumeroRessource, FProfs[1]);
  EXPECT_EQ(F.ListeRubriques[3].GenreRubriqueConseil, RubProfesseurConseil);
  EXPECT_EQ(F.ListeRubriques[4].NumeroRessource, FProfs[0]);
  EXPECT_EQ(F.LignePremiereRubrique[RubClasseConseil], 6);
  EXPECT_FALSE(F.DepassementNbMaxConseils);
  RetirerConseilDeLaFiche(FBase.get(), F, K, true);
  EXPECT_EQ(F.NombreRubriques, 8u);
  LibererFicheConseil(F);

  for (const auto& [Max, Attendu] : {std::pair{1u, true}, std::pair{2u, false}, std::pair{0u, false}}) {
    const Cardinal S = Session(Max == 1 ? u"M1" : Max == 2 ? u"M2" : u"M0", Date(2026, 10, 5), Date(2026, 10, 9), 20, Max);
    const Cardinal A = Conseil(10, 4, Pose, {{FProfs[0], false}}, S);
    Conseil(12, 4, Pose, {}, S);
    Conseil(30, 4, Pose, {}, S);  // apart
    TypeFicheConseil G;
    ChargerFicheConseil(FBase.get(), G, A);
    EXPECT_EQ(G.DepassementNbMaxConseils, Attendu) << Max;
    LibererFicheConseil(G);
  }
}

// Places outside the session's grid, from an unavailability or a course running past its end,
// are ignored; a session whose days have no length is refused before anything is read.
TEST_F(ServiceConseilDeClasse, PlacesHorsSessionIgnoreesEtJourNulRefuse) {
  const Cardinal T = FProfs[0];
  const Cardinal K = Conseil(96, 4, Pose, {{T, false}});
  Indispo(K, 90, 100000);
  Conseil(98, 40, Pose, {{T, false}});
  TypeFicheConseil F;
  ChargerFicheConseil(FBase.get(), F, K);
  EXPECT_EQ(F.Impossibilites.size(), 100u);
  EXPECT_NE(F.Impossibilites[99] & cConseilIndisponible, 0u);
  LibererFicheConseil(F);
  EXPECT_EQ(DiagProf(K, T), (TypeDiagnosticsConseil{DConseil}));

  const Cardinal Vide = Session(u"Vide", Date(2026, 10, 5), Date(2026, 10, 9), 0);
  const Cardinal KV = Conseil(0, 2, Pose, {{T, false}}, Vide);
  try {
    DiagProf(KV, T);
    ADD_FAILURE();
  } catch (const EResultat& E) {
    EXPECT_EQ(E.Message(), u"Modification impossible");
  }
}

// A teacher outside the council's course is looked at through a temporary link: the links table
// is as it was afterwards, also when the diagnostic raises, and the call's level commits nothing
// of it.
TEST_F(ServiceConseilDeClasse, LienTemporaireJamaisGarde) {
  const Cardinal T = FProfs[0], U = FProfs[1];
  const Cardinal K = Conseil(10, 4, Pose, {{U, false}});
  Conseil(10, 2, Pose, {{T, true}});
  const Integer Avant = Liens().NombreArticles();
  EXPECT_EQ(DiagProf(K, T), (TypeDiagnosticsConseil{DConseil, DConseilObligatoire}));
  EXPECT_EQ(Liens().NombreArticles(), Avant);
  EXPECT_TRUE(LiensProf(K, T).empty());

  const Cardinal Vide = Session(u"Vide", Date(2026, 10, 5), Date(2026, 10, 9), 0);
  const Cardinal KV = Conseil(0, 2, Pose, {{U, false}}, Vide);
  const Integer AvantVide = Liens().NombreArticles();
  EXPECT_THROW(DiagProf(KV, T), EResultat);
  EXPECT_EQ(Liens().NombreArticles(), AvantVide);
  EXPECT_TRUE(LiensProf(KV, T).empty());
}

// A lesson of the teacher during the session hinders only with the obligatory priority.
TEST_F(ServiceConseilDeClasse, CoursGenantSelonSaPriorite) {
  const Cardinal T = FProfs[0];
  const Cardinal Lecon = Simple(DomaineAnneeComplete, Pose);  // places 4 and 5 of Monday
  Lier(Lecon, Professeur, T);
  const Cardinal K = Conseil(4, 2, Pose, {{T, false}});
  const auto Priorite = [&](TypePrioriteCoursGenant P) {
    ArticleEssai<TXiCoursGenantSession>(*FBase, FIdent, [&](TypeCoursGenantSession& G) {
      G.NumeroSession = FSession;
      G.NumeroCours = Lecon;
      G.Priorite = P;
    });
  };
  EXPECT_TRUE(DiagProf(K, T).EstVide());  // no record: not hindering
  Priorite(pcgNonObligatoire);
  EXPECT_TRUE(DiagProf(K, T).EstVide());
  FBase->Table<TXiCoursGenantSession>()->Vider();
  Priorite(pcgObligatoire);
  EXPECT_EQ(DiagProf(K, T), (TypeDiagnosticsConseil{DCoursGenant}));
}

// A lesson cancelled over the session's weeks hinders no more, unless the councils themselves
// cancelled it.
TEST_F(ServiceConseilDeClasse, CoursGenantSelonSaCauseDAnnulation) {
  const Cardinal T = FProfs[0];
  const Cardinal Lecon = Simple(DomaineAnneeComplete, Pose);  // places 4 and 5 of Monday
  Lier(Lecon, Professeur, T);
  const Cardinal K = Conseil(4, 2, Pose, {{T, false}});
  ArticleEssai<TXiCoursGenantSession>(*FBase, FIdent, [&](TypeCoursGenantSession& G) {
    G.NumeroSession = FSession;
    G.NumeroCours = Lecon;
    G.Priorite = pcgObligatoire;
  });
  const TypeDomaine Semaines = FBase->Requetes<TRequetesSessionsConseil>()->DomaineDeSession(FSession);
  ASSERT_FALSE(Semaines.EstVide());
  const struct {
    TypeCauseAnnulationCours Cause;
    bool Genant;
  } Cas[] = {{cacManuelle, false}, {cacTemporaire, false}, {cacSessionConseil, true}, {cacConseilDeClasse, true}};
  for (const auto& X : Cas) {
    TXiAnnulationCours& Annulations = *FBase->Table<TXiAnnulationCours>();
    Annulations.Vider();
    TypeAnnulationCours A{};
    A.Ident = ++FIdent;
    A.NumeroCours = Lecon;
    A.GenreCauseAnnulation = X.Cause;
    A.DomaineAnnulation = Semaines;
    Annulations.CreerArticleSansControle(A);
    EXPECT_EQ(DiagProf(K, T), X.Genant ? TypeDiagnosticsConseil{DCoursGenant} : TypeDiagnosticsConseil{})
        << int(X.Cause);
  }
}

// ---- the service

// A council for classes: the classes' common colour or the default one, a main teacher of the
// team linked once and obligatory, the rest of the team as the session says.
TEST_F(ServiceConseilDeClasse, NouveauAvecClassesCouleursEtEquipe) {
  const Cardinal A = Classe(u"5A", 255, FProfs[0]), B = Classe(u"5B", 255), C = Classe(u"5C", 1234);
  const Cardinal Lecon = Simple(DomaineAnneeComplete, Pose);
  Lier(Lecon, qv::Classe, A);
  Lier(Lecon, Professeur, FProfs[0]);
  Lier(Lecon, Professeur, FProfs[1]);
  struct Cas {
    TCardinalDynArray Classes;
    Cardinal Couleur;
  };
  for (const Cas& X : {Cas{{A, B}, 255}, Cas{{A, C}, 0x0099FFFF}, Cas{{}, 0x0099FFFF}}) {
    Cardinal K = 0;
    Service()->NouveauAvecClasses(FSession, X.Classes, {FSemestre1}, 0, false, false, K);
    EXPECT_EQ(Conseils().Lire(K).CouleurConseil, X.Couleur);
    const TypeCours Cours = Lire(CoursDe(K));
    EXPECT_EQ(Cours.StatutCours, ConseilDeClasse);
    EXPECT_EQ(Cours.Etat, APoser);
    EXPECT_EQ(Cours.Place, 65535u);
    EXPECT_EQ(Cours.Duree, 2u);
    if (X.Classes.empty()) continue;
    EXPECT_EQ(LiensProf(K, FProfs[0]).size(), 1u);
    EXPECT_TRUE(Obligatoire(K, FProfs[0]));
    EXPECT_EQ(LiensProf(K, FProfs[1]).size(), 1u);
    EXPECT_FALSE(Obligatoire(K, FProfs[1]));
  }
  Cardinal K = 0;
  EXPECT_THROW(Service()->NouveauAvecClasses(0, {A}, {}, 0, false, false, K), EExceptionArticleInexistant);
}

// The class's delegates are summoned once, whoever else is in the class; a class added again
// summons nobody twice.
TEST_F(ServiceConseilDeClasse, DeleguesConvoques) {
  const Cardinal A = Classe(u"5A", 0);
  const auto Eleve = [&](const char16_t* ANom, bool ADelegue) {
    const Cardinal E = ArticleEssai<TXiEleve>(*FBase, FIdent, [&](TypeEleve& X) {
      X.Nom = ANom;
      X.EstDelegue = ADelegue;
    });
    ArticleEssai<TXiRelationRessourceEleve>(*FBase, FIdent, [&](TypeRelationRessourceEleve& R) {
      R.GenreRessource = qv::Classe;
      R.NumeroRessource = A;
      R.NumeroEleve = E;
    });
    return E;
  };
  const Cardinal D1 = Eleve(u"UN", true), D2 = Eleve(u"DEUX", true);
  Eleve(u"TROIS", false);
  Cardinal K = 0;
  Service()->NouveauAvecClasses(FSession, {A}, {}, 0, false, false, K);
  Service()->AjouterClasses(K, {A}, {}, 0, false, false);
  const TXiConvocationConseil& V = *FBase->Table<TXiConvocationConseil>();
  EXPECT_EQ(V.GetListeConvocationsDeConseil(K).size(), 2u);
  for (const Cardinal D : {D1, D2}) EXPECT_NE(V.GetNumeroConvocation(GCC_Eleve, D, K), 0u);
}

// With a presence session in which the class has a council, its teachers are linked keeping
// their obligation; the whole team is taken otherwise.
TEST_F(ServiceConseilDeClasse, SessionDePresence) {
  const Cardinal A = Classe(u"5A", 0);
  const Cardinal Presence = Session(u"T0", Date(2026, 9, 7), Date(2026, 9, 11));
  const Cardinal KP = Conseil(0, 2, APoser, {{FProfs[0], true}, {FProfs[1], false}}, Presence);
  Lier(CoursDe(KP), qv::Classe, A);
  Cardinal K = 0;
  Service()->NouveauAvecClasses(FSession, {A}, {}, Presence, false, true, K);
  EXPECT_TRUE(Obligatoire(K, FProfs[0]));
  EXPECT_EQ(LiensProf(K, FProfs[1]).size(), 1u);
  EXPECT_FALSE(Obligatoire(K, FProfs[1]));
  Service()->NouveauAvecClasses(FSession, {A}, {}, Presence, false, false, K);
  EXPECT_FALSE(Obligatoire(K, FProfs[0]));  // the criterion not kept: the team's rule
}

// A teacher already in the council through a team, not obligatory, becomes obligatory when a
// class he is main teacher of (first or second) is added; his one link is changed, not doubled.
// A teacher of the added class's team who is not its main teacher keeps his link as it was.
TEST_F(ServiceConseilDeClasse, ProfPrincipalDejaLieRenduObligatoire) {
  const Cardinal T = FProfs[0], U = FProfs[1];
  for (const bool Second : {false, true}) {
    const Cardinal B = Classe(Second ? u"4B" : u"5B", 0);
    const Cardinal A = Classe(Second ? u"4A" : u"5A", 0);
    TypeClasse CA = FBase->Table<TXiClasse>()->Lire(A);
    (Second ? CA.NumeroProfPrincipal2 : CA.NumeroProfPrincipal) = T;
    FBase->Table<TXiClasse>()->Modifier(A, CA);
    for (const Cardinal C : {A, B}) {
      const Cardinal Lecon = Simple(DomaineAnneeComplete, Pose);
      Lier(Lecon, qv::Classe, C);
      Lier(Lecon, Professeur, T);
      Lier(Lecon, Professeur, U);
    }
    Cardinal K = 0;
    Service()->NouveauAvecClasses(FSession, {B}, {FSemestre1}, 0, false, false, K);
    ASSERT_EQ(LiensProf(K, T).size(), 1u) << Second;
    ASSERT_FALSE(Obligatoire(K, T)) << Second;
    ASSERT_FALSE(Obligatoire(K, U)) << Second;

    Service()->AjouterClasses(K, {A}, {FSemestre1}, 0, false, false);
    EXPECT_EQ(LiensProf(K, T).size(), 1u) << Second;
    EXPECT_TRUE(Obligatoire(K, T)) << Second;
    EXPECT_EQ(LiensProf(K, U).size(), 1u) << Second;
    EXPECT_FALSE(Obligatoire(K, U)) << Second;
  }
}

// A failing class leaves no council; the others are made and listed; no success counted.
TEST_F(ServiceConseilDeClasse, NouveauxParClasseTableauClasseEnEchec) {
  const Cardinal A = Classe(u"5A", 7);
  const Integer CoursAvant = Cours().NombreArticles();
  TCardinalDynArray Crees;
  const TRef<IResultat> R =
      Service()->NouveauxParClasseTableau(FSession, {A, 9999}, {FSemestre1}, 0, false, false, Crees, OOT_ContinuerSiErreur);
  ASSERT_EQ(Crees.size(), 1u);
  EXPECT_EQ(Conseils().NombreArticles(), 1);
  EXPECT_EQ(Cours().NombreArticles(), CoursAvant + 1);
  EXPECT_EQ(Conseils().Lire(Crees[0]).CouleurConseil, 7u);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), u"Problème de construction de conseil pour classe");
  Crees.clear();
  EXPECT_FALSE(Service()->NouveauxParClasseTableau(FSession, {A}, {}, 0, false, false, Crees, OOT_ContinuerSiErreur));
  EXPECT_EQ(Crees.size(), 1u);
}

// A free Wednesday afternoon gives the council an unavailability on the session's third day,
// from the lunch break's end to the day's end.
TEST_F(ServiceConseilDeClasse, IndisponibilitesInitialesDUnApresMidiLibre) {
  TParametresGrille& G = *FBase->Parametres<TParametresGrille>();
  G.SetDemiPensionDebutFin(8, 10);
  G.SetJourLibre(ApresMidi, 2, true);
  Cardinal K = 0;
  Service()->NouveauAvecClasses(FSession, {}, {}, 0, false, false, K);
  EXPECT_EQ(IndisposDe(K), (std::vector<std::pair<Cardinal, Cardinal>>{{48, 59}}));
}

// Making a teacher obligatory where he clashes: unplaced and listed with leave, nothing changed
// without; a main teacher and a president stay obligatory.
TEST_F(ServiceConseilDeClasse, ObligationsEtConflits) {
  const Cardinal T = FProfs[0];
  const Cardinal K = Conseil(10, 4, Pose, {{T, false}});
  Conseil(10, 2, Pose, {{T, true}});
  TCardinalDynArray Deplaces;
  EXPECT_FALSE(Service()->SetObligatoireTableauProfsDansTableau({T}, {K}, true, {DConseil}, false, Deplaces,
                                                                 OOT_ContinuerSiErreur));
  EXPECT_TRUE(Deplaces.empty());
  EXPECT_TRUE(Place(K));
  EXPECT_FALSE(Obligatoire(K, T));
  // Constraints that do not name the clash: made obligatory, still placed.
  Service()->SetObligatoireTableauProfsDansTableau({T}, {K}, true, {DIndisponible}, false, Deplaces, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Obligatoire(K, T));
  Service()->SetObligatoireTableauProfsDansTableau({T}, {K}, false, {}, false, Deplaces, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Obligatoire(K, T));
  Service()->SetObligatoireTableauProfsDansTableau({T}, {K}, true, {DConseil}, true, Deplaces, OOT_AnnulerSiErreur);
  EXPECT_EQ(Deplaces, TCardinalDynArray{K});
  EXPECT_FALSE(Place(K));
  EXPECT_TRUE(Obligatoire(K, T));

  // The main teacher of a class of the council.
  const Cardinal A = Classe(u"5A", 0, FProfs[1]);
  Lier(CoursDe(K), qv::Classe, A);
  Obliger(Lier(CoursDe(K), Professeur, FProfs[1]), true);
  Service()->SetObligatoireTableauProfsDansTableau({FProfs[1]}, {K}, false, {}, false, Deplaces, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Obligatoire(K, FProfs[1]));

  // A president.
  const Cardinal P = ArticleEssai<TXiPersonnel>(*FBase, FIdent, [](TypePersonnel& X) { X.Nom = u"CHEF"; });
  const Cardinal V = ArticleEssai<TXiConvocationConseil>(*FBase, FIdent, [&](TypeConvocationConseil& C) {
    C.NumeroConseil = K;
    C.GenreConvoque = GCC_President;
    C.NumeroConvoque = P;
    C.EstObligatoire = true;
  });
  Service()->SetObligatoireTableauPersonnelsDansTableau({P}, {K}, false, {}, false, Deplaces, OOT_AnnulerSiErreur);
  EXPECT_TRUE(FBase->Table<TXiConvocationConseil>()->Lire(V).EstObligatoire);
  // Adding the teacher where he is missing.
  const Cardinal Seul = Conseil(50, 2, Pose, {});
  Service()->RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau({Seul}, T, false, {DConseil}, Deplaces,
                                                                           OOT_AnnulerSiErreur);
  EXPECT_TRUE(LiensProf(Seul, T).empty());
  Service()->RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau({Seul}, T, true, {DConseil}, Deplaces,
                                                                           OOT_AnnulerSiErreur);
  EXPECT_TRUE(Obligatoire(Seul, T));
  EXPECT_TRUE(Deplaces.empty());
}

// The session's dates and the school year: a shift moves the council and its unavailabilities,
// unplacing rather than wrapping below 0; a shorter year unplaces and trims.
TEST_F(ServiceConseilDeClasse, DatesDeSessionEtAnneeScolaire) {
  const Cardinal K = Conseil(30, 2, Pose, {});
  Indispo(K, 5, 25);
  Indispo(K, 45, 55);
  Service()->TraiterSurModificationPlageDates(K, Date(2026, 10, 6), Date(2026, 10, 9), 1, 0);
  EXPECT_EQ(Lire(CoursDe(K)).Place, 10u);
  EXPECT_EQ(IndisposDe(K), (std::vector<std::pair<Cardinal, Cardinal>>{{0, 5}, {25, 35}}));
  Service()->TraiterSurModificationPlageDates(K, Date(2026, 10, 7), Date(2026, 10, 9), 1, 0);
  EXPECT_FALSE(Place(K));  // 10 - 20 would wrap

  const Cardinal L = Conseil(28, 4, Pose, {});
  Indispo(L, 20, 35);
  Indispo(L, 40, 45);
  Service()->TraiterSurChangementAnneeScolaire(L, false, 30);
  EXPECT_FALSE(Place(L));
  EXPECT_EQ(IndisposDe(L), (std::vector<std::pair<Cardinal, Cardinal>>{{20, 29}}));
  EXPECT_FALSE(Service()->TraiterTableauSurChangementAnneeScolaire({L}, true, 30, OOT_AnnulerSiErreur));
}

// A copy placed on a holiday of the target session is unplaced; one on an open day keeps its
// place, its teachers, unavailabilities and colour.
TEST_F(ServiceConseilDeClasse, DupliquerDansSession) {
  const Cardinal K = Conseil(22, 2, Pose, {{FProfs[0], false}});  // the second day
  Indispo(K, 0, 3);
  Service()->ModifierCouleurConseil(K, 42);
  const Cardinal Cible = Session(u"T2", Date(2027, 1, 4), Date(2027, 1, 8));
  Cardinal Copie = 0;
  Service()->DupliquerDansSession(K, Cible, false, true, Copie);
  EXPECT_TRUE(Place(Copie));
  EXPECT_EQ(Lire(CoursDe(Copie)).Place, 22u);
  EXPECT_EQ(Conseils().Lire(Copie).CouleurConseil, 42u);
  EXPECT_EQ(Conseils().Lire(Copie).NumeroSession, Cible);
  EXPECT_EQ(LiensProf(Copie, FProfs[0]).size(), 1u);
  EXPECT_EQ(IndisposDe(Copie), IndisposDe(K));
  ArticleEssai<TXiJourFerie>(*FBase, FIdent, [](TypeJourFerie& J) {
    J.DateDebut = Date(2027, 1, 5);
    J.DateFin = Date(2027, 1, 5);
  });
  Service()->DupliquerDansSession(K, Cible, false, false, Copie);
  EXPECT_FALSE(Place(Copie));
  EXPECT_TRUE(IndisposDe(Copie).empty());
}

// A deletion takes the summonses, the unavailabilities, the council and its course; removing a
// resource or a teacher from a session deletes his links only.
TEST_F(ServiceConseilDeClasse, SuppressionsEtRetraits) {
  const Cardinal K = Conseil(10, 2, Pose, {{FProfs[0], false}, {FProfs[1], false}});
  const Cardinal Cours_ = CoursDe(K);
  Indispo(K, 0, 3);
  const Cardinal P = ArticleEssai<TXiPersonnel>(*FBase, FIdent, [](TypePersonnel& X) { X.Nom = u"CHEF"; });
  ArticleEssai<TXiConvocationConseil>(*FBase, FIdent, [&](TypeConvocationConseil& C) {
    C.NumeroConseil = K;
    C.GenreConvoque = GCC_AutrePersonnel;
    C.NumeroConvoque = P;
  });
  Service()->EnleverRessourceDuGenre(K, FProfs[0], Professeur);
  EXPECT_TRUE(LiensProf(K, FProfs[0]).empty());
  EXPECT_THROW(Service()->EnleverRessourceDuGenre(K, 9999, Professeur), EExceptionArticleInexistant);
  Service()->EnleverProfesseur(FProfs[1], FSession);
  EXPECT_TRUE(LiensProf(K, FProfs[1]).empty());
  EXPECT_FALSE(Service()->SupprimerTableau({K}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(Conseils().ArticleExiste(K));
  EXPECT_FALSE(Cours().ArticleExiste(Cours_));
  EXPECT_EQ(Indispos().NombreArticles(), 0);
  EXPECT_EQ(FBase->Table<TXiConvocationConseil>()->NombreArticles(), 0);
  EXPECT_THROW(Service()->Supprimer(K), EExceptionArticleInexistant);
}

// The sessions' service over the real councils' one: the session's changes carried to its
// councils.
class SessionsAvecConseils : public ServiceConseilDeClasse {
 protected:
  void CreerServices() override {
    ServiceConseilDeClasse::CreerServices();
    TBaseXiDor* B = FBase.get();
    Creer<TServiceSessionConseil>(Liste(), nullptr, B);
    Creer<TServiceHoraireSession>(Liste(), nullptr, B);
    Creer<TServiceIndisponibiliteParticipantConseil>(Liste(), nullptr, B);
    Creer<TServiceCoursGenantSession>(Liste(), nullptr, B);
  }
  TRef<IServiceSessionConseil> Sessions() { return GetServiceSessionConseil(Liste()); }
  Cardinal Convoquer(Cardinal K, TypeGenreConvocationConseil AGenre, Cardinal AConvoque) {
    Cardinal N = 0;
    GetServiceConvocationConseil(Liste())->Creer(K, AGenre, AConvoque, N);
    return N;
  }
};

// One open day later: the councils' places and unavailabilities move a day earlier, one that
// would fall before the first day is unplaced; the session counts a day less.
TEST_F(SessionsAvecConseils, NouvellesDatesDecalentLesConseils) {
  const Cardinal K = Conseil(30, 2, Pose, {{FProfs[0], true}});
  const Cardinal Premier = Conseil(4, 2, Pose, {});
  Indispo(K, 5, 25);
  Sessions()->TraiterSurModificationPlageDates(FSession, Date(2026, 10, 6), Date(2026, 10, 9), false);
  EXPECT_EQ(Lire(CoursDe(K)).Place, 10u);
  EXPECT_FALSE(Place(Premier));
  EXPECT_EQ(IndisposDe(K), (std::vector<std::pair<Cardinal, Cardinal>>{{0, 5}}));
  const TypeSessionConseil S = FBase->Table<TXiSessionConseil>()->Lire(FSession);
  EXPECT_EQ(S.JoursDansSession, 4u);
  EXPECT_EQ(S.PlacesDansSession, 80u);
}

// A new year keeping the councils unplaces them when asked; a copy takes each council with its
// place and summonses; the deletion takes councils, summonses, courses, clock times, hindering
// records and unavailabilities, all in one.
TEST_F(SessionsAvecConseils, AnneeCopieEtSuppressionAvecConseils) {
  Sessions()->ModifierPeriodeNotation(
      FSession, ArticleEssai<TXiPeriodeNotation>(*FBase, FIdent, [](TypePeriodeNotation& P) { P.Libelle = u"Année"; }));
  const Cardinal K = Conseil(22, 2, Pose, {{FProfs[0], true}});
  const Cardinal Chef = ArticleEssai<TXiPersonnel>(*FBase, FIdent, [](TypePersonnel& X) { X.Nom = u"CHEF"; });
  Convoquer(K, GCC_President, Chef);
  Indispo(K, 0, 3);
  Cardinal N = 0;
  GetServiceHoraireSession(Liste())->Creer(FSession, 0, H_Debut, 8.0 / 24, N);
  GetServiceIndisponibiliteParticipantConseil(Liste())->Creer(FSession, 1, 2, PC_Professeur, FProfs[0], N);
  GetServiceCoursGenantSession(Liste())->Creer(FSession, Conseil(0, 2, Pose, {}), pcgNonObligatoire, N);

  Cardinal Copie = 0;
  Sessions()->Dupliquer(FSession, u"T2", Date(2026, 10, 12), false, false, Copie);
  const TCardinalDynArray Copies = Conseils().GetListeConseilsDeSession(Copie);
  ASSERT_EQ(Copies.size(), 2u);
  EXPECT_EQ(Lire(CoursDe(Copies.front())).Place, 22u);
  EXPECT_EQ(IndisposDe(Copies.front()), IndisposDe(K));
  EXPECT_EQ(FBase->Table<TXiConvocationConseil>()->GetListeConvocationsDeConseil(Copies.front()).size(), 1u);

  Sessions()->TraiterSurChangementAnneeScolaire(Copie, true, true, FBase->Parametres<TParametresAnnee>()->GetPremiereDate());
  ASSERT_TRUE(FBase->Table<TXiSessionConseil>()->ArticleExiste(Copie));
  ASSERT_EQ(Conseils().GetListeConseilsDeSession(Copie).size(), 2u);
  for (const Cardinal C : Conseils().GetListeConseilsDeSession(Copie)) EXPECT_FALSE(Place(C));

  const Integer CoursAvant = Cours().NombreArticles();
  Sessions()->Supprimer(FSession);
  EXPECT_FALSE(FBase->Table<TXiSessionConseil>()->ArticleExiste(FSession));
  EXPECT_TRUE(Conseils().GetListeConseilsDeSession(FSession).empty());
  EXPECT_EQ(Cours().NombreArticles(), CoursAvant - 2);
  EXPECT_EQ(FBase->Table<TXiConvocationConseil>()->NombreArticles(), 1);  // the copy's
  EXPECT_TRUE(IndisposDe(K).empty());
  EXPECT_TRUE(FBase->Table<TXiHoraireSession>()->GetListeHorairesDeSession(FSession).empty());
  EXPECT_TRUE(FBase->Table<TXiCoursGenantSession>()->GetListeCoursGenantsDeSession(FSession).empty());
  EXPECT_TRUE(
      FBase->Table<TXiIndisponibiliteParticipantConseil>()->GetListeIndisponibilitesDeSession(FSession).empty());
}

}  // namespace
}  // namespace test
}  // namespace qv
