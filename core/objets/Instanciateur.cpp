/*
 * Carries a new object from a single owner to counted references, and attaches a class's factories
 * to its registry entry when it has none.
 */
#include "core/objets/Instanciateur.h"

namespace qv {

QV_DEFINIR_CLASSE(TCustomInstanciateur, TObjetInterfacable)

void TLibererObjet::operator()(IInterface* AObjet) const {
  // unique_ptr skips its deleter when empty, so AObjet is not tested for nil.
  if (auto* Objet = AObjet->ObjetInterfacable())
    Objet->Liberer();
  else
    delete AObjet;
}

TObjetPossede Posseder(IInterface* AObjet) {
  if (auto* Objet = AObjet ? AObjet->ObjetInterfacable() : nullptr) Objet->AnnulerLiberationAutomatique();
  return TObjetPossede(AObjet);
}

TRef<IInterface> ConfierAuxReferences(TObjetPossede AObjet) {
  auto* Objet = AObjet ? AObjet->ObjetInterfacable() : nullptr;
  if (!Objet) return {};  // freed by its owner, AObjet
  // Referenced before Liberer, which would destroy an object that nothing references yet.
  TRef<IInterface> Reference(AObjet.release());
  Objet->Liberer();  // now self-destroying: dies with its last reference
  return Reference;
}

TRef<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasse& AClasse) {
  // Held across lookup and test, so two threads cannot both attach factories; GetMetaInfoClasse
  // re-enters this recursive lock.
  TVerrouMetaInfo Verrou;
  TRef<IMetaInfoClasse> MetaInfo = TSingletonMetaInfo::GetMetaInfoClasse(&AClasse);
  if (!Supports<IInstanciateur>(MetaInfo)) AClasse.DeclarerExtensions(MetaInfo.get());
  return MetaInfo;
}

}  // namespace qv
