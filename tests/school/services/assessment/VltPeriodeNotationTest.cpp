// The grading periods and tests seen from the domain helpers: the official rank and the built-in
// period of a date, the averaging criteria of each period and choice, which periods the current
// criteria take, the current week under a set clock, and the texts of a test.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <tuple>

#include "core/base/DateHeure.h"
#include "school/services/assessment/VltDevoir.h"
#include "school/services/assessment/VltPeriodeNotation.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

// The year from Friday 1 September 2023 (45170) to 28 June 2024 (45471); the first trimester
// ends on F0, the second on F1, the first semester on F3.
constexpr TDateTime Y = 45170, Z = 45471, F0 = 45260, F1 = 45360, F3 = 45320;

class VltPeriodeNotation : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    TParametresAnnee& A = *FBase->Parametres<TParametresAnnee>();
    A.SetPremiereEtDerniereDate(true, Z, Y);
    A.SetDateFinPeriodeNotationOfficielle(PremierTrimestre, F0);
    A.SetDateFinPeriodeNotationOfficielle(SecondTrimestre, F1);
    A.SetDateFinPeriodeNotationOfficielle(TroisiemeTrimestre, Z);
    A.SetDateFinPeriodeNotationOfficielle(PremierSemestre, F3);
    A.SetDateFinPeriodeNotationOfficielle(SecondSemestre, Z);
    A.SetDateFinPeriodeNotationOfficielle(PeriodeContinue, Z);
    // Made in an order other than the kinds', so that no number stands for a kind.
    FUtilisateur = Periode(OCPN_Utilisateur, u"Stage", {Aucun}, Y + 10, Y + 20);
    const TypePeriodeDeNotation Infos[6] = {{Trimestrielle, Trimestre1}, {Trimestrielle, Trimestre2},
                                            {Trimestrielle, Trimestre3}, {Semestrielle, Trimestre1, Semestre1},
                                            {Semestrielle, Trimestre1, Semestre2}, {Annuelle}};
    const char16_t* Libelles[6] = {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3",
                                   u"Semestre 1",  u"Semestre 2",  u"Année continue"};
    for (Integer G = pnAnnuelle; G >= pnTrimestre1; --G) {
      FP[G] = Periode(static_cast<TypeOrigineCreationPeriodeNotation>(OCPN_Pre_Trimestre1 + G), Libelles[G], Infos[G]);
      Periodes().AjouterPeriodePredefinie(FP[G]);
      Periodes().SetNumeroPeriodePredefinie(FP[G], static_cast<TypeGenrePeriodeNotation>(G));
    }
  }
  TXiPeriodeNotation& Periodes() { return *FBase->Table<TXiPeriodeNotation>(); }
  Cardinal Periode(TypeOrigineCreationPeriodeNotation AOrigine, const char16_t* ALibelle, TypePeriodeDeNotation AInfos,
                   TDateTime ADebut = 0, TDateTime AFin = 0) {
    TypePeriodeNotation P;
    Periodes().InitialiserContenu(P);
    P.Ident = 300 + Periodes().NombreArticles();
    P.OrigineCreation = AOrigine;
    P.Libelle = ALibelle;
    P.InfosPeriodeNotation = AInfos;
    P.DateDebut = ADebut;
    P.DateFin = AFin;
    return Periodes().CreerArticleSansControle(P);
  }
  // A test of that date, scale and creation date, made current with a link to its periods.
  Cardinal Devoir(TDateTime ADate, Word ABareme = 0, TDateTime ACreation = 0, Cardinal APrincipale = 0,
                  Cardinal ASecondaire = 0) {
    TXiDevoir& T = *FBase->Table<TXiDevoir>();
    TypeDevoir D;
    T.InitialiserContenu(D);
    D.Ident = 400 + T.NombreArticles();
    D.DateDevoir = ADate;
    D.Bareme = ABareme;
    D.DateCreation = ACreation;
    const Cardinal N = T.CreerArticleSansControle(D);
    TXiRelationDevoirService& L = *FBase->Table<TXiRelationDevoirService>();
    TypeRelationDevoirService R{};
    R.Ident = 500 + L.NombreArticles();
    R.NumeroDevoir = N;
    R.NumeroPeriodeNotationPrincipale = APrincipale;
    R.NumeroPeriodeNotationSecondaire = ASecondaire;
    L.Courant().Acceder(L.CreerArticleSansControle(R));
    T.Courant().Acceder(N);
    return N;
  }
  void Criteres(TypeChoixNotation AChoix, Cardinal APeriode, TypeEtatNotation AEtat = {}) {
    RemplirCriteresPeriodeNotation(AChoix, APeriode, AEtat.CriteresPeriodeNotation, Y + 30, Y + 40);
    ContexteNotation()->SetEtat(AEtat);
  }

  Cardinal FP[6]{};
  Cardinal FUtilisateur = 0;
};

