#include "store/CommandeModification.h"

#include "store/ContexteSerialisation.h"

namespace qv {

QV_DEFINIR_CLASSE(TCommandeModification, TObjetSerialisable)

const TFSFichierCommandes& TFSFichierCommandes::Instance() {
  struct TInstance final : TFSFichierCommandes {};
  static const TFSFichierCommandes& LInstance = *new TInstance;  // never destroyed: usable by finalisers
  return LInstance;
}

void TFSFichierCommandes::Serialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (TRef<IFSFichierCommandes> Objet = Supports<IFSFichierCommandes>(AObjet))
    Objet->EcrireFichierCommandes(AFormatter, this);
  else
    TFSComplet::Serialiser(AObjet, AFormatter);
}

void TFSFichierCommandes::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (TRef<IFSFichierCommandes> Objet = Supports<IFSFichierCommandes>(AObjet))
    Objet->LireFichierCommandes(AFormatter, this);
  else
    TFSComplet::Deserialiser(AObjet, AFormatter);
}

TCommandeModification::TCommandeModification(bool ALiberationAutomatique, TCustomNetDonnee* ANetDonnee)
    : TObjetSerialisable(ALiberationAutomatique), FNetDonnee(ANetDonnee) {
  if (ANetDonnee) FNomNetDonnee = ANetDonnee->GetNom();
}

void TCommandeModification::EcrireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  AFormatter->EcrireChaine(FNetDonnee ? FNetDonnee->GetNom() : FNomNetDonnee);
}

void TCommandeModification::LireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  FNetDonnee = nullptr;
  FNomNetDonnee.clear();
  AFormatter->LireChaine(FNomNetDonnee);
  if (TRef<IContexteSerialisation> Contexte = Supports<IContexteSerialisation>(AFormatter->GetContexte())) {
    TRef<IInterface> Objet = Contexte->GetObjet(FNomNetDonnee);
    FNetDonnee = dynamic_cast<TCustomNetDonnee*>(Objet.get());
  }
}

void TCommandeModification::Traiter(TRef<IErreur>& AErreur) {
  AErreur.Vider();
  if (FNetDonnee)
    FNetDonnee->AppliquerCommande(this, AErreur);
  else
    AErreur = NouvelleErreur(Texte(SNetDonneeInconnue, {FNomNetDonnee}));
}

void TLibererCommande::operator()(TCommandeModification* ACommande) const {
  if (ACommande) ACommande->Liberer();
}

}  // namespace qv
