#include "services/GestionDonneesAnnexesBaseXi.h"

#include "core/objets/ContexteSerialisation.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TGestionDonneesAnnexesBaseXi, TObjetSerialisable)

TGestionDonneesAnnexesBaseXi::TGestionDonneesAnnexesBaseXi(bool ALiberationAutomatique, TBaseXi* ABase)
    : TObjetSerialisable(ALiberationAutomatique), FBase(ABase) {}

TBytes TGestionDonneesAnnexesBaseXi::GetDonneesAnnexes() {
  IBaseTrans* Gestionnaire = FBase ? FBase->GestionnaireTransactions() : nullptr;
  if (Gestionnaire && Gestionnaire->GetTransactionCourante()) return AnnexesSimulation();
  return {};
}

TRef<IInterface> TGestionDonneesAnnexesBaseXi::Commencer(const TBytes& ADonneesAnnexes) {
  Integer Mode = cModeTransactionNormal;
  if (ADonneesAnnexes == AnnexesSimulation())
    Mode = cModeTransactionSimulation;
  else if (!ADonneesAnnexes.empty())
    throw Exception(Texte(SAnnexesFormatInconnu));
  if (!FBase) return {};
  return FBase->DebuterTransaction(Mode);
}

void TGestionDonneesAnnexesBaseXi::Terminer(IInterface* AContexte, bool ASucces) {
  const TRef<ITransactionBase> Transaction = Supports<ITransactionBase>(AContexte);
  if (!Transaction) return;
  if (ASucces && !Transaction->EstSimulation())
    Transaction->Valider();
  else
    Transaction->Annuler();
}

void TGestionDonneesAnnexesBaseXi::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TObjetSerialisable::Deserialiser(AFormatter, AFormat);
  FBase = nullptr;
  if (const TRef<IContexteSerialisation> Contexte = Supports<IContexteSerialisation>(AFormatter->GetContexte()))
    FBase = dynamic_cast<TBaseXi*>(Contexte->GetObjet(u"BaseXi").get());
}

}  // namespace qv