// The year's last date and any date before its first are outside every official period; the
// built-in period of a date is found by its kind, the year's one labelled "Année continue".
TEST_F(VltPeriodeNotation, PeriodeOfficielleEtPeriodeDUneDate) {
  const std::tuple<TypeGenreNotation, TDateTime, TypePeriodeNotationOfficielle, Integer> Cas[] = {
      {Trimestrielle, Z, PeriodeContinue, -1},         {Trimestrielle, Y - 1, PeriodeContinue, -1},
      {Trimestrielle, Y, PremierTrimestre, pnTrimestre1}, {Trimestrielle, F0, PremierTrimestre, pnTrimestre1},
      {Trimestrielle, F0 + 1, SecondTrimestre, pnTrimestre2}, {Trimestrielle, F1 + 1, TroisiemeTrimestre, pnTrimestre3},
      {Semestrielle, F3, PremierSemestre, pnSemestre1}, {Semestrielle, F3 + 1, SecondSemestre, pnSemestre2},
      {Annuelle, F0, PeriodeContinue, pnAnnuelle},      {Annuelle, Z, PeriodeContinue, -1},
      {Multiple, F0, PeriodeContinue, -1},              {Aucun, F0, PeriodeContinue, -1},
  };
  for (const auto& [Genre, Date, Officielle, Genre2] : Cas) {
    SCOPED_TRACE(testing::Message() << Integer(Genre) << " " << Date);
    EXPECT_EQ(TPeriodeNotation::GetPeriodeOfficielle(Genre, Date), Officielle);
    EXPECT_EQ(TPeriodeNotation::GetArticleNumero(Genre, Date), Genre2 < 0 ? 0u : FP[Genre2]);
  }
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(u"  année CONTINUE "), FP[pnAnnuelle]);
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(u"Annuelle"), 0u);
  EXPECT_TRUE(TPeriodeNotation::EstUnePeriodeNotationOfficielle(FP[pnSemestre2]));
  EXPECT_FALSE(TPeriodeNotation::EstUnePeriodeNotationOfficielle(FUtilisateur));
  EXPECT_FALSE(TPeriodeNotation::EstUnePeriodeNotationOfficielle(9999));
  EXPECT_EQ(PremierePeriodeOfficielleDuGenre(Semestrielle), FP[pnSemestre1]);
  EXPECT_EQ(PremierePeriodeOfficielleDuGenre(Multiple), FP[pnTrimestre1]);
}

