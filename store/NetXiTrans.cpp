#include "store/NetXiTrans.h"

#include <typeinfo>

#include "core/base/ConversionMemorisee.h"
#include "core/base/Verification.h"
#include "store/CommandeModificationArticle.h"
#include "store/NetBaseTrans.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetXiTrans, TNetXi)

TNetBaseTrans* TNetXiTrans::GetNetBaseTrans() const {
  // Asked at every change of an article: the cross cast of the last owner seen on this thread is
  // kept, for the same object of the same class (a base destroyed and another made at its
  // address under another class is cast again).
  IInterface* Proprietaire = static_cast<IInterface*>(GetProprietaire());
  if (!Proprietaire) return nullptr;
  struct TDerniere {
    const IInterface* FProprietaire = nullptr;
    const std::type_info* FClasse = nullptr;
    TNetBaseTrans* FBase = nullptr;
  };
  thread_local TDerniere Derniere;
  const std::type_info* Classe = &typeid(*Proprietaire);
  if (Derniere.FProprietaire != Proprietaire || Derniere.FClasse != Classe)
    Derniere = {Proprietaire, Classe, dynamic_cast<TNetBaseTrans*>(Proprietaire)};
  return Derniere.FBase;
}

void TNetXiTrans::ArticleModifie(Integer AGenre, Cardinal ANumero) {
  TNetBaseTrans* Base = GetNetBaseTrans();
  if (!Base || !Base->CommandesActives() || !Base->DoitProduireCommandes() || !Base->EnService()) return;
  // A change of a base in service is made inside a transaction level (a call's, or one a
  // service opened): its command is committed with the level, never on its own.
  QV_DCHECK(Base->TransactionEnCours());
  Base->AjouterCommande(
      TCommandeModificationPossedee(TCommandeModificationArticle::ConstruireChangement(this, AGenre, ANumero)), false);
}

void TNetXiTrans::AppliquerCommande(TCommandeModification* ACommande, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  // Asked of every command replayed on the table.
  thread_local TConversionMemorisee<TCommandeModificationArticle> VersArticle;
  auto* Commande = VersArticle(ACommande);
  if (!Commande) return;
  try {
    // While the base is read, the commands replayed one after another go through the table's
    // own container, as its articles do: no snapshot is built and dropped for each.
    // (The command's datum is this table: no cast needed to find it.)
    TConteneurParametre* Propre =
        AEtatBase(EB_Lecture) && Commande->GetNetDonnee() == static_cast<TCustomNetDonnee*>(this) ? Conteneur() : nullptr;
    Cardinal Ident = 0;
    if (Propre && Commande->LireOctetsDans(this, Propre, Ident)) {
      AppliquerModification(Propre, Commande->Genre(), Ident, AErreur);
      return;
    }
    Ident = Commande->GetIdent();
    AppliquerModification(Commande->GetConteneur(), Commande->Genre(), Ident, AErreur);
  } catch (const Exception& E) {
    AErreur = NouvelleErreur(E.Message());
  }
}

void TNetXiTrans::AvantModification(Integer AGenre, Cardinal ANumero, const void* AXi) {
  static constexpr TypeOperation Operations[] = {cNotifAvantCreation, cNotifAvantModification, cNotifAvantSuppression};
  if (AGenre < 0 || AGenre > 2 || !GetBaseXi() || !GetTable()) return;
  GetBaseXi()->Publisher().Notifier(GetTable(), Operations[AGenre], const_cast<void*>(AXi), ANumero);
}

void TNetXiTrans::ApresModification(Integer AGenre, Cardinal ANumero) {
  static constexpr TypeOperation Operations[] = {cNotifApresCreation, cNotifApresModification, cNotifApresSuppression};
  if (AGenre < 0 || AGenre > 2 || !GetBaseXi() || !GetTable()) return;
  Cardinal Zero = 0;
  GetBaseXi()->Publisher().Notifier(GetTable(), Operations[AGenre], &Zero, AGenre == cGenreSuppression ? 0 : ANumero);
}

}  // namespace qv
