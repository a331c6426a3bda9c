#include "users/SuiteValidationUTI.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/config/JournalEvenements.h"

namespace qv {

namespace {

constexpr char16_t CNomSuite[] = u"SuiteValidationBaseUtilisateurs";

// The level's participant that keeps what its changes set off. It belongs to its level, which
// outlives it.
class TSuiteValidationUTI final : public TInfosTransactionSupplementaire {
 public:
  explicit TSuiteValidationUTI(ITransactionBase* ANiveau) : TInfosTransactionSupplementaire(CNomSuite), FNiveau(ANiveau) {}

  void Rollback() override {
    FEcriture = nullptr;
    FNotifications.clear();
  }
  void Commit() override;

  std::function<void()> FEcriture;
  std::vector<std::function<void()>> FNotifications;

 private:
  ITransactionBase* FNiveau;
};

// The participant of ANiveau, added at the level's first kept change.
TSuiteValidationUTI* SuiteDuNiveau(ITransactionBase* ANiveau) {
  if (auto* Suite = dynamic_cast<TSuiteValidationUTI*>(ANiveau->GetInfosSupplementaires(CNomSuite))) return Suite;
  auto Nouvelle = std::make_unique<TSuiteValidationUTI>(ANiveau);
  TSuiteValidationUTI* Suite = Nouvelle.get();
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> Infos;
  Infos.push_back(std::move(Nouvelle));
  ANiveau->AjouterInfosSupplementaires(std::move(Infos));
  return Suite;
}

void TSuiteValidationUTI::Commit() {
  std::function<void()> Ecriture = std::move(FEcriture);
  std::vector<std::function<void()>> Notifications = std::move(FNotifications);
  FEcriture = nullptr;
  FNotifications.clear();
  if (const TRef<ITransactionBase> Parent = FNiveau->GetParent()) {
    TSuiteValidationUTI* Suite = SuiteDuNiveau(Parent.get());
    if (Ecriture) Suite->FEcriture = std::move(Ecriture);
    for (auto& Notification : Notifications) Suite->FNotifications.push_back(std::move(Notification));
    return;
  }
  // The outermost level committed: its changes are the base's now.
  if (Ecriture) Ecriture();
  for (const auto& Notification : Notifications) {
    try {
      Notification();
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"TSuiteValidationUTI::Commit");
    }
  }
}

// The participant that keeps what a change made now sets off: nil outside transactions, where
// it runs at once (AMaintenant set), and in a simulation, where nothing is kept nor run.
TSuiteValidationUTI* SuiteCourante(IBaseTrans* AGestionnaire, bool& AMaintenant) {
  const TRef<ITransactionBase> Niveau = AGestionnaire ? AGestionnaire->GetTransactionCourante() : TRef<ITransactionBase>();
  AMaintenant = !Niveau;
  return Niveau && !Niveau->EstSimulation() ? SuiteDuNiveau(Niveau.get()) : nullptr;
}

}  // namespace

void EcrireApresValidation(IBaseTrans* AGestionnaire, std::function<void()> AEcriture) {
  bool Maintenant = false;
  if (TSuiteValidationUTI* Suite = SuiteCourante(AGestionnaire, Maintenant))
    Suite->FEcriture = std::move(AEcriture);
  else if (Maintenant)
    AEcriture();
}

void NotifierApresValidation(IBaseTrans* AGestionnaire, std::function<void()> ANotification) {
  bool Maintenant = false;
  if (TSuiteValidationUTI* Suite = SuiteCourante(AGestionnaire, Maintenant))
    Suite->FNotifications.push_back(std::move(ANotification));
  else if (Maintenant)
    ANotification();
}

}  // namespace qv