// 0 is the whole year; a user's period its own dates; a built-in one its rhythm's official
// dates, the last period of a rhythm ending on its official end, the others the day before.
TEST_F(VltPeriodeNotation, CriteresDeChaquePeriode) {
  const std::tuple<Integer, TypeChoixNotation, TDateTime, TDateTime> Cas[] = {
      {-2, AnneeComplete, Y, Z},
      {pnTrimestre1, NotationParDefaut, Y, F0 - 1},    {pnTrimestre2, NotationParDefaut, F0, F1 - 1},
      {pnTrimestre3, NotationParDefaut, F1, Z},        {pnSemestre1, NotationParDefaut, Y, F3 - 1},
      {pnSemestre2, NotationParDefaut, F3, Z},         {pnAnnuelle, NotationParDefaut, Y, Z},
      {-1, ParPeriode, Y + 10, Y + 20},
  };
  for (const auto& [G, Choix, Debut, Fin] : Cas) {
    const Cardinal P = G == -2 ? 0 : G == -1 ? FUtilisateur : FP[G];
    SCOPED_TRACE(P);
    TypePeriodeNotationCalcul C;
    C.NumeroPeriodeNotation = 77;
    CriteresDeLaPeriodeNotation(P, C);
    EXPECT_EQ(C.ChoixNotation, Choix);
    EXPECT_EQ(C.NumeroPeriodeNotation, P);
    EXPECT_EQ(C.DateDebutNotation, Debut);
    EXPECT_EQ(C.DateFinNotation, Fin);
    if (P) {
      EXPECT_EQ(C.InfosPeriodeNotation, Periodes().Lire(P).InfosPeriodeNotation);
    }
  }
  // A user's period without dates takes the year's; the period cursor is put back.
  const Cardinal SansDates = Periode(OCPN_Utilisateur, u"Libre", {Aucun});
  Periodes().Courant().Acceder(FP[pnSemestre1]);
  TypePeriodeNotationCalcul C;
  CriteresDeLaPeriodeNotation(SansDates, C);
  EXPECT_EQ(C.DateDebutNotation, Y);
  EXPECT_EQ(C.DateFinNotation, Z);
  EXPECT_EQ(Periodes().Courant().NumeroArticleCourant(), FP[pnSemestre1]);

  // The choices: every test and the whole year keep no period, between dates the dates given.
  const std::tuple<TypeChoixNotation, Cardinal, TypeChoixNotation, Cardinal, TDateTime, TDateTime> Choix[] = {
      {TousLesDevoirs, FP[0], TousLesDevoirs, 0, Y, Z},       {AnneeComplete, FP[0], AnneeComplete, 0, Y, Z},
      {EntreDates, FP[0], EntreDates, 0, Y + 30, Y + 40},     {NotationParDefaut, FP[1], NotationParDefaut, FP[1], F0, F1 - 1},
      {ParPeriode, FP[1], NotationParDefaut, FP[1], F0, F1 - 1}, {ParPeriode, FUtilisateur, ParPeriode, FUtilisateur, Y + 10, Y + 20},
  };
  for (const auto& [Demande, P, Obtenu, N, Debut, Fin] : Choix) {
    SCOPED_TRACE(Integer(Demande));
    RemplirCriteresPeriodeNotation(Demande, P, C, Y + 30, Y + 40);
    EXPECT_EQ(C.ChoixNotation, Obtenu);
    EXPECT_EQ(C.NumeroPeriodeNotation, N);
    EXPECT_EQ(C.DateDebutNotation, Debut);
    EXPECT_EQ(C.DateFinNotation, Fin);
  }
}

TEST_F(VltPeriodeNotation, RythmeEtPeriode) {
  using TG = TypeGenreNotation;
  // For each rhythm, whether it matches 0, T1, T2, T3, S1, S2, the year and a user's period.
  const std::tuple<TG, std::array<bool, 8>> Cas[] = {
      {Trimestrielle, {true, true, true, true, false, false, false, true}},
      {Semestrielle, {true, false, false, false, true, true, false, true}},
      {Annuelle, {true, false, false, false, false, false, true, true}},
      {Aucun, {true, true, true, true, true, true, true, true}},
      {Multiple, {true, true, true, true, true, true, true, true}},
  };
  for (const auto& [Genre, Attendus] : Cas) {
    const Cardinal Periodes[8] = {0, FP[0], FP[1], FP[2], FP[3], FP[4], FP[5], FUtilisateur};
    for (Integer I = 0; I < 8; ++I)
      EXPECT_EQ(TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(Genre, Periodes[I]), Attendus[I])
          << Integer(Genre) << " " << I;
  }
}

