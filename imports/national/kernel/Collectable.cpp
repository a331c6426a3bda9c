#include "imports/national/kernel/Collectable.h"

namespace qv {

QV_DEFINIR_CLASSE(TCustomCollectable, TObjetInterfacable)

TCustomCollectable::TCustomCollectable(Boolean ATenirListe, IInterface* AConteneur)
    : TListeObjetsInterfacable(AConteneur), FTenirListe(ATenirListe) {}

TCustomCollectable::~TCustomCollectable() {
  if (FTenirListe)
    for (TCustomCollectable* Element : FElements) delete Element;
}

TCustomTracable& TCustomCollectable::Tracable() {
  if (!FDelegueTracable) FDelegueTracable = CreerPossede<TCustomTracable>();
  return *FDelegueTracable;
}

TIdCollectable TCustomCollectable::Add(TCustomCollectable* ACollectable) {
  if (!ACollectable) return -1;
  FElements.push_back(ACollectable);
  return Nombre() - 1;
}

void TCustomCollectable::SetCollecteActive(Boolean AActive) {
  if (AActive == FCollecteActive) return;
  FCollecteActive = AActive;
  if (FOnCollecteActiveChange) FOnCollecteActiveChange(this);
}

namespace {
TRef<ICollectable> CollectableDe(TCustomCollectable* AObjet) {
  return AObjet ? Supports<ICollectable>(static_cast<IInterface*>(AObjet)) : TRef<ICollectable>();
}
}  // namespace

void TCustomCollectable::ActiverOptionsCollecte(TypeOptionsCollecte AOptions) {
  FOptionsCollecte = FOptionsCollecte | AOptions;
  for (Integer I = 0; I < Nombre(); ++I)
    if (TRef<ICollectable> Fils = CollectableDe(Element(I))) Fils->ActiverOptionsCollecte(AOptions);
}

void TCustomCollectable::DesactiverOptionsCollecte(TypeOptionsCollecte AOptions) {
  FOptionsCollecte = FOptionsCollecte - AOptions;
  for (Integer I = 0; I < Nombre(); ++I)
    if (TRef<ICollectable> Fils = CollectableDe(Element(I))) Fils->DesactiverOptionsCollecte(AOptions);
}

void TCustomCollectable::Collecter(TypeOptionsCollecte AModeCollectable, TRef<IErreur>& AErreur) {
  const TypeOptionsCollecte Mode = AModeCollectable & FOptionsCollecte;
  if (!FCollecteActive || Mode.EstVide()) return;
  for (Integer I = 0; I < Nombre(); ++I) {
    TRef<ICollectable> Fils = CollectableDe(Element(I));
    if (!Fils) continue;
    TRef<IErreur> Erreur;
    Fils->Collecter(Mode, Erreur);
    if (Erreur) Erreur->RattacherA(AErreur, u"TCustomCollectable.Collecter");
  }
  if (AErreur && FOnErreurCollecte) FOnErreurCollecte(this, AErreur);
}

Boolean TCustomCollectable::IsCollectable(IInterface* AInstance) {
  return AInstance && Supports<ICollectable>(AInstance);
}

void TCustomCollectable::CollectInstance(IInterface* AInstance, TypeOptionsCollecte AModeCollectable,
                                         TRef<IErreur>& AErreur) {
  if (!AInstance) return;
  if (TRef<ICollectable> Collectable = Supports<ICollectable>(AInstance))
    Collectable->Collecter(AModeCollectable, AErreur);
}

String TCustomCollectable::TracerAttributs(TCustomTraceur* ATraceur) {
  if (!GetAvecTrace()) return {};
  TCustomTraceur* Traceur = ATraceur ? ATraceur : TraceurParDefaut();
  return Traceur->TracerAttribut(u"Options", TChaineCollectable::StrOptionsCollecte(FOptionsCollecte)) +
         Traceur->TracerAttribut(u"CollecteActive", FCollecteActive ? u"True" : u"False");
}

String TCustomCollectable::TracerElements(Boolean AComplet, TCustomTraceur* ATraceur) {
  if (!GetAvecTrace()) return {};
  String Texte;
  for (Integer I = 0; I < Nombre(); ++I)
    Texte += Element(I)->Tracer(AComplet, ATraceur);
  return Texte;
}

String TCustomCollectable::Tracer(Boolean AComplet, TCustomTraceur* ATraceur) {
  if (!GetAvecTrace()) return {};
  return TracerParagrapheClasse(ClasseObjet(), ATraceur, [&](TCustomTraceur* Traceur) {
    return TracerAttributs(Traceur) + TracerElements(AComplet, Traceur);
  });
}

}  // namespace qv
