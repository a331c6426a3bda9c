// The parent-teacher meetings, their sessions, guardians and subjects: the tests of a meeting's
// times, the records the tables refuse, a new session's day by the clock, the subjects a meeting
// shows, and the questions across guardians, students and sessions.
#include "../timetable/AideCalendrier.h"
#include "../timetable/AideRelationsCours.h"

#include "core/base/DateHeure.h"
#include "school/tables/life/Requetes_Rencontres.h"
#include "school/tables/life/TableDor_RelationRencontreMatiere.h"
#include "school/tables/life/TableDor_RelationRencontreResponsable.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

class Rencontres : public TAideRelationsCours {
 protected:
  Rencontres() {
    PreparerAnnee(*FBase);
    FAnneeComplete = CreerPeriode(*FBase, u"Année complète", DomaineAnneeComplete);
    FPeriodes.SetNumeroPeriodeAnneeComplete(FAnneeComplete);
    FClasses.SetNumeroClasseVide(UneClasse(1, u""));
    FClasse = UneClasse(2, u"6A");
    FProfesseurs.SetNumeroProfesseurVide(UnProfesseur(1, u""));
    FProfesseur = UnProfesseur(2, u"MARTIN");
    FEleve = Article(FEleves, 1, [](TypeEleve& E) { E.Nom = u"DURAND"; });
    FFrere = Article(FEleves, 2, [](TypeEleve& E) { E.Nom = u"DURAND"; E.Prenom = u"Paul"; });
    FBase->DeclarerValeursInterditesDesTables();
    FSession = Session(u"Rencontres de novembre");
  }
  ~Rencontres() override {
    if (FHorlogeChangee) DefinirHorloge(FAncienneHorloge);
  }

  void Horloge(TDateTime AMaintenant) {
    const THorloge A = DefinirHorloge([AMaintenant] { return AMaintenant; });
    if (!FHorlogeChangee) FAncienneHorloge = A;
    FHorlogeChangee = true;
  }
  Cardinal Session(const char16_t* ALibelle) {
    TypeSessionRencontre S;
    FSessions.InitialiserContenu(S);
    S.Libelle = ALibelle;
    return FSessions.Creer(S);
  }
  // A meeting of the student with the teacher in the session, in that state at that place.
  Cardinal Rencontre(Cardinal AEleve = 0, TypeEtatCours AEtat = APoser, Cardinal APlace = cPlaceRencontreAucune,
                     Cardinal ADuree = 5, Cardinal ASession = 0) {
    TypeRencontre R;
    FRencontres.InitialiserContenu(R);
    R.NumeroSessionRencontre = ASession ? ASession : FSession;
    R.NumeroEleve = AEleve ? AEleve : FEleve;
    R.NumeroClasse = FClasse;
    R.NumeroProfesseur = FProfesseur;
    R.Etat = AEtat;
    R.Place = APlace;
    R.Duree = ADuree;
    return FRencontres.Creer(R);
  }
  Cardinal Responsable(Cardinal AIdent) {
    return Article(*FBase->Table<TXiResponsable>(), AIdent,
                   [&](TypeResponsable& R) {
                     R.Nom = u"R" + IntToStr(Integer(AIdent));
                     R.IdPrv = AIdent;
                   });
  }
  void Rattacher(Cardinal AEleve, Cardinal AResponsable, Cardinal ARang) {
    TypeRelationEleveResponsable L{};
    L.NumeroEleve = AEleve;
    L.NumeroResponsable = AResponsable;
    L.ResponsableLegal = ARang;
    FBase->Table<TXiRelationEleveResponsable>()->Creer(L);
  }
  Cardinal Participe(Cardinal ARencontre, Cardinal AResponsable) {
    TypeRelationRencontreResponsable L{};
    L.NumeroRencontre = ARencontre;
    L.NumeroResponsable = AResponsable;
    return FLiensResponsables.Creer(L);
  }
  Cardinal Sujet(Cardinal ARencontre, Cardinal AMatiere, Cardinal AMatiereUtilisateur = 0) {
    TypeRelationRencontreMatiere L{};
    L.NumeroRencontre = ARencontre;
    L.NumeroMatiere = AMatiere;
    L.NumeroMatiereUtilisateur = AMatiereUtilisateur;
    return FLiensMatieres.Creer(L);
  }
  TRequetesRencontres Requetes() {
    return TRequetesRencontres(FBase->Table<TXiRelationEleveResponsable>(), &FRencontres, &FSessions,
                               &FLiensResponsables, &FPeriodes);
  }

