/*
 * Keeps a base's parameter objects in a dictionary and passes each parameter command to the object
 * its name designates.
 */
#include "store/NetDonneeParametresBase.h"

#include "store/CommandeModificationParametreBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetDonneeParametresBase, TCustomNetDonnee)

TNetDonneeParametresBase::TNetDonneeParametresBase(IInterface* AProprietaire)
    : TCustomNetDonnee(false, AProprietaire, cNomNetDonneeParametresBase) {}

void TNetDonneeParametresBase::AjouterParametres(std::unique_ptr<TNetParametresBase> ANetParametres) {
  FDictionnaire.AjouterNetParametresBase(std::move(ANetParametres));
}

void TNetDonneeParametresBase::AppliquerCommande(TCommandeModification* ACommande, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  // The cast filters by type: a null or unrelated command gives null and leaves with AErreur
  // already cleared.
  auto* Commande = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
  if (!Commande) return;
  TNetParametresBase* NetParametres = FDictionnaire.GetParametre(Commande->GetNomParametres());
  if (NetParametres && NetParametres->GetParametres())
    NetParametres->GetParametres()->Rejouer(Commande->GetOperation(), Commande->GetParametres());
}

}  // namespace qv
