// The built program keeps the school settings that the settings services change across its
// restarts, the school year moved with its absences among them.
#include <map>
#include <utility>

#include "tests/program/AideProgramme.h"
#include "school/services/communication/I_ServiceParametresCalculateur.h"
#include "school/services/communication/ServiceParametresAbsence.interface.h"
#include "school/services/communication/ServiceParametresBrevet.interface.h"
#include "school/services/communication/ServiceParametresContact.interface.h"
#include "school/services/communication/ServiceParametresDEP.interface.h"
#include "school/services/communication/ServiceParametresExportNotanet.interface.h"
#include "school/services/communication/ServiceParametresGEP.interface.h"
#include "school/services/communication/ServiceParametresImportKrt.interface.h"
#include "school/services/communication/ServiceParametresImpression.interface.h"
#include "school/services/communication/ServiceParametresNotation.interface.h"
#include "school/services/communication/ServiceParametresPrevisionnel.interface.h"
#include "school/services/communication/ServiceParametresPropriete.interface.h"
#include "school/services/communication/ServiceParametresStatistiques.interface.h"
#include "school/services/communication/ServiceParametresRessources.interface.h"
#include "school/services/communication/ServiceParametresTachesAuto.interface.h"
#include "school/services/communication/ServiceGestionImportation.interface.h"
#include "school/services/communication/ServiceParametresAnnee.interface.h"
#include "school/services/communication/ServiceParametresIdentite.interface.h"
#include "school/services/communication/ServiceParametresGrille.interface.h"
#include "school/services/communication/ServiceParametresLibelle.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/core/ServiceJourFerie.interface.h"
#include "school/services/core/ServiceParametresConfiguration.interface.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_JourFerie.h"

namespace qv {
namespace {

// Both tests follow one path: a callback run by BaseCreeeParLaCommande changes the new base
// through the services, ServieDeuxFoisPuisRouverte takes the file it produced and hands back a
// reopened base, and the test compares that base's parameters and tables with what was asked for.
// Nothing is read back from the first base after its callback, so values needed later are captured
// by reference into the test's locals.
class ProgrammeParametres : public Programme {};

// A base made by the administration command, given through the settings services a grid with
// Saturday open and its morning free, a base comment and an active relaxation, holds them once
// the program has served it, been stopped, started and stopped again.
TEST_F(ProgrammeParametres, ParametresGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    const TParametresGrille& G = *AServie.GetBaseXiVlt()->Parametres<TParametresGrille>();
    const Cardinal Samedi = 6;
    // The day has to be opened before the count below, which reads the live grid through G. With
    // the day still closed, the count would stop at the rank of an earlier open day and the free
    // morning would land there.
    GetServiceParametresGrille(Liste)->ModifierJourOuvre(Samedi, true);
    // Starts at -1 so that the first open day gets rank 0. With days 1 to 6 open and day 0 closed,
    // day 1 gives 0 and day 6 gives 5.
    Integer Rang = -1;
    for (Cardinal J = 0; J <= Samedi; ++J)
      if (G.GetJoursOuvres()[J]) ++Rang;
    // Free half-days are indexed by rank among the open days, not by day number, hence Rang and
    // not Samedi.
    GetServiceParametresGrille(Liste)->ModifierJoursLibres(Matin, static_cast<Cardinal>(Rang), true);
    GetServiceParametresConfiguration(Liste)->ModifierCommentaireBase(u"Après redémarrage");
    GetServiceParametresCalculateur(Liste)->ModifierAssouplissement_SetSeuils(aspSuccessionMatiere, 2, -3);
    GetServiceParametresCalculateur(Liste)->ModifierAssouplissement_SetActif(aspSuccessionMatiere, true);
  });
  test::TEnvironnementBasesServeur Environnement;
  // Servie is a plain pointer that the test never deletes. Environnement, passed in here, stays in
  // scope until after Decharger.
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TParametresGrille& G = *X.Parametres<TParametresGrille>();
  EXPECT_TRUE(G.GetJoursOuvres()[6]);
  // The rank is counted again from the reopened grid, so the lookup below uses the open days as
  // they were stored.
  Integer Rang = -1;
  for (Cardinal J = 0; J <= 6; ++J)
    if (G.GetJoursOuvres()[J]) ++Rang;
  EXPECT_TRUE(G.GetJoursLibres()[Matin][static_cast<size_t>(Rang)]);
  EXPECT_EQ(X.Parametres<TParametresConfiguration>()->GetCommentaireBase(), u"Après redémarrage");
  const TypeAssouplissement A = X.Parametres<TParametresCalculateur>()->GetAssouplissements()[aspSuccessionMatiere];
  // The 1 is given to neither relaxation call; the thresholds 2 and -3 and the active flag are.
  EXPECT_EQ(A, (TypeAssouplissement{true, 1, 2, -3}));
  Servie->Decharger();
}

