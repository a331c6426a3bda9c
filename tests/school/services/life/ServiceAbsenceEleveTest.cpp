// The students' absences' service: a creation's statuses and templates, its computed half-days,
// its one follow-up and the meal service told; a reason's change; the merging of a Friday's and
// the next Monday's absences; closing at the effective end or for a date; the re-alignment after
// a new holiday; a deletion with its follow-ups and dossier elements.
#include <gtest/gtest.h>

#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/tables/life/Requetes_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "tests/school/services/life/AideAbsencesEleves.h"

namespace qv {
namespace test {
namespace {

constexpr Cardinal cOuverte = TXiAbsenceEleve::cPlaceFinOuverte;

class ServiceAbsenceEleve : public AbsencesEleves {
 protected:
  TRef<IServiceAbsenceEleve> Service() { return GetServiceAbsenceEleve(Liste()); }
  TXiAbsenceEleve& Absences() { return Table<TXiAbsenceEleve>(); }
  Cardinal Motif(Cardinal ALettre = 0, Cardinal ASMS = 0, bool ADispense = false) {
    TypeMotifAbsenceEleve M{};
    Table<TXiMotifAbsenceEleve>().InitialiserContenu(M);
    M.Libelle = u"M" + IntToStr(Integer(++FIdent));
    M.Sante = M.Recevable = true;
    M.HorsEtablissement = false;
    M.NumeroLettreType = ALettre;
    M.NumeroSMSType = ASMS;
    M.Dispense = ADispense;
    return Table<TXiMotifAbsenceEleve>().Creer(M);
  }
  TypeAbsenceEleve Modele(Cardinal ADebut, Cardinal AFin, Cardinal AMotif = 0, Integer ADJ = 0) {
    TypeAbsenceEleve A;
    Absences().InitialiserContenu(A);
    A.NumeroEleve = FEleve;
    A.PlaceDebut = ADebut;
    A.PlaceFin = AFin;
    A.NumeroMotif = AMotif;
    A.DemiJourneesBulletin = ADJ;
    return A;
  }
  Cardinal Absence(const TypeAbsenceEleve& A, bool AStatut = true) {
    Cardinal N = 0;
    Service()->Creer(A, AStatut, N);
    return N;
  }
  Cardinal Absence(Cardinal ADebut, Cardinal AFin, Cardinal AMotif = 0) { return Absence(Modele(ADebut, AFin, AMotif)); }
  Cardinal Lundi() { return Place(Date(2026, 10, 5)); }
};

TEST_F(ServiceAbsenceEleve, LesModelesEtStatutsDeLaCreation) {
  const Cardinal L = LettreType(), S = SMSType(), LM = LettreType(), SM = SMSType(), SC = SMSType();
  Responsable(FEleve, false);  // his only guardian has no mobile
  const Cardinal AvecStatuts = Motif(LM, SM);
  struct TCas {
    const char* Nom;
    Cardinal LettreInconnue, Motif;
    bool Statut;
    Cardinal Lettre, SMS;
    TDateTime Echeance;
    bool Sante;
  } Cas[] = {
      {"reason 0, the setting naming a template", L, 0, true, L, SC, 1.0, false},
      {"reason 0, the setting naming none", 0, 0, true, 0, SC, 0, false},
      {"a reason's statuses, no mobile", 0, AvecStatuts, true, LM, SC, 1.0, true},
      {"a reason without its statuses", L, AvecStatuts, false, 0, SC, 0, false},
  };
  Cardinal Debut = Lundi();
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    ModelesInconnus(C.LettreInconnue, S, 0, 0);
    TypeAbsenceEleve M = Modele(Debut, Debut + 3, C.Motif);
    M.NumeroSMSType = SC;  // the guardian cannot be sent one: the caller's stays
    M.CauseSante = false;
    Debut += 20;
    const Cardinal N = Absence(M, C.Statut);
    const TypeAbsenceEleve A = Absences().Lire(N);
    EXPECT_EQ(A.NumeroLettreType, C.Lettre);
    EXPECT_EQ(A.NumeroSMSType, C.SMS);
    EXPECT_EQ(A.DateEcheance, C.Echeance);
    EXPECT_EQ(A.CauseSante, C.Sante);
    EXPECT_EQ(Suivis(N, GAR_Absence).size(), 1u) << "one follow-up per creation";
  }
  // The report-card half-days: -1 computed (two places of a morning: one raw half-day), another value kept.
  const Cardinal Calculee = Absence(Modele(Debut, Debut + 1, 0, -1));
  EXPECT_EQ(Absences().Lire(Calculee).DemiJourneesBulletin, 100);
  const Cardinal Gardee = Absence(Modele(Debut + 20, Debut + 21, 0, 250));
  EXPECT_EQ(Absences().Lire(Gardee).DemiJourneesBulletin, 250);
  // Refused: the same start, a missing student; nothing made.
  const auto Avant = std::pair(Absences().NombreArticles(), Table<TXiSuiviAbsenceRetard>().NombreArticles());
  EXPECT_ANY_THROW(Absence(Modele(Debut, Debut + 5)));
  TypeAbsenceEleve SansEleve = Modele(Debut + 100, Debut + 101);
  SansEleve.NumeroEleve = 999;
  EXPECT_ANY_THROW(Absence(SansEleve));
  EXPECT_EQ(std::pair(Absences().NombreArticles(), Table<TXiSuiviAbsenceRetard>().NombreArticles()), Avant);
}

// A half-boarder's absence on next Monday from 9:00 to 15:30 plans that day's midday forecast
// (not the evening's: it ends before the day's end); its deletion withdraws it.
TEST_F(ServiceAbsenceEleve, LesPrevisionsDeRepasSuiventLAbsence) {
  for (const TypeGenreRepasEleve Repas : {RepasMidi, RepasSoir})
    FBase->Parametres<TParametresConfiguration>()->SetActivationParGenreRepas(Repas, true);
  TypeRegimeEleve R{};
  Table<TXiRegimeEleve>().InitialiserContenu(R);
  R.LibelleCourt = u"DP";
  R.GenreRegime = {RepasMidi, RepasSoir};
  ServiceDesEleves()->ModifierRegimeEleve(FEleve, Table<TXiRegimeEleve>().Creer(R), false);
  const TDateTime Lundi = Date(2026, 10, 12);
  const Cardinal N = Absence(Place(Lundi) + 2, Place(Lundi) + 15);
  TXiAbsenceRepas& Repas = Table<TXiAbsenceRepas>();
  const Cardinal Prevision = Repas.GetNumeroAbsenceRepas(FEleve, Lundi);
  ASSERT_NE(Prevision, 0u);
  EXPECT_TRUE(Repas.Lire(Prevision).GenreAbsenceRepas[RepasMidi].Contient(EAR_Prevue));
  EXPECT_TRUE(Repas.Lire(Prevision).GenreAbsenceRepas[RepasSoir].EstVide());
  Service()->Supprimer(N);
  EXPECT_EQ(Repas.GetNumeroAbsenceRepas(FEleve, Lundi), 0u);
  EXPECT_THROW(Service()->Supprimer(N), EExceptionArticleInexistant);
}

TEST_F(ServiceAbsenceEleve, UnMotifDeDispenseEtLeMotifInconnu) {
  const Cardinal N = Absence(Lundi(), Lundi() + 19);
  Service()->ModifierMotifAbsence(N, Motif(LettreType(), 0, true), false);
  EXPECT_EQ(Absences().Lire(N).DemiJourneesBulletin, 0);
  EXPECT_EQ(Absences().Lire(N).DateEcheance, 1.0);
  TypeAbsenceEleve Avant = Absences().Lire(N);
  Service()->ModifierMotifAbsence(N, 0, false);
  TypeAbsenceEleve Apres = Absences().Lire(N);
  EXPECT_EQ(Apres.NumeroMotif, 0u);
  EXPECT_EQ(Apres.DateEcheance, 0);
  Avant.NumeroMotif = 0;
  Avant.DateEcheance = 0;
  EXPECT_TRUE(Avant == Apres) << "nothing else changes";
  EXPECT_THROW(Service()->ModifierMotifAbsence(N, 999, false), EExceptionArticleInexistant);
}

// Friday's absence ends on the day's last place, Monday's starts on the first: the weekend is
// closed, so under one reason they become one, Monday's follow-up with a template copied, its
// empty one not, Monday's absence deleted with its dossier element; under two they stay apart.
TEST_F(ServiceAbsenceEleve, RegrouperContinues) {
  EXPECT_EQ(Service()->RegrouperContinues(FEleve).get(), nullptr) << "no absence";
  const Cardinal Vendredi = Place(Date(2026, 10, 9)), Lundi = Place(Date(2026, 10, 12));
  const Cardinal M1 = Motif(), M2 = Motif();
  for (const bool MemeMotif : {false, true}) {
    SCOPED_TRACE(MemeMotif);
    for (const Cardinal N : Absences().ListeNumeros()) Service()->Supprimer(N);
    const Cardinal A = Absence(Vendredi, Vendredi + 19, M1);
    const Cardinal B = Absence(Lundi, Lundi + 9, MemeMotif ? M1 : M2);
    TypeSuiviAbsenceRetard S = Table<TXiSuiviAbsenceRetard>().Lire(Suivis(B, GAR_Absence).front());
    S.NumeroLettreType = LettreType();
    Cardinal Copie = 0;
    GetServiceSuiviAbsenceRetard(Liste())->Creer(S, Copie);
    TypeDossier D{};
    Table<TXiDossier>().InitialiserContenu(D);
    D.Ident = ++FIdent;
    TypeElementDossier E{};
    E.Ident = ++FIdent;
    E.NumeroDossier = Table<TXiDossier>().CreerArticleSansControle(D);
    E.GenreElement = GE_Absence;
    E.NumeroElement = B;
    Table<TXiElementDossier>().CreerArticleSansControle(E);
    EXPECT_EQ(Service()->RegrouperContinues(FEleve).get(), nullptr);
    if (!MemeMotif) {
      EXPECT_EQ(Absences().NombreArticles(), 2u);
      EXPECT_EQ(Absences().Lire(A).PlaceFin, Vendredi + 19);
      continue;
    }
    EXPECT_FALSE(Absences().ArticleExiste(B));
    EXPECT_TRUE(Table<TXiElementDossier>().GetListeElementsDe(B, GE_Absence).empty());
    EXPECT_TRUE(Suivis(B, GAR_Absence).empty());
    EXPECT_EQ(Absences().Lire(A).PlaceDebut, Vendredi);
    EXPECT_EQ(Absences().Lire(A).PlaceFin, Lundi + 9);
    const TCardinalDynArray DeA = Suivis(A, GAR_Absence);
    ASSERT_EQ(DeA.size(), 2u) << "its own and the copy with a template";
    EXPECT_EQ(DeA.size() - std::count_if(DeA.begin(), DeA.end(), [&](Cardinal X) {
                return Table<TXiSuiviAbsenceRetard>().Lire(X).NumeroLettreType == 0;
              }),
              1u);
    EXPECT_EQ(Absences().Lire(A).DemiJourneesBulletin, FBase->Requetes<TRequetesAbsenceEleve>()->GetDureeAbsenceSurAnnee(A));
  }
}

// Now is Thursday 15:00, a worked place: closing at 0 ends there; closing for a date ends
// the open absences on that date's last place, but from the year's last date on, nothing.
TEST_F(ServiceAbsenceEleve, FermerEtFermerOuvertesALaDate) {
  const Cardinal Jeudi = Place(Date(2026, 10, 8));
  const Cardinal Maintenant = Cardinal(*Places().PlaceDeDateHeure(Now()));
  ASSERT_TRUE(Places().EstPlaceTravaillee(Integer(Maintenant)));
  const Cardinal N = Absence(Jeudi + 1, cOuverte);
  Service()->Fermer(N, 0);
  EXPECT_EQ(Absences().Lire(N).PlaceFin, Maintenant);
  const Cardinal O = Absence(Maintenant + 1, cOuverte);
  for (const TDateTime Date : {Date(2027, 6, 30), Date(2027, 7, 2)}) {
    Service()->FermerOuvertesDeEleveNumeroALaDate(FEleve, Date);
    EXPECT_EQ(Absences().Lire(O).PlaceFin, cOuverte);
  }
  Service()->FermerOuvertesDeEleveNumeroALaDate(FEleve, Date(2026, 10, 8));
  EXPECT_EQ(Absences().Lire(O).PlaceFin, Jeudi + 19);
  EXPECT_EQ(Absences().Lire(N).PlaceFin, Maintenant) << "a closed one unchanged";
  EXPECT_THROW(Service()->FermerOuvertesDeEleveNumeroALaDate(0, Date(2026, 10, 8)), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->Fermer(0, 0), EExceptionArticleInexistant);
}

// Tuesday 6 October becomes a holiday: the absence of that day only goes with its follow-up, the
// one from it to Wednesday starts on Wednesday; Monday's is kept.
TEST_F(ServiceAbsenceEleve, ConvertirApresUnNouveauJourFerie) {
  const Cardinal Mardi = Place(Date(2026, 10, 6));
  const Cardinal Seul = Absence(Mardi + 2, Mardi + 8);
  const Cardinal Deborde = Absence(Mardi + 10, Mardi + 25);
  const Cardinal AvantLui = Absence(Lundi() + 2, Lundi() + 5);
  Ferie(Date(2026, 10, 6));
  Service()->ConvertirSuivantJoursOuvresEtFeries(true);
  EXPECT_FALSE(Absences().ArticleExiste(Seul));
  EXPECT_TRUE(Suivis(Seul, GAR_Absence).empty());
  EXPECT_EQ(Absences().Lire(Deborde).PlaceDebut, Mardi + 20);
  EXPECT_EQ(Absences().Lire(Deborde).PlaceFin, Mardi + 25);
  EXPECT_EQ(Absences().Lire(AvantLui).PlaceDebut, Lundi() + 2);
  EXPECT_EQ(Absences().NombreArticles(), 2u);
}

}  // namespace
}  // namespace test
}  // namespace qv
