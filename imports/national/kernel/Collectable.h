// Collectables: objects that can be asked to release the transient instances they hold (a
// staging table's cached article objects and spare storage), with options, an on/off switch
// and an error event. A collectable holds child collectables and passes a collection on to
// them; their errors are gathered under the caller's error, never raised.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/objets/ObjetInterfacable.h"
#include "core/serial/Erreur.h"
#include "core/systeme/Trace.h"
#include "imports/national/kernel/TypesNoyau.h"

namespace qv {

struct ICollectable : virtual IInterface {
  static constexpr TGUID IID = GUID("{1EE055C0-D5B4-48C8-897A-B737F2B99A5B}");
  virtual TypeOptionsCollecte GetOptionsCollecte() = 0;
  virtual void SetOptionsCollecte(TypeOptionsCollecte AOptions) = 0;
  virtual Boolean GetCollecteActive() = 0;
  virtual void SetCollecteActive(Boolean AActive) = 0;
  virtual void ActiverOptionsCollecte(TypeOptionsCollecte AOptions) = 0;
  virtual void DesactiverOptionsCollecte(TypeOptionsCollecte AOptions) = 0;
  virtual void Collecter(TypeOptionsCollecte AModeCollectable, TRef<IErreur>& AErreur) = 0;
};

// An object that answers interface queries without keeping itself alive: inside a container
// its queries go to the container (held uncounted, the container owning it); otherwise to its
// own interfaces, and no reference ever frees it: its owner does.
class TListeObjetsInterfacable : public TObjetInterfacable {
 public:
  TListeObjetsInterfacable(IInterface* AConteneur) : TObjetInterfacable(AConteneur, false) {}
};

using TIdCollectable = Integer;
using TOnCollecteActiveChange = std::function<void(ICollectable* ASender)>;
using TOnErreurCollecte = std::function<void(ICollectable* ASender, const TRef<IErreur>& AErreur)>;

class TCustomCollectable : public TListeObjetsInterfacable, public virtual ICollectable, public virtual ITracable {
  QV_CLASSE(TCustomCollectable)
  QV_INTERFACES(TObjetInterfacable, ICollectable, ITracable)
 public:
  // ATenirListe: the children are freed with it.
  TCustomCollectable(Boolean ATenirListe, IInterface* AConteneur);
  ~TCustomCollectable() override;

  Integer Nombre() const { return static_cast<Integer>(FElements.size()); }
  TCustomCollectable* Element(Integer APosition) const {
    return APosition >= 0 && APosition < Nombre() ? FElements[static_cast<size_t>(APosition)] : nullptr;
  }

  // Appends a child and answers its position; nil is refused with -1. A child is collected
  // through its ICollectable (its container's, when it has one).
  TIdCollectable Add(TCustomCollectable* ACollectable);

  // ICollectable. Setting the options does not touch the children; activating or deactivating
  // options does, in list order.
  TypeOptionsCollecte GetOptionsCollecte() override { return FOptionsCollecte; }
  void SetOptionsCollecte(TypeOptionsCollecte AOptions) override { FOptionsCollecte = AOptions; }
  Boolean GetCollecteActive() override { return FCollecteActive; }
  void SetCollecteActive(Boolean AActive) override;
  void ActiverOptionsCollecte(TypeOptionsCollecte AOptions) override;
  void DesactiverOptionsCollecte(TypeOptionsCollecte AOptions) override;
  // Nothing when inactive or when the mode shares no option with its own; otherwise each child
  // collects with the options in common, and its error is attached under AErreur (created
  // "TCustomCollectable.Collecter" when nil); then OnErreurCollecte hears of AErreur.
  void Collecter(TypeOptionsCollecte AModeCollectable, TRef<IErreur>& AErreur) override;

  void SetOnCollecteActiveChange(TOnCollecteActiveChange AEvenement) { FOnCollecteActiveChange = std::move(AEvenement); }
  void SetOnErreurCollecte(TOnErreurCollecte AEvenement) { FOnErreurCollecte = std::move(AEvenement); }

  static Boolean IsCollectable(IInterface* AInstance);
  // The object's own collection when it is collectable; nothing otherwise.
  static void CollectInstance(IInterface* AInstance, TypeOptionsCollecte AModeCollectable, TRef<IErreur>& AErreur);

  // ITracable: every text is empty when tracing is off.
  Boolean GetAvecTrace() override { return Tracable().GetAvecTrace(); }
  void SetAvecTrace(Boolean AAvecTrace) override { Tracable().SetAvecTrace(AAvecTrace); }
  String TracerEnTete(TCustomTraceur* ATraceur) override { return TracerAttributs(ATraceur); }
  String TracerContenu(Boolean AComplet, TCustomTraceur* ATraceur) override { return TracerElements(AComplet, ATraceur); }
  String Tracer(Boolean AComplet, TCustomTraceur* ATraceur) override;
  String VersChaine() override { return TraceDebug(); }
  virtual String TracerAttributs(TCustomTraceur* ATraceur);
  virtual String TracerElements(Boolean AComplet, TCustomTraceur* ATraceur);
  virtual String TraceDebug() { return Tracer(false, nullptr); }

 private:
  TCustomTracable& Tracable();

  Boolean FTenirListe;
  std::vector<TCustomCollectable*> FElements;
  std::unique_ptr<TCustomTracable> FDelegueTracable;  // created on first use
  Boolean FCollecteActive = true;
  TOnCollecteActiveChange FOnCollecteActiveChange;
  TOnErreurCollecte FOnErreurCollecte;
  TypeOptionsCollecte FOptionsCollecte{OC_Globale, OC_AvecTrace, OC_AvecMessage};
};

}  // namespace qv
