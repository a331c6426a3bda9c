// The students' lateness through their helpers: labels, the dates of the list, the move to a new
// grid (a refused move re-creating the lateness with its fields and follow-ups, or keeping it),
// and the day's limits from the absence sequences.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

#include "tests/support/core/config/JournauxEssai.h"
#include "school/services/life/VltRetard.h"
#include "school/services/life/ServiceSequenceAbsence.h"
#include "school/services/life/ServiceRetard.h"
#include "school/services/life/ServiceSuiviAbsenceRetard.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_SequenceAbsence.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"

namespace qv {
namespace {

// Runs the lateness helpers against a service that can be told to refuse, so that the fallbacks of
// the move to a new grid can be reached. The fixture registers this service with those of
// follow-ups and absence sequences, and the tests then call free functions and static methods that
// are not handed any service. Latenesses are written straight to the table, which lets a test
// store a place counted in an older grid. Two flags on the shared service select the outcome:
// moved, re-created or kept.
class TRetardsRefuses : public TServiceRetard {
 public:
  using TServiceRetard::TServiceRetard;
  // Throws before the inherited call, so a refused move leaves the stored place untouched.
  void ModifierPlace(Cardinal N, Cardinal P) override {
    if (FRefuserPlace) throw Exception(u"Refus du service");
    TServiceRetard::ModifierPlace(N, P);
  }
  void Creer(Cardinal E, Cardinal P, Cardinal M, Cardinal D, Cardinal Pr, Cardinal& N) override {
    if (FRefuserCreer) throw Exception(u"Refus du service");
    TServiceRetard::Creer(E, P, M, D, Pr, N);
  }
  // Both are false at first, which leaves the inherited behaviour; once raised, a flag stays up
  // until the test lowers it.
  bool FRefuserPlace = false, FRefuserCreer = false;
};

class VltRetard : public test::BaseCourante {
 protected:
  // The base's own set-up comes first because the year, the services and the student are all built
  // on FBase.
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerAnnee(*FBase);
    FService = Creer<TRetardsRefuses>(Liste(), FBase);
    Creer<TServiceSuiviAbsenceRetard>(Liste(), FBase);
    Creer<TServiceSequenceAbsence>(Liste(), FBase);
    FAlice = Eleve(u"ALICE");
  }
  TXiRetard& Retards() { return *FBase->Table<TXiRetard>(); }
  // APlace is stored as given, with no conversion: the caller chooses the grid it is counted in.
  // The ident is raised before use, so the first lateness takes 6001.
  Cardinal Retard(Cardinal APlace, Cardinal ADuree = 0) {
    TypeRetard R{};
    Retards().InitialiserContenu(R);
    R.Ident = ++FIdent;
    R.NumeroEleve = FAlice;
    R.Place = APlace;
    R.Duree = ADuree;
    return Retards().CreerArticleSansControle(R);
  }
  // Kept under its concrete type so that a test can reach the refusal flags.
  TRef<TRetardsRefuses> FService;
  Cardinal FAlice = 0, FIdent = 6000;
};

TEST_F(VltRetard, LaDureeEtLesBornesDeLaListe) {
  const TRequetesPlaces& P = *FBase->Requetes<TRequetesPlaces>();
  const Cardinal Premier = Retard(Cardinal(P.PremierePlaceDeDate(Date(2026, 9, 14))), 0);
  // Adding 19 gives the last of Friday's 20 places, so finding this lateness in the list shows
  // that the end date counts as a whole day. The next one, on Monday 21, must stay out.
  const Cardinal Dernier = Retard(Cardinal(P.PremierePlaceDeDate(Date(2026, 9, 18)) + 19), 5);
  Retard(Cardinal(P.PremierePlaceDeDate(Date(2026, 9, 21))), 5);
  EXPECT_EQ(TRetard::StrDuree(Premier), u"-");
  EXPECT_EQ(TRetard::StrDuree(Dernier), u"5 min");
  EXPECT_EQ(TRetard::ListeRetardsDEleve(FAlice, Date(2026, 9, 14), Date(2026, 9, 18)), (TCardinalDynArray{Premier, Dernier}));
  EXPECT_EQ(TRetard::StrDate(Premier, false), u"14/09");
  EXPECT_EQ(TRetard::StrDate(Premier, true), u"lundi 14/09");
  EXPECT_THROW(TRetard::StrDuree(Dernier + 40), EExceptionArticleInexistant);
  EXPECT_EQ(NumeroRetardDEleveALaPlace(FAlice, Retards().Lire(Dernier).Place), Dernier);
}

TEST_F(VltRetard, UnRetardDeplaceRecreeOuGarde) {
  test::TJournauxEssaiPublies Journaux;
  // From 10 places of 60 minutes to the current 20 of 30: index 2 to 4; index 9 to 18.
  const Cardinal Deplace = Retard(15 * 10 + 2);
  ConvertirPlacesRetards(10, 60);
  EXPECT_EQ(Retards().Lire(Deplace).Place, 15 * 20 + 4u);
  // Refused: made again with its fields and follow-up.
  const Cardinal Refuse = Retard(16 * 10 + 2, 7);
  // The record is read whole, changed and written back, so the 7 minutes stay beside the new Regle
  // value; both are looked for again on the re-created lateness.
  TypeRetard R = Retards().Lire(Refuse);
  R.Regle = true;
  Retards().Modifier(Refuse, R);
  TypeSuiviAbsenceRetard S{};
  S.Ident = ++FIdent;
  // The kind and the element's number together tie the follow-up to its lateness. The later search
  // uses both, with the new number, so the follow-up has to be carried over.
  S.GenreAbsenceRetard = GAR_Retard;
  S.NumeroElement = Refuse;
  S.Commentaire = u"appel";
  FBase->Table<TXiSuiviAbsenceRetard>()->CreerArticleSansControle(S);
  FService->FRefuserPlace = true;
  ConvertirPlacesRetards(10, 60);
  // Re-creation gives another number, so the lateness is looked up by student and converted place:
  // 162 becomes 16 x 20 + 4 = 324.
  const Cardinal Nouveau = NumeroRetardDEleveALaPlace(FAlice, 16 * 20 + 4);
  ASSERT_NE(Nouveau, 0u);
  EXPECT_TRUE(Retards().Lire(Nouveau).Regle);
  EXPECT_EQ(Retards().Lire(Nouveau).Duree, 7u);
  EXPECT_EQ(FBase->Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(Nouveau, GAR_Retard).size(), 1u);
  EXPECT_TRUE(Journaux->FEntrees.empty());
  // Refused again: kept where it was, journalled.
  FService->FRefuserCreer = true;
  const Cardinal Garde = Retard(17 * 10 + 3);
  ConvertirPlacesRetards(10, 60);
  // The place stays 173, still counted in the old grid; a successful move would have given 17 x 20
  // + 6 = 346.
  EXPECT_EQ(Retards().Lire(Garde).Place, 17 * 10 + 3u);
  // Stops the test on an empty journal, since back() needs at least one entry.
  ASSERT_FALSE(Journaux->FEntrees.empty());
  EXPECT_NE(Journaux->FEntrees.back().find(u"ancienne grille"), String::npos);
}

TEST_F(VltRetard, LesBornesDuJourParLesSequences) {
  // With no sequence stored the limit is 0.0. Times are fractions of a day, so 08H00 is 8.0 / 24.
  EXPECT_EQ(HeureDebutPremiereSequenceMatin(), 0.0);
  // M2 is created before M1 although it starts later: the limits must come from the hours, not
  // from the order of creation. R1 ends at 13H00 but is a meal, so the morning still ends at
  // 10H00.
  ASSERT_TRUE(CreerSequenceAbsenceEtAcceder(u"M2", u"09H00", u"10H00", SeqMatin));
  ASSERT_TRUE(CreerSequenceAbsenceEtAcceder(u"M1", u"08H00", u"09H00", SeqMatin));
  ASSERT_TRUE(CreerSequenceAbsenceEtAcceder(u"R1", u"12H00", u"13H00", SeqRepas));
  EXPECT_FALSE(CreerSequenceAbsenceEtAcceder(u"M1", u"8H", u"9H", SeqMatin)) << "a time of another form";
  EXPECT_DOUBLE_EQ(HeureDebutPremiereSequenceMatin(), 8.0 / 24);
  EXPECT_DOUBLE_EQ(HeureFinDerniereSequenceMatin(), 10.0 / 24);
  EXPECT_EQ(HeureFinDerniereSequenceSoir(), 0.0) << "no evening sequence";
  ASSERT_TRUE(CreerSequenceAbsenceEtAcceder(u"S1", u"14H00", u"15H00", SeqSoir));
  ASSERT_TRUE(CreerSequenceAbsenceEtAcceder(u"S2", u"15H00", u"16H30", SeqSoir));
  EXPECT_DOUBLE_EQ(HeureFinDerniereSequenceSoir(), 16.5 / 24);
  EXPECT_TRUE(SupprimerToutesSequencesAbsence());
  EXPECT_EQ(FBase->Table<TXiSequenceAbsence>()->NombreArticles(), 0u);
}

// A sent text message made current once created; one the service refuses (no phone) leaves
// nothing and the cursor where it was.
TEST_F(VltRetard, UnSMSEnvoyeCreeDevientCourant) {
  TXiSMSEnvoye& Messages = *FBase->Table<TXiSMSEnvoye>();
  ASSERT_TRUE(CreerSMSEnvoyeEtAcceder(u"V1", 46000.5, GIM_Eleve, u"ALICE", u"3A", FAlice, GIM_Eleve, u"ALICE",
                                      u"0611223344", FAlice, u"Retard", 0, u"En retard", PQV_VELTRAC));
  // The creation answers only with a Boolean, so the new message's number is taken from the
  // table's cursor.
  const Cardinal N = Messages.Courant().NumeroArticleCourant();
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Messages.Lire(N).TelDestinataire, u"0611223344");
  // Apart from the V2 label, only the empty phone differs from the accepted call.
  EXPECT_FALSE(CreerSMSEnvoyeEtAcceder(u"V2", 46000.5, GIM_Eleve, u"ALICE", u"3A", FAlice, GIM_Eleve, u"ALICE", u"",
                                       FAlice, u"Retard", 0, u"En retard", PQV_VELTRAC));
  EXPECT_EQ(Messages.NombreArticles(), 1);
  EXPECT_EQ(Messages.Courant().NumeroArticleCourant(), N);
}

}  // namespace
}  // namespace qv
