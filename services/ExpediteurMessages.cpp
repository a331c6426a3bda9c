#include "services/ExpediteurMessages.h"

#include "core/base/ApplicationPlateforme.h"
#include "tables/BaseXi.h"
#include "tables/I_TransactionBase.h"

namespace qv {

namespace {

TExpediteurMessages* GExpediteur = nullptr;

// Held by a level: on its commit, handed to the level above, or posted at the outermost; dropped
// on its rollback.
class TActionApresValidation : public TInfosTransactionSupplementaire {
 public:
  TActionApresValidation(TRef<ITransactionBase> AParent, std::function<void()> AAction)
      : TInfosTransactionSupplementaire(u"ApresValidation"), FParent(std::move(AParent)), FAction(std::move(AAction)) {}
  void Rollback() override { FAction = nullptr; }
  void Commit() override {
    if (!FAction) return;
    if (FParent) {
      Attacher(FParent, std::move(FAction));
      return;
    }
    Application().Poster(std::move(FAction));
  }
  static void Attacher(const TRef<ITransactionBase>& ANiveau, std::function<void()> AAction) {
    std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> Infos;
    Infos.push_back(std::make_unique<TActionApresValidation>(ANiveau->GetParent(), std::move(AAction)));
    ANiveau->AjouterInfosSupplementaires(std::move(Infos));
  }

 private:
  TRef<ITransactionBase> FParent;
  std::function<void()> FAction;
};

}  // namespace

TExpediteurMessages* ExpediteurMessages() { return GExpediteur; }

TExpediteurMessages* DefinirExpediteurMessages(TExpediteurMessages* AExpediteur) {
  TExpediteurMessages* Ancien = GExpediteur;
  GExpediteur = AExpediteur;
  return Ancien;
}

void ApresValidation(TBaseXi* ABase, std::function<void()> AAction) {
  IBaseTrans* Gestionnaire = ABase ? ABase->GestionnaireTransactions() : nullptr;
  const TRef<ITransactionBase> Courante = Gestionnaire ? Gestionnaire->GetTransactionCourante() : TRef<ITransactionBase>();
  if (!Courante) {
    Application().Poster(std::move(AAction));
    return;
  }
  TActionApresValidation::Attacher(Courante, std::move(AAction));
}

}  // namespace qv
