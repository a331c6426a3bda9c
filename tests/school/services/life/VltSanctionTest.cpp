// The default criteria: the sanctions' week of today within the year's first 365 days from the
// start of its first week, else the second week, the punishments' within the year, else the first,
// over the grid's open days; the deciders and natures with 0 among them; the punishments' subjects
// of behaviour and requesters by who is logged in; emptied.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

#include "core/serial/TableauIndices.h"
#include "school/services/life/VltCriteresPunition.h"
#include "school/services/life/VltSanction.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {
namespace {

class VltSanction : public test::BaseCourante {};

TEST_F(VltSanction, CriteresParDefaut) {
  PreparerAnnee(*FBase);  // weeks from Monday 2026-08-31, five open days
  const TDateTime S = FBase->Parametres<TParametresAnnee>()->GetPremiereDateSemaine();
  ASSERT_EQ(S, Date(2026, 8, 31));
  TypePersonnel P{};
  P.Ident = 801;
  P.Nom = u"CPE";
  P.AutoriseSanction = true;
  const Cardinal Decideur = FBase->Table<TXiPersonnel>()->CreerArticleSansControle(P);
  P.Ident = 802;
  P.Nom = u"Surveillant";
  P.AutoriseSanction = false;
  FBase->Table<TXiPersonnel>()->CreerArticleSansControle(P);
  TypeNatureSanction N{};
  N.Ident = 803;
  N.Libelle = u"Blâme";
  const Cardinal Nature = FBase->Table<TXiNatureSanction>()->CreerArticleSansControle(N);

  const struct {
    TDateTime Aujourdhui, Debut, Fin;
  } Cas[] = {
      {Date(2026, 9, 16) + 0.75, Date(2026, 9, 14), Date(2026, 9, 18)},  // the week of today, its time dropped
      {S + 364, S + 364, S + 368},                                        // the last day still in
      {S + 365, Date(2026, 9, 7), Date(2026, 9, 11)},                     // past it: the second week
      {S - 1, Date(2026, 9, 7), Date(2026, 9, 11)},                       // before the year
      {Date(2027, 7, 1), Date(2027, 6, 28), Date(2027, 7, 2)},            // after the year's end, within 365 days
  };
  TypeCriteresExtractionSanction C;
  for (const auto& K : Cas) {
    InitialiserCriteresExtractionSanction(C, K.Aujourdhui);
    EXPECT_EQ(C.DatesDemande.Debut, K.Debut) << K.Aujourdhui;
    EXPECT_EQ(C.DatesDemande.Fin, K.Fin) << K.Aujourdhui;
  }
  EXPECT_EQ(C.TabDecideur.GetTableau(), (std::vector<Cardinal>{0, Decideur}));
  EXPECT_TRUE(C.TabNature.Contient(0));
  EXPECT_TRUE(C.TabNature.Contient(Nature));
  ViderCriteresExtractionSanction(C);
  EXPECT_EQ(C.TabNature.Count(), 0);
  EXPECT_EQ(C.DatesDemande.Debut, 0);
}

TEST_F(VltSanction, CriteresParDefautDesPunitions) {
  PreparerAnnee(*FBase);  // 2026-09-01 to 2027-06-30, weeks from Monday 2026-08-31
  const TDateTime S = Date(2026, 8, 31);
  Cardinal Ident = 900;
  TypeNaturePunition NP{};
  FBase->Table<TXiNaturePunition>()->InitialiserContenu(NP);
  NP.Ident = ++Ident;
  NP.Libelle = u"Retenue";
  const Cardinal Nature = FBase->Table<TXiNaturePunition>()->CreerArticleSansControle(NP);
  const auto Objet = [&](const char16_t* ALibelle, TypeGenreCategorieDossier ACategorie) {
    TypeObjetDossier O{};
    FBase->Table<TXiObjetDossier>()->InitialiserContenu(O);
    O.Ident = ++Ident;
    O.Libelle = ALibelle;
    O.GenreCategorieDossier = ACategorie;
    return FBase->Table<TXiObjetDossier>()->CreerArticleSansControle(O);
  };
  const Cardinal Insolence = Objet(u"Insolence", CD_Comportement), Bagarre = Objet(u"Bagarre", CD_Comportement);
  Objet(u"Fièvre", CD_Sante);
  TypeClasse C{};
  FBase->Table<TXiClasse>()->InitialiserContenu(C);
  C.Ident = ++Ident;
  C.Nom = u"6A";
  C.Visible = true;
  const Cardinal Classe = FBase->Table<TXiClasse>()->CreerArticleSansControle(C);
  const auto Professeur = [&](const char16_t* ANom, Cardinal AAuthentifiant) {
    TypeProfesseur P{};
    FBase->Table<TXiProfesseur>()->InitialiserContenu(P);
    P.Ident = ++Ident;
    P.Nom = ANom;
    P.NumeroAuthentifiant = AAuthentifiant;
    return FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P);
  };
  const Cardinal Martin = Professeur(u"MARTIN", 71), Durand = Professeur(u"DURAND", 72);
  TypePersonnel P{};
  FBase->Table<TXiPersonnel>()->InitialiserContenu(P);
  P.Ident = ++Ident;
  P.Nom = u"CPE";
  const Cardinal Cpe = FBase->Table<TXiPersonnel>()->CreerArticleSansControle(P);