// What the current criteria take, choice by choice; the criteria are the base's and a caller
// that changes them puts them back.
TEST_F(VltPeriodeNotation, PeriodesRetenuesParLesCriteres) {
  Devoir(Y + 35, 20, 0, FP[pnTrimestre2], FUtilisateur);
  const Cardinal Autre = Periode(OCPN_Utilisateur, u"Autre", {Aucun}, Y, Z);
  TypeEtatNotation SecondTrimestreCourant;
  SecondTrimestreCourant.TrimestreCourant = 2 + Trimestre2;
  SecondTrimestreCourant.SemestreCourant = 2 + Semestre1;
  SecondTrimestreCourant.NumeroPeriodeNotationCourante = FP[pnAnnuelle];
  struct TCas {
    TypeChoixNotation Choix;
    Cardinal Periode;
    TypeEtatNotation Etat;
    std::array<bool, 8> Retenues;  // 0, T1, T2, T3, S1, S2, the year, the user's
  };
  const TCas Cas[] = {
      {TousLesDevoirs, 0, {}, {false, true, true, true, true, true, true, true}},
      {AnneeComplete, 0, {}, {false, true, true, true, true, true, true, false}},
      // The criteria's own rank in their rhythm; in the others, the base's current rank.
      {NotationParDefaut, FP[pnTrimestre1], {}, {false, true, false, false, false, false, false, false}},
      {NotationParDefaut, FP[pnTrimestre1], SecondTrimestreCourant, {false, true, false, false, true, false, true, false}},
      {NotationParDefaut, FP[pnAnnuelle], SecondTrimestreCourant, {false, false, true, false, true, false, true, false}},
      // The current test (dated Y + 35) between the dates given.
      {EntreDates, 0, {}, {false, true, true, true, true, true, true, true}},
      // The criteria's period is one of the current link's two.
      {ParPeriode, FUtilisateur, {}, {false, true, true, true, true, true, true, true}},
      {ParPeriode, Autre, {}, {false, false, false, false, false, false, false, false}},
  };
  const Cardinal Periodes[8] = {0, FP[0], FP[1], FP[2], FP[3], FP[4], FP[5], FUtilisateur};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(testing::Message() << Integer(C.Choix) << " " << C.Periode);
    {
      TContexteNotationSauve Sauve;
      Criteres(C.Choix, C.Periode, C.Etat);
      for (Integer I = 0; I < 8; ++I) EXPECT_EQ(PeriodeRetenueParLesCriteres(Periodes[I]), C.Retenues[I]) << I;
    }
    EXPECT_EQ(EtatNotationCourant().CriteresPeriodeNotation.ChoixNotation, TousLesDevoirs);
  }
  // The current test moved out of the dates.
  Devoir(Y + 41);
  Criteres(EntreDates, 0);
  EXPECT_FALSE(PeriodeRetenueParLesCriteres(FP[pnTrimestre1]));
  // The current base's choice and period give the current criteria.
  TypeEtatNotation E;
  E.ChoixNotationCourant = NotationParDefaut;
  E.NumeroPeriodeNotationCourante = FP[pnSemestre2];
  ContexteNotation()->SetEtat(E);
  TypePeriodeNotationCalcul K;
  CriteresPeriodeNotationCourants(K);
  EXPECT_EQ(K.NumeroPeriodeNotation, FP[pnSemestre2]);
  EXPECT_EQ(K.DateDebutNotation, F3);
}

