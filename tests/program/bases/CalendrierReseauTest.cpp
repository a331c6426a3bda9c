// The calendar services on the served base, reached by their wire indexes as a client program
// calls them: a calendar created (the other logged-in client hearing of it), a holiday created with
// regrouping, an alternation renamed, a national alternation's numerator set, a period renamed and
// a calendar given its yearly alternations, each done in the served base.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/base/DateHeure.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/timetable/ServiceAlternance.h"
#include "school/services/timetable/ServiceAlternanceGEP.h"
#include "school/services/timetable/ServiceCalendrier.h"
#include "school/services/timetable/ServiceJourFerie.h"
#include "school/services/timetable/ServicePeriodeCalendrier.h"
#include "school/services/timetable/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/services/timetable/UtilitaireAnneeScolaire.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/timetable/TableDor_AlternanceGEP.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

using essai::ChaineFormatter;
using essai::Idents;

// The test works in three stages: rows are prepared through the services directly on the served
// base, the wire requests are built as bytes from those rows, and one client of a pair sends them.
// Results are read back from the tables once both clients are done, so the answers only have to
// show that no call was refused. The order matters, as the requests carry idents of rows that must
// already exist.
class CalendrierReseau : public essai::EcoleServieParIndiceTest {};

using essai::Concatener;

// The argument is the date's in-memory bytes, copied without conversion.
TBytes DateCalendrier(TDateTime A) {
  TBytes R(sizeof A);
  std::memcpy(R.data(), &A, sizeof A);
  return R;
}

TEST_F(CalendrierReseau, ChaqueServiceParSonIndiceEtLeChangementVaAuxAutresClients) {
  // These stay outside the lambda because the services fill them as out parameters and both the
  // requests and the final checks use them.
  Cardinal Calendrier = 0, Periode = 0, Alternance = 0, Nationale = 0;
  Preparer([&] {
    GetServiceCalendrier(Liste())->Creer(u"Trimestres", Personnalise, 1, Calendrier);
    GetServicePeriodeCalendrier(Liste())->Creer(OCPC_Utilisateur, u"Bloc", SemainesDe(5, 8), Calendrier, Periode);
    GetServiceAlternance(Liste())->Creer(OCA_Utilisateur, u"X", 1, {H}, DomaineVide, Alternance);
    // This row goes straight into the table with only its code set, leaving the numerator for the
    // network call to fill.
    Nationale = CreerArticleVide(Xi().Table<TXiAlternanceGEP>(), [](TypeAlternanceGEP& A) { A.Code = u"SA"; });
    return 0;
  });
  // Counted after the preparation, so links that already exist by then are not credited to the
  // network call.
  const Cardinal LiensAvant = Xi().Table<TXiRelationAlternancePeriodeCalendrierCalendrier>()->NombreArticles();

  // Arguments follow one another in the operation's order: the label, the model on one byte, then
  // 2, which is read back below as the calendar's rank.
  const TBytes Creation = Requete<IServiceCalendrier>(
      u"Creer", Concatener({ChaineFormatter("Semaines"), TBytes{static_cast<Byte>(Hebdomadaire)}, Idents({2})}));
  // Rows travel as idents, hence the Ident conversions, whereas the checks below read the same
  // rows by their table numbers.
  const std::vector<TBytes> Requetes = {
      Requete<IServiceJourFerie>(
          u"Creer", Concatener({DateCalendrier(EncodeDate(2026, 11, 2)), DateCalendrier(EncodeDate(2026, 11, 6)), TBytes{1}})),
      Requete<IServiceAlternance>(
          u"ModifierCode", Concatener({Idents({Ident<TXiAlternance>(Alternance)}), ChaineFormatter("Z")})),
      Requete<IServiceAlternanceGEP>(u"ModifierNumerateur", Idents({Ident<TXiAlternanceGEP>(Nationale), 3})),
      Requete<IServicePeriodeCalendrier>(
          u"ModifierLibelle", Concatener({Idents({Ident<TXiPeriodeCalendrier>(Periode)}), ChaineFormatter("Stage")})),
      Requete<IServiceRelationAlternancePeriodeCalendrierCalendrier>(u"CreerAnnuellesCalendrier",
                                                                     Idents({Ident<TXiCalendrier>(Calendrier)})),
  };

  TBytes Reponse;
  std::vector<TBytes> Reponses;
  TypeOrdreDecode Notification;
  // The creation goes first and alone, so the notification is read before the other five calls are
  // sent.
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Reponse = C.Appeler(Creation);
    Notification = C.Notification();
    for (const TBytes& R : Requetes) Reponses.push_back(C.Appeler(R));
  });
  EXPECT_FALSE(essai::ReponseException(Reponse));
  EXPECT_FALSE(Notification.Donnees.empty());
  const TXiCalendrier& Calendriers = *Xi().Table<TXiCalendrier>();
  // The calendar is found by its model rather than from the answer; 0 means there is none, and the
  // assertion stops before row 0 is read.
  const Cardinal Semaines = Calendriers.CalendrierUniqueDeModele(Hebdomadaire);
  ASSERT_NE(Semaines, 0u);
  EXPECT_EQ(Calendriers.Lire(Semaines).Libelle, u"Semaines");
  EXPECT_EQ(Calendriers.Lire(Semaines).Rang, 2u);

  ASSERT_EQ(Reponses.size(), Requetes.size());
  for (size_t N = 0; N < Reponses.size(); ++N) EXPECT_FALSE(essai::ReponseException(Reponses[N])) << "call " << N;
  const TXiJourFerie& Feries = *Xi().Table<TXiJourFerie>();
  // Five days, 2 to 6 November, must give a single row; the assertion also protects the access to
  // the first number.
  ASSERT_EQ(Feries.NombreArticles(), 1u);
  EXPECT_EQ(Feries.Lire(Feries.ListeNumeros()[0]).DateDebut, EncodeDate(2026, 11, 2));
  EXPECT_EQ(Xi().Table<TXiAlternance>()->Lire(Alternance).Code, u"Z");
  EXPECT_EQ(Xi().Table<TXiAlternanceGEP>()->Lire(Nationale).Numerateur, 3u);
  EXPECT_EQ(Xi().Table<TXiPeriodeCalendrier>()->Lire(Periode).Libelle, u"Stage");
  // Only growth is checked, not an exact number of links.
  EXPECT_GT(Xi().Table<TXiRelationAlternancePeriodeCalendrierCalendrier>()->NombreArticles(), LiensAvant);
}

}  // namespace
}  // namespace qv