  const struct {
    TDateTime Aujourdhui, Debut, Fin;
  } Cas[] = {
      {Date(2026, 9, 16) + 0.75, Date(2026, 9, 14), Date(2026, 9, 18)},  // the week of today
      {Date(2027, 6, 30), Date(2027, 6, 28), Date(2027, 7, 2)},          // the year's last date
      {Date(2027, 7, 1), S, Date(2026, 9, 4)},                           // after it: the first week
      {S + 365, S, Date(2026, 9, 4)},                                    // 365 days in
      {S - 1, S, Date(2026, 9, 4)},                                      // before the year
  };
  TypeCriteresExtractionPunition K;
  for (const auto& Un : Cas) {
    InitialiserCriteresExtractionPunition(K, false, Un.Aujourdhui);
    EXPECT_EQ(K.DatesDemande.Debut, Un.Debut) << Un.Aujourdhui;
    EXPECT_EQ(K.DatesDemande.Fin, Un.Fin) << Un.Aujourdhui;
    EXPECT_EQ(K.DatesProgrammation.Debut, Un.Debut) << Un.Aujourdhui;
    EXPECT_EQ(K.DatesProgrammation.Fin, Un.Fin) << Un.Aujourdhui;
  }
  EXPECT_EQ(K.CritereEtape, Punitions_Toutes);
  EXPECT_EQ(K.TabNaturePunition.GetTableau(), (std::vector<Cardinal>{Nature}));
  EXPECT_EQ(K.TabObjetDossier.GetTableau(), (std::vector<Cardinal>{0, Insolence, Bagarre})) << "0 and behaviour only";
  EXPECT_TRUE(K.TabClasses.Contient(Classe));
  const auto Demandeurs = [&](const char16_t* AGenre) {
    const TTableauIndices* T = DemandeursDeGenre(K, AGenre);
    return T ? std::vector<Cardinal>(T->begin(), T->end()) : std::vector<Cardinal>{424242};
  };
  // Nobody logged in: none, every teacher, every staff member.
  EXPECT_EQ(Demandeurs(CDemandeurAucun), (std::vector<Cardinal>{0}));
  EXPECT_EQ(Demandeurs(CDemandeurProfesseur), (std::vector<Cardinal>{Martin, Durand}));
  EXPECT_EQ(Demandeurs(CDemandeurPersonnel), (std::vector<Cardinal>{Cpe}));
  // Logged in: the login's teacher alone (0 for a login no teacher holds), the others empty.
  TypeAuthentifiantCourant& A = AuthentifiantCourant();
  const TypeAuthentifiantCourant Avant = A;
  A.Defini = true;
  for (const auto& [Login, Attendu] : {std::pair<Cardinal, Cardinal>{72, Durand}, {99, 0}}) {
    A.Numero = Login;
    InitialiserCriteresExtractionPunition(K, true, Date(2026, 9, 16));
    EXPECT_EQ(Demandeurs(CDemandeurProfesseur), (std::vector<Cardinal>{Attendu})) << Login;
    EXPECT_TRUE(Demandeurs(CDemandeurAucun).empty());
    EXPECT_TRUE(Demandeurs(CDemandeurPersonnel).empty());
  }
  A = Avant;
  EXPECT_TRUE(K.SurCritereDateDemande);
  ViderCriteresExtractionPunition(K);
  EXPECT_EQ(DemandeursDeGenre(K, CDemandeurAucun), nullptr);
  EXPECT_EQ(K.TabObjetDossier.Count() + K.TabClasses.Count() + K.TabNaturePunition.Count(), 0);
  EXPECT_EQ(K.DatesProgrammation.Fin, 0);
  // The two process-wide records: by request date, by scheduling date.
  InitialiserCriteresExtractionPunitions(Date(2026, 9, 16));
  EXPECT_TRUE(CriteresExtractionPunitionsParDateDemande.SurCritereDateDemande);
  EXPECT_FALSE(CriteresExtractionPunitionsParDateProgrammation.SurCritereDateDemande);
  EXPECT_EQ(CriteresExtractionPunitionsParDateProgrammation.DatesDemande.Debut, Date(2026, 9, 14));
  ViderCriteresExtractionPunition(CriteresExtractionPunitionsParDateDemande);
  ViderCriteresExtractionPunition(CriteresExtractionPunitionsParDateProgrammation);
}

}  // namespace
}  // namespace qv