  TXiPeriodeCalendrier& FPeriodes = *FBase->Table<TXiPeriodeCalendrier>();
  TXiEleve_Base& FEleves = *test::TableEleves(*FBase);
  TXiSessionRencontre& FSessions = *FBase->Table<TXiSessionRencontre>();
  TXiRencontre& FRencontres = *FBase->Table<TXiRencontre>();
  TXiRelationRencontreResponsable& FLiensResponsables = *FBase->Table<TXiRelationRencontreResponsable>();
  TXiRelationRencontreMatiere& FLiensMatieres = *FBase->Table<TXiRelationRencontreMatiere>();
  Cardinal FAnneeComplete = 0, FClasse = 0, FProfesseur = 0, FEleve = 0, FFrere = 0, FSession = 0;
  THorloge FAncienneHorloge;
  bool FHorlogeChangee = false;
};

// Crossing the clock hour needs the meeting and its session; outside the range needs a placed or
// imposed meeting; a meeting to place or failed is never outside.
TEST_F(Rencontres, DepassementDHeureEtHorsPlage) {
  const struct {
    Cardinal Place, Duree;
    bool Depasse;
  } Heures[] = {{1075, 10, true}, {1080, 60, false}, {1080, 61, true}, {1439, 1, false}, {1020, 5, false}};
  for (const auto& C : Heures) {
    SCOPED_TRACE(testing::Message() << C.Place << " " << C.Duree);
    EXPECT_EQ(FRencontres.RencontreDepasseHeure(Rencontre(0, Pose, C.Place, C.Duree)), C.Depasse);
  }
  EXPECT_FALSE(FRencontres.RencontreDepasseHeure(999));

  const struct {
    TypeEtatCours Etat;
    Cardinal Place, Duree;
    bool Hors;
  } Plages[] = {{Pose, 1200, 10, true},   {Impose, 1200, 10, true}, {APoser, 1200, 10, false},
                {EnEchec, 1200, 10, false}, {Pose, 1190, 10, false}, {Pose, 1015, 5, true},
                {Pose, 1020, 180, false}};
  for (const auto& C : Plages) {
    SCOPED_TRACE(testing::Message() << Integer(C.Etat) << " " << C.Place << " " << C.Duree);
    EXPECT_EQ(FRencontres.RencontreHorsPlage(Rencontre(0, C.Etat, C.Place, C.Duree), 1020, 1200), C.Hors);
  }
  EXPECT_FALSE(FRencontres.RencontreHorsPlage(999, 1020, 1200));
}

// A new meeting starts to place, unplaced, indispensable, with the blank teacher the table
// refuses; a session's label once; a guardian once on a meeting; a subject once on a meeting, any
// number of links without one.
TEST_F(Rencontres, ValeursParDefautEtRefus) {
  TypeRencontre R;
  FRencontres.InitialiserContenu(R);
  EXPECT_EQ(R.Place, cPlaceRencontreAucune);
  EXPECT_EQ(R.MeilleurePlace, cPlaceRencontreAucune);
  EXPECT_EQ(R.Duree, 5u);
  EXPECT_EQ(R.Etat, APoser);
  EXPECT_EQ(R.VoeuEleve, Souhaite);
  EXPECT_EQ(R.VoeuProfesseur, Souhaite);
  EXPECT_TRUE(R.EstExtraite);
  EXPECT_TRUE(R.EstIndispensable);
  EXPECT_EQ(R.NumeroClasse, FClasses.NumeroClasseVide());
  EXPECT_EQ(R.NumeroProfesseur, FProfesseurs.NumeroProfesseurVide());
  R.NumeroSessionRencontre = FSession;
  R.NumeroEleve = FEleve;
  R.NumeroClasse = FClasse;
  EXPECT_THROW(FRencontres.Creer(R), EExceptionReferencementInvalide);
  EXPECT_EQ(FRencontres.NombreArticles(), 0u);
  R.NumeroProfesseur = FProfesseur;
  const Cardinal M = FRencontres.Creer(R);
  EXPECT_EQ(FRencontres.NombreRencontresIndispensables(), 1);

  EXPECT_THROW(Session(u"Rencontres de novembre"), EExceptionCreationImpossible);
  const Cardinal G = Responsable(1);
  Participe(M, G);
  EXPECT_THROW(Participe(M, G), EExceptionCreationImpossible);
  EXPECT_THROW(Participe(M, 999), EExceptionReferencementInvalide);

  EXPECT_NE(Sujet(M, 0, FMaths), Sujet(M, 0, FFrancais));
  Sujet(M, FMaths);
  EXPECT_THROW(Sujet(M, FMaths), EExceptionCreationImpossible);
  EXPECT_EQ(FLiensMatieres.GetListeRelationsDeRencontreEtMatiere(M, FMaths).size(), 1u);
  EXPECT_EQ(FLiensMatieres.GetListeRelationsDeRencontreEtMatiere(M, 0).size(), 2u);
  // The references hold: a student holding a meeting is not deleted by the table.
  EXPECT_ANY_THROW(FEleves.Supprimer(FEleve));
}