// Today is set by the clock: a Wednesday mid-year gives the grid's week from its first day (a
// Monday), a day of the year's first week starts on the year's first date, a day past the year
// the week before its last date.
TEST_F(VltPeriodeNotation, SemaineCouranteSelonLHorloge) {
  FBase->Parametres<TParametresGrille>()->SetPremierJourSemaine(2);
  const std::tuple<TDateTime, TDateTime, TDateTime> Cas[] = {
      {45238.5, 45236, 45242},  // Wednesday 8 November 2023: Monday 6 to Sunday 12
      {45171, Y, Y + 6},        // Saturday 2 September: raised to Friday the 1st
      {45236, 45236, 45242},    // the Monday itself
      {Z, Z - 4, Z},            // Friday 28 June 2024: lowered to the last date
      {Z + 30, Z - 7, Z - 1},
  };
  for (const auto& [Aujourdhui, Debut, Fin] : Cas) {
    const THorloge Ancienne = DefinirHorloge([D = Aujourdhui] { return D; });
    TDateTime A = 0, B = 0;
    EXPECT_TRUE(SemaineCourante(-1, A, B));
    DefinirHorloge(Ancienne);
    EXPECT_EQ(A, Debut) << Aujourdhui;
    EXPECT_EQ(B, Fin) << Aujourdhui;
  }
}

TEST_F(VltPeriodeNotation, TextesDUnDevoirEtTriplets) {
  String T = u"x";
  TDevoir::StrBareme(Devoir(Y, 20 << 8, 45240.75), T);
  EXPECT_EQ(T, u"/20");
  TDevoir::StrDateCreation(FBase->Table<TXiDevoir>()->Courant().NumeroArticleCourant(), T);
  EXPECT_EQ(T, u"10/11/23 à 18:00");
  TDevoir::StrBareme(9999, T);
  EXPECT_EQ(T, u"");
  TDevoir::StrBareme(Devoir(Y, 65535), T);
  EXPECT_EQ(T, u"/");
  TDevoir::StrDateCreation(Devoir(Y), T);
  EXPECT_EQ(T, u"");

  TCardinalDynArray L1{9}, L2{9}, L3{9};
  RepartirTriplets(nullptr, 0, L1, L2, L3);
  EXPECT_TRUE(L1.empty() && L2.empty() && L3.empty());
  const Cardinal Triplets[2][3] = {{1, 2, 3}, {4, 5, 6}};
  RepartirTriplets(Triplets, 2, L1, L2, L3);
  EXPECT_EQ(L1, (TCardinalDynArray{1, 4}));
  EXPECT_EQ(L3, (TCardinalDynArray{3, 6}));
}


// Each base has its own criteria: changing those of one leaves the other's as they were.
TEST_F(VltPeriodeNotation, CriteresParBase) {
  GetListeBases().GetNetBase(2);
  ASSERT_NE(ContexteNotation(2), nullptr);
  ASSERT_NE(ContexteNotation(2), ContexteNotation(1));
  Criteres(ParPeriode, FUtilisateur);
  EXPECT_EQ(ContexteNotation(1)->Etat().CriteresPeriodeNotation.NumeroPeriodeNotation, FUtilisateur);
  EXPECT_EQ(ContexteNotation(2)->Etat().CriteresPeriodeNotation.NumeroPeriodeNotation, 0u);
  EXPECT_EQ(ContexteNotation(3), nullptr);
}

