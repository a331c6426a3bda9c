/*
 * Collects the objects registered by the calling thread whenever the service runs. Registration
 * filters on ICollectable, and the collecting options live in an inner TCustomCollectable, so the
 * service is itself a collectable that passes calls on to its list. Walks go over a copy of the
 * list, because collecting one object may free tables and so remove other entries.
 */
#include "imports/national/kernel/ServiceCollectables.h"

#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(STitreCollectables, u"TServiceCollectables.Collecter")

TServiceCollectables::TServiceCollectables(const String& ANom, TStockageDonnees* AStockage)
    : TServiceInterfaces(ANom, AStockage),
      FCollectable(CreerPossede<TCustomCollectable>(false, static_cast<ICollectable*>(this))) {
  FCollectable->SetOptionsCollecte({OC_Globale});
}

bool TServiceCollectables::Ajouter(const TRef<IInterface>& AInterface) {
  return Supports<ICollectable>(AInterface) && TServiceInterfaces::Ajouter(AInterface);
}

bool TServiceCollectables::Enlever(const TRef<IInterface>& AInterface) {
  return Supports<ICollectable>(AInterface) && TServiceInterfaces::Enlever(AInterface);
}

namespace {
// The collectables of the list, as they stand: a collection may change the list.
std::vector<TRef<ICollectable>> Collectables(TListeInterfaces* AListe) {
  // The copy holds references of its own, so a table's inscription that leaves the list during the
  // walk can still be tested against it.
  std::vector<TRef<ICollectable>> Resultat;
  if (AListe)
    for (Integer I = 0; I < AListe->Count(); ++I)
      if (TRef<ICollectable> C = Supports<ICollectable>(AListe->Items(I))) Resultat.push_back(C);
  return Resultat;
}
}  // namespace

void TServiceCollectables::ActiverOptionsCollecte(TypeOptionsCollecte AOptions) {
  for (const TRef<ICollectable>& C : Collectables(Liste())) C->ActiverOptionsCollecte(AOptions);
}

void TServiceCollectables::DesactiverOptionsCollecte(TypeOptionsCollecte AOptions) {
  for (const TRef<ICollectable>& C : Collectables(Liste())) C->DesactiverOptionsCollecte(AOptions);
}

void TServiceCollectables::Collecter(TypeOptionsCollecte AModeCollectable, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeOptionsCollecte Options = GetOptionsCollecte();
  // With the options at [OC_Globale], a mode lacking OC_Globale returns here with AErreur nil.
  if ((AModeCollectable & Options).EstVide()) return;
  for (const TRef<ICollectable>& C : Collectables(Liste())) {
    // A table freed by an earlier collection has left the list.
    if (Liste()->IndexOf(static_cast<IInterface*>(C.get())) < 0) continue;
    // A fresh error per collectable lets the walk go on after a failure; the failures are gathered
    // under one title.
    TRef<IErreur> Erreur;
    C->Collecter(Options, Erreur);
    if (Erreur) Erreur->RattacherA(AErreur, Texte(STitreCollectables));
  }
}

// The service's options serve as the mode too, so the run does nothing only when they are empty.
void TServiceCollectables::ExecuterService(TRef<IErreur>& AErreur) { Collecter(GetOptionsCollecte(), AErreur); }

TServiceQuorvale* TSingletonCollectables::CreerService() {
  return CreerServiceSingleton<TServiceCollectables>(u"TSingletonCollectables", new TStockageInterfacesParThread(nullptr),
                                                     TServicesApplication::S_Defaut, PS_3, true);
}

}  // namespace qv
