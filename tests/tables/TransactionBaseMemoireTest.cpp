// Base transaction levels without a store: nesting, participants, and a level ended while an
// inner one is still open.
#include <gtest/gtest.h>

#include "tests/support/core/config/JournauxEssai.h"
#include "AideTables.h"
#include "core/ordres/Initialisation.h"
#include "tables/TransactionBaseMemoire.h"

namespace qv {
namespace test {
namespace {

class TGestionnaireMemoire : public TObjetInterfacable, public virtual IBaseTrans {
  QV_INTERFACES(TObjetInterfacable, IBaseTrans)
 public:
  TGestionnaireMemoire() : TObjetInterfacable(false) {}
  TRef<ITransactionBase> DebuterTransaction(Integer AMode) override {
    return TRef<ITransactionBase>(TTransactionBaseMemoire::Debuter(this, AMode, nullptr).get());
  }
  TRef<ITransactionBase> GetTransactionCourante() override { return FCourante; }
  void SetTransactionCourante(const TRef<ITransactionBase>& A) override { FCourante = A; }
  bool EstEnSimulation() override { return FCourante && FCourante->EstSimulation(); }
  TRef<ITransactionBase> FCourante;
};

class TParticipant : public TInfosTransactionSupplementaire {
 public:
  TParticipant(String ANom, std::vector<std::string>& AJournal) : TInfosTransactionSupplementaire(std::move(ANom)), FJournal(AJournal) {}
  void Rollback() override {
    FJournal.push_back("Rollback " + StringVersUtf8(FNom));
    if (FEchec) throw Exception(u"annulation de " + FNom + u" impossible");
  }
  void Commit() override { FJournal.push_back("Commit " + StringVersUtf8(FNom)); }
  std::vector<std::string>& FJournal;
  bool FEchec = false;
};

void Participer(ITransactionBase* ANiveau, const char16_t* ANom, std::vector<std::string>& AJournal, bool AEchec = false) {
  auto Participant = std::make_unique<TParticipant>(ANom, AJournal);
  Participant->FEchec = AEchec;
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> Infos;
  Infos.push_back(std::move(Participant));
  ANiveau->AjouterInfosSupplementaires(std::move(Infos));
}

TEST(TransactionBaseMemoire, NiveauxParticipantsEtOubliDeFin) {
  InitialiserCore();
  TGestionnaireMemoire Gestionnaire;
  std::vector<std::string> Journal;
  TRef<ITransactionBase> T = Gestionnaire.DebuterTransaction(cModeTransactionSimulation);
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> Infos;
  Infos.push_back(std::make_unique<TParticipant>(u"A", Journal));
  Infos.push_back(std::make_unique<TParticipant>(u"B", Journal));
  T->AjouterInfosSupplementaires(std::move(Infos));
  EXPECT_EQ(T->GetInfosSupplementaires(u"B")->FNom, u"B");
  EXPECT_EQ(T->GetInfosSupplementaires(u"b"), nullptr);

  TRef<ITransactionBase> I = T->DebuterSousTransaction(cModeTransactionNormal);
  EXPECT_EQ(I->Niveau(), 1);
  EXPECT_TRUE(I->EstSimulation()) << "inside a simulation";
  EXPECT_EQ(I->GetParent().get(), T.get());

  // Committing the outer level while the inner one is open rolls both back and raises.
  try {
    T->Valider();
    FAIL() << "no exception";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"GestionOubliFinTransaction");
  }
  EXPECT_EQ(Journal, (std::vector<std::string>{"Rollback A", "Rollback B"}));
  EXPECT_FALSE(Gestionnaire.FCourante);
  EXPECT_THROW(T->Annuler(), Exception) << "a level ends once";
  EXPECT_FALSE(Gestionnaire.FCourante);
}

// Inner levels left open whose rollback fails: each failure is journalled, every level is
// closed all the same, and the first failure is raised once they are.
TEST(TransactionBaseMemoire, UnEchecDAnnulationDesNiveauxInterieursEstJournaliseEtLeve) {
  InitialiserCore();
  TJournauxEssaiPublies Journaux;
  TGestionnaireMemoire Gestionnaire;
  std::vector<std::string> Journal;
  TRef<ITransactionBase> T = Gestionnaire.DebuterTransaction(cModeTransactionNormal);
  Participer(T.get(), u"A", Journal);
  TRef<ITransactionBase> I1 = T->DebuterSousTransaction(cModeTransactionNormal);
  Participer(I1.get(), u"B", Journal, true);
  TRef<ITransactionBase> I2 = I1->DebuterSousTransaction(cModeTransactionNormal);
  Participer(I2.get(), u"C", Journal, true);
  try {
    T->Valider();
    FAIL() << "no exception";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"annulation de C impossible");
  }
  EXPECT_EQ(Journal, (std::vector<std::string>{"Rollback C", "Rollback B", "Rollback A"}));
  EXPECT_FALSE(Gestionnaire.FCourante) << "every level is closed";
  EXPECT_EQ(Journaux->FEntrees,
            (std::vector<String>{u"Base|Anomalie|Échec de l'annulation d'un niveau de transaction|annulation de C impossible|1",
                                 u"Base|Anomalie|Échec de l'annulation d'un niveau de transaction|annulation de B impossible|1"}));
}

}  // namespace
}  // namespace test
}  // namespace qv
