// The week grid around a recovery bringing the product's courses: the questions of a differing
// first weekday and of days no longer open (asked, answered no, or an automatic run's alert), the
// lateness and punishments moved with a new start of the day, the free half-days that now hold
// courses opened, and the product's first weekday given to the grid with the year's dates.
#include "imports/timetable/VltSuiviGrilleKrT.h"

#include <cmath>

#include "imports/timetable/VltImportCoursKrT.h"
#include "imports/timetable/VltImportKrT.h"
#include "school/services/communication/ServicesParametres.h"
#include "school/services/life/ServiceProgrammationPunition.h"
#include "school/services/life/ServicePunition.h"
#include "school/services/life/ServiceRetard.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "tables/I_TransactionBase.h"
#include "tests/imports/timetable/AideImportKrT.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

namespace qv {
namespace test {
namespace {

// Fixture for a recovery of courses: the base receives the year's grid, the services for lateness
// and punishments and the importers, while FContexte carries what the product says. A test changes
// Genre to turn the same context into an automatic run. The grid, the year and the alerts are
// reached through the base's own parameter objects, so what a run writes is read back directly.
class SuiviGrilleKrT : public ImportKrTEssai {
 protected:
  void SetUp() override {
    ImportKrTEssai::SetUp();
    // The figures in the tests rest on this calendar. With 20 places a day, place 27 is the eighth
    // place of Tuesday; days are counted from 0 for Monday, so 4 is Friday and 5 is Saturday.
    PreparerAnnee(*FBase);  // Monday to Friday, 20 places of 30 minutes, 1 September 2026 to 30 June 2027
    Creer<TServiceRetard>(Liste(), FBase);
    Creer<TServicePunition>(Liste(), FBase);
    Creer<TServiceProgrammationPunition>(Liste(), FBase);
    InstallerImporteursKrT(*FContexte);
    // A run started by hand is the default; a test that wants the automatic behaviour overwrites
    // Genre before its call.
    FContexte->Genre = cGenreImportRecuperationKRT;
    FContexte->Donnees = {I_KRT_Cours};
  }
  TParametresGrille& Grille() { return *FBase->Parametres<TParametresGrille>(); }
  TParametresAnnee& Annee() { return *FBase->Parametres<TParametresAnnee>(); }
  // Reads the alert set afresh from the base's parameters at each call, so it shows what the last
  // run stored. The recovery test asks before it cancels the run's transaction.
  bool Alerte(TypeMessageAlerteImportAutoKrT AMessage) {
    return FBase->Parametres<TParametresTachesAuto>()->GetParametresLectureAutoKrT().MessagesDAlerte.Contient(AMessage);
  }
};

// The first weekday counts from 1 for Sunday, so Monday is 2, and 0 means that the product gave
// none and cannot differ. The open days use another count, from 0 for Monday.
TEST_F(SuiviGrilleKrT, QuestionsDuCalendrier) {
  FContexte->PremierJourSemaineKrT = 0;
  EXPECT_FALSE(PremierJourSemaineDiffereKrT(*FContexte)) << "the product gives none";
  FContexte->PremierJourSemaineKrT = 2;
  EXPECT_FALSE(PremierJourSemaineDiffereKrT(*FContexte)) << "Monday, as the grid";
  FContexte->PremierJourSemaineKrT = 1;
  EXPECT_TRUE(PremierJourSemaineDiffereKrT(*FContexte)) << "Sunday";
  // The calendar check refuses it to an automatic run alone, asking nothing.
  const Integer Places = Grille().PlacesParJour();
  FContexte->Genre = cGenreImportMAJAutoCoursZQ;
  EXPECT_TRUE(ImportCoursRefuseParCalendrierKrT(*FContexte, Places));
  FContexte->Genre = cGenreImportRecuperationKRT;
  EXPECT_FALSE(ImportCoursRefuseParCalendrierKrT(*FContexte, Places));
  EXPECT_EQ(QuestionPremierJourSemaineKrT(cGenreImportRecuperationKRT),
            u"Le premier jour de la semaine dans la base KRT diffère de celui de VELTRAC. Confirmez-vous l'import ?");
  EXPECT_EQ(QuestionPremierJourSemaineKrT(cGenreImportRecuperationZQ),
            u"Le premier jour de la semaine dans la base ZELMORANTIQUE diffère de celui de VELTRAC. Confirmez-vous "
            u"l'import ?");

  // Saved: Monday to Saturday open; the grid now opens Monday to Friday.
  const TypeJoursOuvres Six = {true, true, true, true, true, true, false};
  // Only a day open in the saved week and closed now is returned. Saturday, index 5, is such a
  // day; Sunday was already closed, so it is not reported.
  EXPECT_EQ(JoursDevenusNonOuvresKrT(Six), std::vector<Integer>{5});
  EXPECT_EQ(QuestionJoursNonOuvresKrT({5}), u"Le samedi est désormais non ouvré, souhaitez vous poursuivre l'import ?");
  // Two days switch the sentence to the plural and are joined by a comma in the order given.
  EXPECT_EQ(QuestionJoursNonOuvresKrT({4, 5}),
            u"Le vendredi, samedi sont désormais non ouvrés souhaitez vous poursuivre l'import ?");
  EXPECT_TRUE(JoursDevenusNonOuvresKrT(Grille().GetJoursOuvres()).empty());
}

// A recovery whose product grid closes Friday, or starts its week on Sunday: the question asked
// by hand (no fails the run), an automatic run refused with its alert.
TEST_F(SuiviGrilleKrT, RecuperationRefuseeParLaGrilleDuProduit) {
  // One run and its outcome. Oui is the answer given by the question callback, Question stays
  // empty when nothing may be asked, and Echec is the value RecupererDonneesKrT must return.
  // PremierJour 0 keeps the weekday out of play, so a case tests one difference at a time.
  struct Cas {
    const char* Nom;
    Byte Genre;
    bool FermerVendredi;
    Integer PremierJour;
    bool Oui;
    String Question;
    bool Echec;
    TypeMessageAlerteImportAutoKrT Alerte;
  };
  const Cas LCas[] = {
      {"Friday closed, answered no", cGenreImportRecuperationKRT, true, 0, false,
       u"Le vendredi est désormais non ouvré, souhaitez vous poursuivre l'import ?", true, MessageIA_JoursOuvres},
      {"Friday closed, answered yes", cGenreImportRecuperationKRT, true, 0, true,
       u"Le vendredi est désormais non ouvré, souhaitez vous poursuivre l'import ?", false, MessageIA_JoursOuvres},
      {"Friday closed, automatic", cGenreImportMAJAutoCoursKRT, true, 0, false, u"", true, MessageIA_JoursOuvres},
      {"week from Sunday, answered no", cGenreImportRecuperationZQ, false, 1, false,
       u"Le premier jour de la semaine dans la base ZELMORANTIQUE diffère de celui de VELTRAC. Confirmez-vous "
       u"l'import ?",
       true, MessageIA_PremierJourSemaine},
      {"week from Sunday, automatic", cGenreImportMAJAutoCoursZQ, false, 1, false, u"", true,
       MessageIA_PremierJourSemaine},
  };
  for (const Cas& X : LCas) {
    FContexte->Genre = X.Genre;
    FContexte->PremierJourSemaineKrT = X.PremierJour;
    FContexte->DebutPremiereSemaineKrT = Annee().GetPremiereDateSemaine();
    // Friday is closed inside the reading callback, once the run has begun, because the question
    // compares the week saved before the reading with the week after it. Closed any earlier,
    // Friday would be shut in both weeks and no question would come.
    FContexte->LireFichiersKrT = [&] {
      if (!X.FermerVendredi) return;
      TypeJoursOuvres Jours = Grille().GetJoursOuvres();
      Jours[4] = false;
      Grille().SetJoursOuvres(Jours);
    };
    // Fresh for each case: a question left over from the previous one would hide that an automatic
    // run asks nothing.
    String Question;
    FContexte->PoserQuestion = [&](const String& Q) {
      Question = Q;
      return X.Oui;
    };
    const TRef<ITransactionBase> T = FBase->GestionnaireTransactions()->DebuterTransaction(cModeTransactionNormal);
    // The returned value is true for a failure: answering no gives true, answering yes gives
    // false.
    EXPECT_EQ(RecupererDonneesKrT(*FContexte), X.Echec) << X.Nom;
    EXPECT_EQ(Question, X.Question) << X.Nom;
    // The alert must be there for the two automatic genres and absent for the runs by hand, even
    // for one that failed on a no.
    EXPECT_EQ(Alerte(X.Alerte), X.Genre == cGenreImportMAJAutoCoursKRT || X.Genre == cGenreImportMAJAutoCoursZQ)
        << X.Nom;
    T->Annuler();
    // The next case must begin with Friday open, or its closing would not count as new.
    DansTransaction(FBase, [&] { Grille().SetJoursOuvres({true, true, true, true, true, false, false}); });
  }
}

// DecalerRetardsEtPunitionsKrT takes a signed number of places and treats the records differently.
// A lateness or an exclusion that would leave its day is deleted, a scheduled execution is held
// between 0 and 21, and the exclusion place of a detention is not touched. Lateness places run
// through the whole week, so the day is the place divided by 20.
TEST_F(SuiviGrilleKrT, RetardsEtPunitionsSuiventLeDebutDeLaJournee) {
  const Cardinal E = Eleve(u"RETARD");
  const auto Retard = [&](Cardinal APlace) {
    return ArticleEssai<TXiRetard>(*FBase, FIdent, [&](TypeRetard& R) {
      R.NumeroEleve = E;
      R.Place = APlace;
    });
  };
  const auto Nature = [&](TypeGenrePunition AGenre, const String& ALibelle) {
    return ArticleEssai<TXiNaturePunition>(*FBase, FIdent, [&](TypeNaturePunition& N) {
      N.GenrePunition = AGenre;
      N.Libelle = ALibelle;
    });
  };
  const Cardinal Exclusion = Nature(GP_ExclusionCours, u"Exclusion"), Retenue = Nature(GP_Retenues, u"Retenue");
  const auto Punition = [&](Cardinal ANature, Cardinal APlace) {
    return ArticleEssai<TXiPunition>(*FBase, FIdent, [&](TypePunition& P) {
      P.NumeroEleve = E;
      P.NumeroNaturePunition = ANature;
      P.PlaceExclusion = APlace;
    });
  };
  const auto Programmation = [&](Cardinal APunition, Cardinal APlace) {
    return ArticleEssai<TXiProgrammationPunition>(*FBase, FIdent, [&](TypeProgrammationPunition& P) {
      P.NumeroPunition = APunition;
      P.PlaceExecution = APlace;
    });
  };
  TXiRetard& Retards = *FBase->Table<TXiRetard>();
  TXiPunition& Punitions = *FBase->Table<TXiPunition>();
  TXiProgrammationPunition& Programmations = *FBase->Table<TXiProgrammationPunition>();
  // 20 places a day. The day starts two places earlier: everything two places later in its day.
  const Cardinal R1 = Retard(3), R2 = Retard(18), R3 = Retard(27);
  // P2 and P3 hold the same place and differ in their nature alone: 19 + 2 = 21 leaves the day, so
  // the exclusion is deleted while the detention keeps its 19.
  const Cardinal P1 = Punition(Exclusion, 17), P2 = Punition(Exclusion, 19), P3 = Punition(Retenue, 19);
  // The schedules probe the middle, the top and the empty value: 5 becomes 7, 20 would become 22
  // and is held at 21, and 0 is not shifted to 2.
  const Cardinal S1 = Programmation(P3, 5), S2 = Programmation(P3, 20), S3 = Programmation(P3, 0);
  DecalerRetardsEtPunitionsKrT(2);
  EXPECT_EQ(Retards.Lire(R1).Place, 5u);
  EXPECT_FALSE(Retards.ArticleExiste(R2)) << "18 + 2 is the next day's first place";
  EXPECT_EQ(Retards.Lire(R3).Place, 29u);
  EXPECT_EQ(Punitions.Lire(P1).PlaceExclusion, 19u);
  EXPECT_FALSE(Punitions.ArticleExiste(P2));
  EXPECT_EQ(Punitions.Lire(P3).PlaceExclusion, 19u) << "a detention has no exclusion place";
  EXPECT_EQ(Programmations.Lire(S1).PlaceExecution, 7u);
  EXPECT_EQ(Programmations.Lire(S2).PlaceExecution, 21u) << "capped at the places per day plus 1";
  EXPECT_EQ(Programmations.Lire(S3).PlaceExecution, 0u) << "none stays none";
  // Then the day starts six places later: everything six places earlier, a lateness pushed
  // before its day's start goes, a schedule stops at 0.
  DecalerRetardsEtPunitionsKrT(-6);
  // R1 stood at 5 after the first shift, and 5 - 6 = -1 falls before the first day. R3 goes from
  // 29 to 23, still within the second day, which begins at 20.
  EXPECT_FALSE(Retards.ArticleExiste(R1));
  EXPECT_EQ(Retards.Lire(R3).Place, 23u);
  EXPECT_EQ(Punitions.Lire(P1).PlaceExclusion, 13u);
  EXPECT_EQ(Programmations.Lire(S1).PlaceExecution, 1u);
  DecalerRetardsEtPunitionsKrT(-3);
  // 1 - 3 = -2 is held at 0, and the schedule itself remains, unlike a lateness in the same
  // position.
  EXPECT_EQ(Programmations.Lire(S1).PlaceExecution, 0u);
}

// The product's grid has places of an hour (10 a day) where the base had 20 of 30 minutes: the
// follow-up brings the lateness to it, the same time of the same day.
TEST_F(SuiviGrilleKrT, VieScolaireSuitLaNouvelleGrille) {
  const Cardinal E = Eleve(u"RETARD");
  const auto Retard = [&](Cardinal APlace) {
    return ArticleEssai<TXiRetard>(*FBase, FIdent, [&](TypeRetard& R) {
      R.NumeroEleve = E;
      R.Place = APlace;
    });
  };
  const Cardinal R1 = Retard(24), R2 = Retard(3);  // day 1 at 10:00, day 0 at 9:30 (from 8:00)
  // The old grid must be taken before the change, because the follow-up converts from its places
  // per day to those of the current grid.
  const TypeGrilleSauveeKrT Avant = GrilleCouranteKrT();
  ASSERT_EQ(Avant.PlacesParJour, 20);
  DansTransaction(FBase, [&] { Grille().SetPlacesParSequence(1); });
  ASSERT_EQ(Grille().PlacesParJour(), 10);
  DansTransaction(FBase, [&] { SuivreGrilleApresImportCoursKrT(*FContexte, Avant, 0, 0); });
  // 24 is place 4 of the second day, two hours after its start, hence 10 + 2 = 12 in places of an
  // hour.
  EXPECT_EQ(FBase->Table<TXiRetard>()->Lire(R1).Place, 12u);
  // Ninety minutes into the day falls in the middle of the second hour, and the place is rounded
  // down: 3 / 2 gives 1.
  EXPECT_EQ(FBase->Table<TXiRetard>()->Lire(R2).Place, 1u);
  // The same grid again: nothing moves.
  DansTransaction(FBase, [&] { SuivreGrilleApresImportCoursKrT(*FContexte, GrilleCouranteKrT(), 0, 0); });
  EXPECT_EQ(FBase->Table<TXiRetard>()->Lire(R1).Place, 12u);
}

TEST_F(SuiviGrilleKrT, DemiJourneesLibresOuvertesParLesCours) {
  // Wednesday afternoon and Friday morning free; a course on Wednesday's last place.
  DansTransaction(FBase, [&] {
    // Both half-days start free, but only Wednesday, index 2, will hold a course; Friday shows
    // that a free half-day without courses is left alone.
    Grille().SetJourLibre(ApresMidi, 2, true);
    Grille().SetJourLibre(Matin, 4, true);
  });
  ArticleEssai<TXiCours>(*FBase, FIdent, [](TypeCours& C) {
    // 2 * 20 + 19 = 59, the last of the third day's 20 places, which belongs to the afternoon.
    C.Place = 2 * 20 + 19;
    C.Duree = 1;
  });
  String Liste;
  // The result comes in two forms: pairs of half-day and day index, and in Liste a text that opens
  // with a line break, ready to be put into the message.
  const auto Trouvees = DemiJourneesLibresAvecCoursKrT(Liste);
  EXPECT_EQ(Trouvees, (std::vector<TypeDemiJourneeCoursKrT>{{ApresMidi, 2}}));
  EXPECT_EQ(Liste, u"\nmercredi après midi");
  // The second argument, the number of half-days, chooses between the singular and the plural
  // sentence; the list is inserted as it stands.
  EXPECT_EQ(MessageDemiJourneesKrT(Liste, 1),
            u"Des cours ont été importés sur la demi journée du : \nmercredi après midi\nCelle ci est désormais "
            u"considérée comme ouvrée.");
  EXPECT_EQ(MessageDemiJourneesKrT(u"\nlundi matin\nmardi matin", 2),
            u"Des cours ont été importés sur les demi-journées du : \nlundi matin\nmardi matin\nCelles ci sont "
            u"désormais considérées comme ouvrées");

  struct Cas {
    const char* Nom;
    Byte Genre;
    bool Dit;
  };
  for (const Cas& X : {Cas{"by hand: told", cGenreImportRecuperationKRT, true},
                       Cas{"automatic: silent", cGenreImportMAJAutoCoursKRT, false}}) {
    FContexte->Genre = X.Genre;
    String Message;
    FContexte->AfficherMessage = [&](const String& M) { Message = M; };
    const TRef<ITransactionBase> T = FBase->GestionnaireTransactions()->DebuterTransaction(cModeTransactionNormal);
    // With the current grid passed as the saved one there are no places to convert, so the change
    // checked below comes from the courses alone.
    SuivreGrilleApresImportCoursKrT(*FContexte, GrilleCouranteKrT(), 0, 0);
    EXPECT_FALSE(Grille().GetJoursLibres()[ApresMidi][2]) << X.Nom;
    EXPECT_TRUE(Grille().GetJoursLibres()[Matin][4]) << X.Nom << ": no course there";
    EXPECT_EQ(Message.find(u"mercredi après midi") != String::npos, X.Dit) << X.Nom;
    T->Annuler();
    // Made free again for the second run, which would otherwise have nothing to open; Friday
    // morning was not changed and needs no reset.
    DansTransaction(FBase, [&] { Grille().SetJourLibre(ApresMidi, 2, true); });
  }
}

TEST_F(SuiviGrilleKrT, PremierJourEtDatesDeLAnneeDuProduit) {
  const TDateTime Premiere = Annee().GetPremiereDate(), Derniere = Annee().GetDerniereDate();
  struct Cas {
    const char* Nom;
    TDateTime PremiereKrT, DerniereKrT, DebutSemaineKrT;
    TDateTime Premiere, Derniere;
  };
  // In the second case the product's first week starts 300 days before the year's end, and the
  // year keeps its last date although the product's is 30 days later. In the third it starts 364
  // days before, and the product's 15 June 2027 replaces 30 June.
  const Cas LCas[] = {
      {"the same first date: the year's set again", Premiere, 0, Premiere - 2, Premiere, Derniere},
      {"the product's first date, its first week reaching the year's end", Premiere + 1, Derniere + 30,
       Derniere - 300, Premiere + 1, Derniere},
      {"the product's first date, its first week short of the year's end: its last date", Premiere + 1,
       Date(2027, 6, 15), Derniere - 364, Premiere + 1, Date(2027, 6, 15)},
  };
  for (const Cas& X : LCas) {
    FContexte->PremierJourSemaineKrT = 1;
    FContexte->PremiereDateKrT = X.PremiereKrT;
    FContexte->DerniereDateKrT = X.DerniereKrT;
    FContexte->DebutPremiereSemaineKrT = X.DebutSemaineKrT;
    DansTransaction(FBase, [&] { AppliquerPremierJourSemaineKrT(*FContexte); });
    EXPECT_EQ(Grille().GetPremierJourSemaine(), 1u) << X.Nom;
    // Only whole days are compared, since the fraction of a date value holds the time.
    EXPECT_EQ(std::floor(Annee().GetPremiereDate()), std::floor(X.Premiere)) << X.Nom;
    EXPECT_EQ(std::floor(Annee().GetDerniereDate()), std::floor(X.Derniere)) << X.Nom;
    DansTransaction(FBase, [&] {
      // Monday must come back before the next case: with the grid already on Sunday, the call
      // would see no difference and change nothing.
      Grille().SetPremierJourSemaine(2);
      Annee().SetPremiereEtDerniereDate(true, Derniere, Premiere);
    });
  }
  // The grid's own weekday: nothing changes.
  FContexte->PremierJourSemaineKrT = 2;
  FContexte->PremiereDateKrT = Premiere + 1;
  // The product's first date is a day later here, yet it is not taken: an equal weekday leaves the
  // year's dates alone too.
  DansTransaction(FBase, [&] { AppliquerPremierJourSemaineKrT(*FContexte); });
  EXPECT_EQ(Annee().GetPremiereDate(), Premiere);
}

}  // namespace
}  // namespace test
}  // namespace qv
