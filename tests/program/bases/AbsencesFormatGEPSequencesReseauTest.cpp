// The shared-format lines of absences and lateness and the absence sequences reached over the
// network by their wire indexes on the served base's list: each call is done in the served base
// and its change reaches the other logged-in client.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/life/ServiceAbsenceFormatGEP.interface.h"
#include "school/services/life/ServiceSequenceAbsence.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/life/TableDor_AbsenceFormatGEP.h"
#include "school/tables/life/TableDor_SequenceAbsence.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;
using essai::TEnvironnementServeurEssai;

// One format line and one absence sequence are written straight into the served tables, then each
// is the target of one network call: a change of count for the first, a deletion for the second.
// The requests are built beforehand and sent in turn by the first client, while the second waits
// for a notification after each. Answers and notifications are collected during the exchange and
// checked once both clients are done, followed by the final state of the tables.
class AbsencesFormatGEPSequencesReseau : public essai::EcoleServieParIndiceTest {};

TEST_F(AbsencesFormatGEPSequencesReseau, ChaqueServiceParSonIndiceVaAuxAutresClients) {
  // This level covers the pupil and both rows. It must be validated before the clients call, since
  // the requests name rows made inside it.
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  Cardinal Eleve = 0;
  GetServiceEleve(Liste())->Creer(u"Martin", u"Anne", 42000, Eleve);
  TypeAbsenceFormatGEP A{};
  Xi().Table<TXiAbsenceFormatGEP>()->InitialiserContenu(A);
  A.NumeroEleve = Eleve;
  A.Genre = T_Retard;
  // Starts at 1 so that the 4 sent by the call is a visible change.
  A.NbRetards = 1;
  const Cardinal Ligne = Xi().Table<TXiAbsenceFormatGEP>()->Creer(A);
  TypeSequenceAbsence S{};
  Xi().Table<TXiSequenceAbsence>()->InitialiserContenu(S);
  S.CodeSequence = u"M9";
  const Cardinal Sequence = Xi().Table<TXiSequenceAbsence>()->Creer(S);
  Preparation->Valider();

  const TGUID L = Liste()->IdentifiantReseau();
  // The tables return numbers, but the calls carry idents, hence the Ident conversion of each
  // row's number. The second input value of the first request, 4, is the new count.
  const std::vector<TBytes> Requetes = {
      TEnvironnementServeurEssai::RequeteAppel(
          L, IServiceAbsenceFormatGEP::IID, essai::IndiceOperation<IServiceAbsenceFormatGEP>(u"ModifierNbrRetardFormatGEP"),
          EntreeNombresEtTextes({Ident<TXiAbsenceFormatGEP>(Ligne), 4})),
      TEnvironnementServeurEssai::RequeteAppel(
          L, IServiceSequenceAbsence::IID, essai::IndiceOperation<IServiceSequenceAbsence>(u"Supprimer"),
          EntreeNombresEtTextes({Ident<TXiSequenceAbsence>(Sequence)})),
  };
  std::vector<TBytes> Reponses;
  std::vector<TypeOrdreDecode> Notifications;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    for (const TBytes& R : Requetes) {
      Reponses.push_back(C.Appeler(R));
      // Waiting inside the loop pairs each call with a notification before the next call is sent.
      Notifications.push_back(C.Notification());
    }
  });
  // Without this check, loops over missing answers would pass without testing anything.
  ASSERT_EQ(Reponses.size(), Requetes.size());
  for (const TBytes& R : Reponses) EXPECT_FALSE(essai::ReponseException(R));
  for (const TypeOrdreDecode& N : Notifications) EXPECT_FALSE(N.Donnees.empty());
  EXPECT_EQ(Xi().Table<TXiAbsenceFormatGEP>()->Lire(Ligne).NbRetards, 4u);
  EXPECT_FALSE(Xi().Table<TXiSequenceAbsence>()->ArticleExiste(Sequence));
}

}  // namespace
}  // namespace qv