// The current test is taken for a class when one of its services of that class is taken by the
// criteria and a student of the class (of the service's group, for a group's part) is there on
// its date.
TEST_F(VltPeriodeNotation, DevoirRetenuPourUneClasse) {
  TypeClasse K{};
  K.Ident = 61;
  K.Nom = u"6A";
  const Cardinal A = FBase->Table<TXiClasse>()->CreerArticleSansControle(K);
  K.Ident = 62;
  K.Nom = u"6B";
  const Cardinal B = FBase->Table<TXiClasse>()->CreerArticleSansControle(K);
  TypeGroupe G{};
  G.Ident = 63;
  G.NomVELTRAC = u"Latin";
  const Cardinal Grp = FBase->Table<TXiGroupe>()->CreerArticleSansControle(G);
  TXiService& Services = *FBase->Table<TXiService>();
  const auto Service = [&](Cardinal AClasse, Cardinal AGroupe) {
    TypeService S;
    Services.InitialiserContenu(S);
    S.Ident = S.IdentServicePere = 800 + Services.NombreArticles();
    S.NumeroMatiere = 1;
    S.NumeroClasse = AClasse;
    S.NumeroGroupe = AGroupe;
    return Services.CreerArticleSansControle(S);
  };
  const Cardinal SA = Service(A, 0), SB = Service(B, Grp);
  const Cardinal LeDevoir = Devoir(Y + 35, 20, 0, FP[pnTrimestre1]);
  TXiRelationDevoirService& L = *FBase->Table<TXiRelationDevoirService>();
  TypeRelationDevoirService R = L.Courant().Contenu;
  R.NumeroService = SA;
  L.ModifierArticleSansControle(L.Courant().NumeroArticleCourant(), R);
  R.Ident = 599;
  R.NumeroService = SB;
  R.NumeroPeriodeNotationPrincipale = FP[pnTrimestre2];
  L.CreerArticleSansControle(R);
  const Cardinal E1 = Eleve(u"Un"), E2 = Eleve(u"Deux");
  Membre(E1, qv::Classe, A, Y, Z);
  Membre(E2, qv::Classe, B, Y, Z);
  FBase->Table<TXiDevoir>()->Courant().Acceder(LeDevoir);
  const Cardinal Zero = 0;
  struct TCas {
    Cardinal Periode;
    const Cardinal* Filtre;
    bool Retenu;
  };
  const TCas Cas[] = {
      {FP[pnTrimestre1], nullptr, true}, {FP[pnTrimestre1], &A, true}, {FP[pnTrimestre1], &B, false},
      {FP[pnTrimestre1], &Zero, true},   {FP[pnTrimestre3], nullptr, false},
      // 6B's part of the group: its student is in the class but not in the group.
      {FP[pnTrimestre2], &B, false},
  };
  for (const TCas& C : Cas) {
    Criteres(NotationParDefaut, C.Periode);
    EXPECT_EQ(DevoirCourantRetenuPourLaClasse(C.Filtre), C.Retenu) << C.Periode << " " << (C.Filtre ? *C.Filtre : 99);
  }
  Membre(E2, qv::Groupe, Grp, Y, Z);
  Criteres(NotationParDefaut, FP[pnTrimestre2]);
  EXPECT_TRUE(DevoirCourantRetenuPourLaClasse(&B));
  EXPECT_EQ(FBase->Table<TXiDevoir>()->Courant().NumeroArticleCourant(), LeDevoir);
}

// The walks over a test's marks fix the next mark before each call: a callback may delete the
// one it is given; each visited mark's student is made current; the cursors are put back.
TEST_F(VltPeriodeNotation, ParcoursDesNotes) {
  const Cardinal E1 = Eleve(u"Un"), E2 = Eleve(u"Deux"), E3 = Eleve(u"Trois");
  const Cardinal D1 = Devoir(Y + 10), D2 = Devoir(Y + 20);
  TXiNoteDEleve& Notes = *FBase->Table<TXiNoteDEleve>();
  for (const auto& [D, E] : {std::pair{D1, E1}, std::pair{D1, E2}, std::pair{D1, E3}, std::pair{D2, E1}}) {
    TypeNoteDEleve N{};
    N.Ident = 900 + Notes.NombreArticles();
    N.NumeroDevoir = D;
    N.NumeroEleve = E;
    N.Note = 10 << 8;
    Notes.CreerArticleSansControle(N);
  }
  auto& Eleves = *test::TableEleves(*FBase);
  Eleves.Courant().Acceder(E3);
  FBase->Table<TXiDevoir>()->Courant().Acceder(D1);
  TCardinalDynArray Vus;
  EXPECT_FALSE(ParcourirNotesDuDevoirCourant(
      [&](void*) {
        Vus.push_back(Eleves.Courant().NumeroArticleCourant());
        Notes.Supprimer(Notes.Courant().NumeroArticleCourant());
        return false;
      },
      nullptr));
  EXPECT_EQ(Vus, (TCardinalDynArray{E1, E2, E3}));
  EXPECT_EQ(Eleves.Courant().NumeroArticleCourant(), E3);
  EXPECT_TRUE(Notes.GetListeNotesDeDevoir(D1).empty());
  EXPECT_TRUE(AccederALaNoteDEleve(D2, E1));
  EXPECT_FALSE(AccederALaNoteDEleve(D1, E1));
  Eleves.Courant().Acceder(E1);
  EXPECT_EQ(DateDernierDevoirNoteDeLEleveCourant(Z), Y + 20);
  EXPECT_EQ(DateDernierDevoirNoteDeLEleveCourant(Y + 19), 0);
  Integer N = 0;
  EXPECT_TRUE(ParcourirNotesDeLEleveCourant([&](void*) { return ++N == 1; }, nullptr));
}

