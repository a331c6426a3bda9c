// The small control interface over which the control library's tree algorithms run once: the
// skin lookup and pass-down, the inheritance of rounded corners and the activation transmitter
// walk. The display-free tree (TControleAffichage) offers it, and so does the window half's
// adapter of Qt widgets (ui/widgets), so that both run the same code.
#pragma once

#include <vector>

namespace qv {

struct ISkinnable;
struct IArrondissable;
struct ITransmetteurActivable;
class TQVbsSkinData;

struct IControleAffichage {
  virtual ~IControleAffichage() = default;
  // The parent control, nullptr at the top.
  virtual IControleAffichage* ControleParent() = 0;
  // The child controls in order (a copy: a handler run by a walk may add or remove children).
  virtual std::vector<IControleAffichage*> ControlesEnfants() = 0;
  // What the control publishes, nullptr when it does not.
  virtual ISkinnable* Skinnable() { return nullptr; }
  virtual IArrondissable* Arrondissable() { return nullptr; }
  virtual ITransmetteurActivable* TransmetteurActivable() { return nullptr; }
  // A control being destroyed, or shown in a designer.
  virtual bool ControleEnDestruction() { return false; }
  virtual bool ControleEnConception() { return false; }
  // The control's properties are being read from its stored form (the setters then leave the
  // inheritance flags as stored).
  virtual bool ControleEnLecture() { return false; }
  // Only windowed controls hold children and pass states down; every control here is one.
  virtual bool ControleFenetre() { return true; }
  virtual bool GetEnabledControle() = 0;
  virtual void SetEnabledControle(bool AValeur) = 0;
  virtual void InvaliderControle() {}
  // The skin pack's own skin property, for the controls that have one (none for the others,
  // whose writes do nothing); a reset also puts the skin element index back to -1.
  virtual TQVbsSkinData* GetSkinDataPack() { return nullptr; }
  virtual void SetSkinDataPack(TQVbsSkinData*) {}
};

}  // namespace qv
