// Wait windows of long operations, through the progress interfaces of the core: a message, an
// optional information line, an endless gauge or a progress bar, an optional interrupt button.
// The window frees itself when the last reference to it is released.
//
// This half holds the values, the options and the refresh policy without drawing anything: the
// server without a display shows no window ("progressions without window"); the bar's refresh
// only records the value that a window would show.
#pragma once

#include <functional>

#include "core/base/Progression.h"
#include "core/base/Timer.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

// Options, one byte of flags.
constexpr Byte OPT_BoutonInterrompre = 1, OPT_JaugeInfinie = 2, OPT_Decompte = 4, OPT_TexteInfo = 8,
               OPT_RafraichissementLimite = 16, OPT_AffichePourcentage = 32, OPT_AfficheTexte = 64, OPT_AfficheReste = 128;
// Refreshes of SetValeur and Avancer at most once per this many milliseconds with OPT_RafraichissementLimite.
constexpr Cardinal DELAI_RAFRAICHISSEMENT_LIMITE = 500;

// The wait window's own operations, beside the core's progress.
struct IProgressionFenetre : virtual IProgressionEtapes {
  static constexpr TGUID IID = GUID("{0E7C2A55-6B3D-4F19-9A42-D85C1F3E7B64}");
  virtual bool EstInterrompu() = 0;
  virtual void SetMessage(const String& ATexte) = 0;
  virtual void SetTexteInfoProgression(const String& ATexte) = 0;
  virtual void SetValeur(Cardinal AValeur) = 0;
  virtual void SetValeurMin(Cardinal AValeur) = 0;
  virtual void SetValeurMax(Cardinal AValeur) = 0;
  virtual void SetOptions(Byte AOptions) = 0;
  virtual Byte GetOptions() = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

class TQVMerePatience : public TObjetInterfacable, public virtual IProgressionFenetre {
  QV_INTERFACES(TObjetInterfacable, IProgression, IProgressionEtapes, IProgressionFenetre)
 public:
  // Self-destroying; "Traitement en cours ..." and the endless gauge by default.
  TQVMerePatience();
  TQVMerePatience(const String& AMessage, Byte AOptions);

  // IProgression: a negative step counts as none.
  void Avancer(Integer ANombre) override;
  // IProgressionEtapes: the title is the message, the maximum the bar's; back to the start
  // (the maximum when counting down); over: hidden.
  void SetTitre(const String& ATitre) override { SetMessage(ATitre); }
  void SetMaximum(Integer AMaximum) override { SetValeurMax(Cardinal(std::max<Integer>(AMaximum, 0))); }
  void Reinitialiser() override;
  void Terminer() override { Masquer(); }

  bool EstInterrompu() override { return FInterrompu; }
  void SetMessage(const String& ATexte) override { FMessage = ATexte; }
  void SetTexteInfoProgression(const String& ATexte) override { FTexteInfo = ATexte; }
  void SetValeur(Cardinal AValeur) override;
  void SetValeurMin(Cardinal AValeur) override;
  void SetValeurMax(Cardinal AValeur) override;
  void SetOptions(Byte AOptions) override;
  Byte GetOptions() override { return FOptions; }
  void Afficher() override { FVisible = true; }
  void Masquer() override { FVisible = false; }

  // The interrupt button's click: the window stays, the caller decides.
  void Interrompre() { FInterrompu = true; }
  // Escape hides the window; the operation goes on.
  void Echap() { Masquer(); }

  const String& Message() const { return FMessage; }
  const String& TexteInfoProgression() const { return FTexteInfo; }
  Cardinal Valeur() const { return FValeur; }
  Cardinal ValeurMin() const { return FValeurMin; }
  Cardinal ValeurMax() const { return FValeurMax; }
  bool Visible() const { return FVisible; }
  // What the controls show.
  bool JaugeInfinieVisible() const { return FOptions & OPT_JaugeInfinie; }
  bool BarreVisible() const { return !JaugeInfinieVisible(); }
  bool TexteInfoVisible() const { return FOptions & OPT_TexteInfo; }
  bool BoutonInterrompreVisible() const { return FOptions & OPT_BoutonInterrompre; }
  // The bar as last refreshed: its value and progress text, and the number of refreshes.
  Cardinal ValeurAffichee() const { return FValeurAffichee; }
  const String& TexteProgression() const { return FTexteProgression; }
  Cardinal NombreRafraichissements() const { return FNombreRafraichissements; }

 protected:
  virtual void RafraichirBarre();

 private:
  void RafraichirLimite();
  bool Decompte() const { return FOptions & OPT_Decompte; }

  String FMessage;
  String FTexteInfo;
  Byte FOptions = OPT_JaugeInfinie;
  bool FInterrompu = false;
  bool FVisible = false;
  Cardinal FValeurMin = 0, FValeurMax = 100, FValeur = 0;
  TInstantStable FDernierRafraichissement{};
  Cardinal FValeurAffichee = 0;
  String FTexteProgression;
  Cardinal FNombreRafraichissements = 0;
};

// The wait window every caller creates.
class TQVSkinPatience : public TQVMerePatience {
 public:
  using TQVMerePatience::TQVMerePatience;
};

// A new wait window, not shown yet: the windowless one, unless a program that shows windows
// installed its own maker.
TRef<IProgressionFenetre> CreerProgression(const String& AMessage, Byte AOptions);
using TCreateurProgression = std::function<TRef<IProgressionFenetre>(const String& AMessage, Byte AOptions)>;
// Installs the maker (an empty one: the windowless windows); answers the one replaced.
TCreateurProgression DefinirCreateurProgression(TCreateurProgression ACreateur);

}  // namespace qv