// The current student's class over the year (the link ending latest), his schooling in the
// current class kept within the year, and the counts over a span, each student or class once.
TEST_F(VltPeriodeNotation, ScolariteDeLEleveCourant) {
  TypeNiveau N{};
  N.Ident = 70;
  N.OrigineCreation = OCN_Pre_6EME;
  N.Libelle = u"6EME";
  const Cardinal Sixieme = FBase->Table<TXiNiveau>()->CreerArticleSansControle(N);
  TXiClasse& Classes = *FBase->Table<TXiClasse>();
  TypeClasse K{};
  K.Ident = 71;
  K.Nom = u"6A";
  K.NumeroNiveau = Sixieme;
  const Cardinal A = Classes.CreerArticleSansControle(K);
  K.Ident = 72;
  K.Nom = u"5A";
  K.NumeroNiveau = 0;
  const Cardinal B = Classes.CreerArticleSansControle(K);
  const Cardinal E1 = Eleve(u"Change"), E2 = Eleve(u"Reste"), E3 = Eleve(u"Aucune");
  Membre(E1, qv::Classe, A, Y - 10, Y + 50);
  Membre(E1, qv::Classe, B, Y + 51, Z + 10);
  Membre(E2, qv::Classe, A, Y, Z);
  Membre(E2, qv::Classe, A, Y + 60, Y + 70);  // twice in the same class
  auto& Eleves = *test::TableEleves(*FBase);
  const std::tuple<Cardinal, Cardinal, bool> Cas[] = {{E1, B, false}, {E2, A, true}, {E3, 0, false}};
  for (const auto& [E, Classe, EnSixieme] : Cas) {
    Eleves.Courant().Acceder(E);
    EXPECT_EQ(AccederALaClasseAnnuelleDeLEleveCourant(), Classe != 0) << E;
    if (Classe) {
      EXPECT_EQ(Classes.Courant().NumeroArticleCourant(), Classe);
    }
    EXPECT_EQ(ClasseAnnuelleDeLEleveCourantEnSixieme(), EnSixieme) << E;
    EXPECT_FALSE(ClasseAnnuelleDeLEleveCourantEnSeconde());
  }
  Eleves.Courant().Acceder(E1);
  Classes.Courant().Acceder(A);
  EXPECT_FALSE(EleveCourantDansClasseCouranteCetteAnnee());
  EXPECT_EQ(DateDebutScolariteDansClasseCourante(Y, Z), Y);  // raised to the year's first date
  EXPECT_EQ(DateFinScolariteDansClasseCourante(Y, Z), Y + 50);
  Classes.Courant().Acceder(B);
  EXPECT_TRUE(EleveCourantDansClasseCouranteCetteAnnee());
  EXPECT_EQ(DateFinScolariteDansClasseCourante(Y, Z), Z);  // lowered to the year's last date
  EXPECT_EQ(DateDebutScolariteDansClasseCourante(Y, Y + 40), 0);
  EXPECT_EQ(NombreClassesDeLEleveCourant(Y, Z), 2);
  EXPECT_EQ(NombreClassesDeLEleveCourant(Y + 51, Z), 1);
  EXPECT_EQ(NombreElevesDeLaClasse(A, Y, Z), 2);
  EXPECT_EQ(NombreElevesDeLaClasse(A, Y + 51, Z), 1);
  EXPECT_EQ(NombreElevesDeLaClasseCourante(Y, Z), 1);
  EXPECT_EQ(NombreElevesDeLaClasse(0, Y, Z), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