// A new session's day is the clock's, without its time, brought into the school year; its period
// the whole year's; its day read back, a missing session's refused.
TEST_F(Rencontres, JourDUneNouvelleSession) {
  const struct {
    TDateTime Maintenant, Jour;
  } Cas[] = {{Date(2026, 11, 17) + 0.75, Date(2026, 11, 17)},
             {Date(2027, 8, 2) + 0.25, Date(2027, 6, 30)},
             {Date(2026, 5, 4), Date(2026, 9, 1)}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(testing::Message() << C.Maintenant);
    Horloge(C.Maintenant);
    TypeSessionRencontre S;
    FSessions.InitialiserContenu(S);
    EXPECT_EQ(S.Jour, C.Jour);
    EXPECT_EQ(S.DebutSession, 1020u);
    EXPECT_EQ(S.Duree, 120u);
    EXPECT_EQ(S.DureeRencontreParDefaut, 5u);
    EXPECT_EQ(S.NumeroPeriodeCalendrier, FAnneeComplete);
    EXPECT_EQ(S.ChoixMatiereRencontre, GCMR_LaPlusEnseignee);
  }
  const Cardinal N = Session(u"Juillet");
  EXPECT_EQ(FSessions.GetJourSessionRencontre(N), Date(2026, 9, 1));
  EXPECT_EQ(FSessions.GetListeSessionsRencontreDePeriode(FAnneeComplete), (TCardinalDynArray{FSession, N}));
  EXPECT_EQ(FRencontres.GetJourRencontre(Rencontre(0, APoser, cPlaceRencontreAucune, 5, N)), Date(2026, 9, 1));
  EXPECT_THROW(FSessions.GetJourSessionRencontre(999), EExceptionArticleInexistant);
  EXPECT_THROW(FRencontres.GetJourRencontre(999), EExceptionArticleInexistant);
}

// The subjects a meeting shows: a user's subject in place of the link's, none for the blank
// subject; ascending, or in the order of the subjects' labels and codes.
TEST_F(Rencontres, MatieresDUneRencontre) {
  // Subjects 4 to 12 (1 to 3 are the fixture's), labelled against their numbers' order.
  for (Cardinal I = 4; I <= 12; ++I)
    ASSERT_EQ(Article(FMatieres, I, [&](TypeMatiere& M) {
                M.Code = u"M" + IntToStr(Integer(I));
                M.Libelle = I == 12 ? u"ALLEMAND" : u"TECHNOLOGIE";
              }),
              I);
  const Cardinal M = Rencontre();
  Sujet(M, 12, 0);
  Sujet(M, 0, 7);
  EXPECT_EQ(FLiensMatieres.GetListeMatieresDeRencontre(M, false), (TCardinalDynArray{7, 12}));
  EXPECT_EQ(FLiensMatieres.GetListeMatieresDeRencontre(M, true), (TCardinalDynArray{12, 7}));

  Sujet(M, FMaths, FMatiereVide);  // shows nothing
  const Cardinal Vide = Sujet(M, 0, 0);
  Sujet(M, FFrancais, 7);
  EXPECT_EQ(FLiensMatieres.GetListeMatieresDeRencontre(M, false), (TCardinalDynArray{7, 12}));
  EXPECT_EQ(FLiensMatieres.GetListeMatieresOfficiellesDeRencontre(M), (TCardinalDynArray{FMaths, FFrancais, 12}));
  EXPECT_EQ(FLiensMatieres.GetListeRelationsSansMatiere(M), TCardinalDynArray{Vide});
  EXPECT_TRUE(FLiensMatieres.GetListeMatieresDeRencontre(999, true).empty());
}