// The year moved a week later by its first date carries a student's absence a week back in
// places and brings the holidays into it (one in the week left out deleted, one across the new
// first date started on it, one inside kept); all are there once the program has served the base
// and been started again.
TEST_F(ProgrammeParametres, AnneeDeplaceeGardeeAvecSesAbsences) {
  TDateTime Premiere = 0;
  Integer PlacesParJour = 0;
  const fs::path Base = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    // Read before the year is moved: every date in this test is an offset from the original first
    // date.
    Premiere = X.Parametres<TParametresAnnee>()->GetPremiereDate();
    PlacesParJour = X.Parametres<TParametresGrille>()->PlacesParJour();
    Cardinal Eleve = 0, Absence = 0;
    GetServiceEleve(Liste)->Creer(u"Bernard", u"Luc", EncodeDate(2011, 5, 2), Eleve);
    TypeAbsenceEleve A;
    X.Table<TXiAbsenceEleve>()->InitialiserContenu(A);
    A.NumeroEleve = Eleve;
    // Places count from the year's first day, so this is the start of day 14. With 10 places a day
    // the absence runs from 140 to 143, and once the year starts 7 days later the same moment is
    // 70 to 73.
    A.PlaceDebut = static_cast<Cardinal>(14 * PlacesParJour);
    A.PlaceFin = A.PlaceDebut + 3;
    GetServiceAbsenceEleve(Liste)->Creer(A, true, Absence);
    // Creer returns the number that ModifierLibelle needs. The label then identifies each holiday
    // in the checks after reopening.
    const auto JourFerie = [&](TDateTime ADebut, TDateTime AFin, const char16_t* ALibelle) {
      Cardinal N = 0;
      GetServiceJourFerie(Liste)->Creer(ADebut, AFin, false, N);
      GetServiceJourFerie(Liste)->ModifierLibelle(N, ALibelle);
    };
    // Against a new first date of Premiere + 7, the first holiday ends before it, the second runs
    // from 5 to 10 across it, and the third starts well after it.
    JourFerie(Premiere + 1, Premiere + 2, u"Sortie");
    JourFerie(Premiere + 5, Premiere + 10, u"A cheval");
    JourFerie(Premiere + 30, Premiere + 35, u"Dedans");
    // Comes last, so that the absence and the three holidays already exist under the old first
    // date when the year moves.
    GetServiceParametresAnnee(Liste)->AffecterPremiereDate(Premiere + 7, false, false, false, false);
  });
  // With zero places a day, the absence would be expected at place 0 both before and after the
  // move, and the check would prove nothing.
  ASSERT_GT(PlacesParJour, 0);
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  EXPECT_EQ(X.Parametres<TParametresAnnee>()->GetPremiereDate(), Premiere + 7);
  const TXiAbsenceEleve& Absences = *X.Table<TXiAbsenceEleve>();
  ASSERT_EQ(Absences.NombreArticles(), 1);
  const TypeAbsenceEleve A = Absences.Lire(Absences.ListeNumeros().front());
  // Day 14 less the 7 days dropped gives day 7; the length of 3 places is unchanged.
  EXPECT_EQ(A.PlaceDebut, static_cast<Cardinal>(7 * PlacesParJour));
  EXPECT_EQ(A.PlaceFin, static_cast<Cardinal>(7 * PlacesParJour + 3));
  std::map<String, std::pair<TDateTime, TDateTime>> JoursFeries;
  const TXiJourFerie& Feries = *X.Table<TXiJourFerie>();
  // Keyed by label, which works because the three labels differ; two holidays sharing one would
  // collapse into a single entry.
  for (const Cardinal N : Feries.ListeNumeros()) JoursFeries[Feries.Lire(N).Libelle] = {Feries.Lire(N).DateDebut, Feries.Lire(N).DateFin};
  // Uses count because operator[] would insert the missing label. In the two checks below, a lost
  // holiday yields a default pair of dates and fails the comparison.
  EXPECT_EQ(JoursFeries.count(u"Sortie"), 0u);
  EXPECT_EQ(JoursFeries[u"A cheval"], std::pair(Premiere + 7, Premiere + 10));
  // Holidays hold dates, not places, so one wholly inside the new year keeps its values while the
  // absence's places shift.
  EXPECT_EQ(JoursFeries[u"Dedans"], std::pair(Premiere + 30, Premiere + 35));
  Servie->Decharger();
}

}  // namespace
}  // namespace qv
