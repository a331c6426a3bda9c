// The council sessions' services reached over the network by their wire indexes on the served
// base's list: one client renames a session, gives it a clock time, a council unavailability, a
// teacher's unavailability, a president's summons, a locked council course and a hindering
// lesson, the other logged-in client hears of the first; a "SIMULATION" rename answers and
// changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceCoursConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceCoursGenantSession.interface.h"
#include "school/services/assessment/ServiceHoraireSession.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/assessment/ServiceSessionConseil.interface.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/tables/assessment/TableDor_HoraireSession.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using SessionsConseilReseau = essai::EcoleServieParIndiceTest;

// Seven real calls go through seven different services, then one dry run. The results are read
// back from the tables rather than from the replies, so each check at the end matches one request
// of the list.
TEST_F(SessionsConseilReseau, UnAppelParServiceParIndiceLAutreEstPrevenu) {
  // This level covers all the setup writes and is validated before the first request is built.
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  TypeSessionConseil S;
  // The record is initialised first and given its own values afterwards; the other setup records
  // filled field by field keep the same order.
  Xi().Table<TXiSessionConseil>()->InitialiserContenu(S);
  S.Ident = 7401;
  S.Libelle = u"Conseils";
  // The three sizes must agree: 4 places a day over 5 days make 20 places. The places sent in the
  // calls below, 0 to 3, fall within them.
  S.DureeParJour = 4;
  S.JoursDansSession = 5;
  S.PlacesDansSession = 20;
  // Takes the first grading period already in the base; front() needs that list to hold at least
  // one.
  S.NumeroPeriodeNotation = Xi().Table<TXiPeriodeNotation>()->ListeNumeros().front();
  const Cardinal Session = Xi().Table<TXiSessionConseil>()->CreerArticleSansControle(S);
  // Builds a course and returns its record number. The two courses differ only in ident and
  // status. Both start as Pose, which gives the later check on the locked course its meaning.
  const auto UnCours = [&](Cardinal AIdent, TypeStatutCours AStatut) {
    TypeCours C;
    Xi().Table<TXiCours>()->InitialiserContenu(C);
    C.Ident = AIdent;
    C.StatutCours = AStatut;
    C.Place = 4;
    C.Duree = 2;
    C.Etat = Pose;
    return Xi().Table<TXiCours>()->CreerArticleSansControle(C);
  };
  const Cardinal CoursConseil = UnCours(7402, ConseilDeClasse), Lecon = UnCours(7403, EnseignementNormal);
  // The council ties the session to its course, so both must have been created before it.
  TypeConseilDeClasse K;
  Xi().Table<TXiConseilDeClasse>()->InitialiserContenu(K);
  K.Ident = 7404;
  K.NumeroSession = Session;
  K.NumeroCours = CoursConseil;
  const Cardinal Conseil = Xi().Table<TXiConseilDeClasse>()->CreerArticleSansControle(K);
  TypePersonnel P;
  Xi().Table<TXiPersonnel>()->InitialiserContenu(P);
  P.Ident = 7405;
  P.Nom = u"DIRECTION";
  const Cardinal Personnel = Xi().Table<TXiPersonnel>()->CreerArticleSansControle(P);
  TypeProfesseur Prof;
  Xi().Table<TXiProfesseur>()->InitialiserContenu(Prof);
  Prof.Ident = 7406;
  Prof.Nom = u"CONSEIL";
  const Cardinal Professeur = Xi().Table<TXiProfesseur>()->CreerArticleSansControle(Prof);
  Preparation->Valider();

  // Inside this test the lambda hides the fixture's own Requete. It looks the operation up by name
  // in the served list, which yields both the wire index and the encoded input, and the annexes
  // stay empty except for the dry run.
  const auto Requete = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                           const TBytes& AAnnexes = {}) {
    const auto [Indice, Entree] = essai::EntreeOperation(*Liste(), AService, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), AService, Indice, Entree, AAnnexes);
  };
  // The rename comes first, and the council course and the lesson go to different services. The
  // clock time is a fraction of a day: 17.5 / 24 is 17:30.
  const std::vector<TBytes> Appels = {
      Requete(IServiceSessionConseil::IID, "ModifierLibelle",
              {V("ANumeroSessionConseil", Session), V("ALibelle", String(u"Conseils du premier trimestre"))}),
      Requete(IServiceHoraireSession::IID, "Creer",
              {V("ANumeroSession", Session), V("APlaceDansJour", Cardinal(1)),
               V("APositionPlage", TypePositionPlage(H_Fin)), V("AHoraire", TDateTime(17.5 / 24))}),
      Requete(IServiceIndisponibiliteConseil::IID, "AjouterAuConseil",
              {V("ANumeroConseilDeClasse", Conseil), V("AAjoutDebut", Cardinal(1)), V("AAjoutFin", Cardinal(3))}),
      Requete(IServiceIndisponibiliteParticipantConseil::IID, "Creer",
              {V("ANumeroSession", Session), V("APlaceDebut", Cardinal(0)), V("APlaceFin", Cardinal(2)),
               V("AGenreParticipant", TypeParticipantConseil(PC_Professeur)), V("ANumeroParticipant", Professeur)}),
      Requete(IServiceConvocationConseil::IID, "Creer",
              {V("ANumeroConseil", Conseil), V("AGenreConvoque", TypeGenreConvocationConseil(GCC_President)),
               V("ANumeroConvoque", Personnel)}),
      Requete(IServiceCoursConseilDeClasse::IID, "Verrouiller", {V("ANumeroCours", CoursConseil)}),
      Requete(IServiceCoursGenantSession::IID, "Creer",
              {V("ANumeroSession", Session), V("ANumeroCours", Lecon),
               V("APriorite", TypePrioriteCoursGenant(pcgNonObligatoire))}),
  };
  // Renames the same session as the first real call. Had it taken effect, the label read below
  // would be "Essai" instead of the first call's text.
  const TBytes Essai = Requete(IServiceSessionConseil::IID, "ModifierLibelle",
                               {V("ANumeroSessionConseil", Session), V("ALibelle", String(u"Essai"))},
                               {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'});
  TEssai Resultat;
  // Stops the test here if the helper fails, since every check below relies on the calls having
  // been made.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Appels, Essai, Resultat));
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);

  EXPECT_EQ(Xi().Table<TXiSessionConseil>()->Lire(Session).Libelle, u"Conseils du premier trimestre");
  const TCardinalDynArray Horaires = Xi().Table<TXiHoraireSession>()->GetListeHorairesDeSession(Session);
  // The size is asserted, not just expected, because the next line indexes the list.
  ASSERT_EQ(Horaires.size(), 1u);
  EXPECT_EQ(Xi().Table<TXiHoraireSession>()->Lire(Horaires[0]).PositionPlage, H_Fin);
  const TCardinalDynArray Indispos = Xi().Table<TXiIndisponibiliteConseil>()->GetListeIndisponibilitesDeConseil(Conseil);
  ASSERT_EQ(Indispos.size(), 1u);
  // 3 is the AAjoutFin value sent in the call.
  EXPECT_EQ(Xi().Table<TXiIndisponibiliteConseil>()->Lire(Indispos[0]).PlaceFin, 3u);
  // The search combines teacher, participant kind and session, so one match confirms that all
  // three were stored.
  EXPECT_EQ(Xi().Table<TXiIndisponibiliteParticipantConseil>()
                ->GetListeIndisponibilitesDeParticipantDansSession(Professeur, PC_Professeur, Session)
                .size(),
            1u);
  const Cardinal Presidence = Xi().Table<TXiConvocationConseil>()->GetNumeroConvocation(GCC_President, Personnel, Conseil);
  // Number 0 stands for no summons found, so it is ruled out before the record is read.
  ASSERT_NE(Presidence, 0u);
  // The request carried no such flag: the service itself makes the president's summons compulsory.
  EXPECT_TRUE(Xi().Table<TXiConvocationConseil>()->Lire(Presidence).EstObligatoire);
  // The course was created as Pose, so Impose can only come from the Verrouiller call.
  EXPECT_EQ(Xi().Table<TXiCours>()->Lire(CoursConseil).Etat, Impose);
  // Looked up by session and lesson, the pair sent in the last call of the list.
  const Cardinal Genant = Xi().Table<TXiCoursGenantSession>()->GetNumeroCoursGenant(Session, Lecon);
  ASSERT_NE(Genant, 0u);
  EXPECT_EQ(Xi().Table<TXiCoursGenantSession>()->Lire(Genant).Priorite, pcgNonObligatoire);
}

}  // namespace
}  // namespace qv