// Two legal guardians met together or apart; a single legal guardian never counts; another child
// of a legal guardian met in the session; a session's weeks.
TEST_F(Rencontres, ResponsablesEtSessions) {
  const Cardinal Pere = Responsable(1), Mere = Responsable(2), Tuteur = Responsable(3);
  Rattacher(FEleve, Pere, 1);
  Rattacher(FFrere, Tuteur, 1);
  const Cardinal Ensemble = Rencontre();
  Participe(Ensemble, Pere);
  Participe(Ensemble, Tuteur);
  TRequetesRencontres Q = Requetes();
  EXPECT_FALSE(Q.RencontreAvecPlusieursResponsables(FEleve, FSession));  // one legal guardian
  Rattacher(FEleve, Mere, 2);
  EXPECT_TRUE(Q.RencontreAvecPlusieursResponsables(FEleve, FSession));
  EXPECT_FALSE(Q.RencontreAvecUnSeulResponsable(FEleve, FSession));
  Participe(Rencontre(), Mere);
  EXPECT_TRUE(Q.RencontreAvecUnSeulResponsable(FEleve, FSession));
  EXPECT_FALSE(Q.RencontreAvecPlusieursResponsables(FEleve, Session(u"Autre")));

  EXPECT_EQ(FLiensResponsables.GetListeResponsablesDeRencontre(Ensemble), (TCardinalDynArray{Pere, Tuteur}));
  EXPECT_TRUE(FLiensResponsables.ResponsableParticipeARencontre(Ensemble, Tuteur));
  EXPECT_FALSE(FLiensResponsables.ResponsableParticipeARencontre(Ensemble, Mere));
  EXPECT_EQ(FLiensResponsables.GetListeRencontresDeResponsablePourEleve(Tuteur, FEleve, FSession),
            TCardinalDynArray{Ensemble});
  EXPECT_TRUE(FLiensResponsables.GetListeRencontresDeResponsablePourEleve(Tuteur, FFrere, FSession).empty());

  // The tutor is the brother's legal guardian: the brother has no meeting yet.
  EXPECT_FALSE(Q.AutreEnfantAUneRencontre(Tuteur, FEleve, FSession));
  Rencontre(FFrere);
  EXPECT_TRUE(Q.AutreEnfantAUneRencontre(Tuteur, FEleve, FSession));
  EXPECT_FALSE(Q.AutreEnfantAUneRencontre(Tuteur, FFrere, FSession));
  EXPECT_FALSE(Q.AutreEnfantAUneRencontre(Pere, FEleve, FSession));

  EXPECT_EQ(Q.DomaineDeSessionRencontre(FSession), DomaineAnneeComplete);
  EXPECT_THROW(Q.DomaineDeSessionRencontre(999), EExceptionArticleInexistant);
  EXPECT_EQ(FRencontres.GetListeRencontresDeSessionEtEleve(FSession, FEleve).size(), 2u);
  EXPECT_EQ(FRencontres.GetListeRencontresDeSessionEtEleve(FSession, FEleve, FProfesseur + 1).size(), 0u);
}

// A session's meetings in planning order: the extracted ones first, then by state, then by
// non-urgency.
TEST_F(Rencontres, OrdreDePlanification) {
  const auto Avec = [&](bool AExtraite, TypeEtatCours AEtat, Integer ANonUrgence) {
    const Cardinal N = Rencontre(0, AEtat);
    TypeRencontre R = FRencontres.Lire(N);
    R.EstExtraite = AExtraite;
    R.NonUrgence = ANonUrgence;
    FRencontres.Modifier(N, R);
    return N;
  };
  const Cardinal A = Avec(false, EnEchec, 0), B = Avec(true, APoser, -3), C = Avec(true, Pose, 5),
                 D = Avec(true, Pose, -1);
  EXPECT_EQ(FRencontres.GetListeRencontresDeSession(FSession), (TCardinalDynArray{D, C, B, A}));
  EXPECT_EQ(FRencontres.GetListeRencontresDeClasse(FClasse).size(), 4u);
  EXPECT_EQ(FRencontres.GetListeRencontresDeProfesseur(FProfesseur).size(), 4u);
}

}  // namespace
}  // namespace qv
