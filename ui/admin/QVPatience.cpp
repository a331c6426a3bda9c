/*
 * Tracks the progress of a long operation and records what a bar would display. Changes to the
 * value or its bounds end in RafraichirBarre, directly or through the time limit of
 * RafraichirLimite, so the recorded bar can lag behind FValeur. CreerProgression uses the
 * installed maker if there is one.
 */
#include "ui/admin/QVPatience.h"

#include <algorithm>

#include "core/base/Chaines.h"

namespace qv {

TQVMerePatience::TQVMerePatience() : TQVMerePatience(u"Traitement en cours ...", OPT_JaugeInfinie) {}

TQVMerePatience::TQVMerePatience(const String& AMessage, Byte AOptions)
    : TObjetInterfacable(true), FMessage(AMessage), FOptions(AOptions) {
  // Called from a constructor, this runs the version of this class even if a derived class
  // overrides it.
  RafraichirBarre();
}

void TQVMerePatience::RafraichirBarre() {
  FDernierRafraichissement = MaintenantStable();
  FValeurAffichee = FValeur;
  const bool Reste = (FOptions & OPT_AfficheReste) && !Decompte();
  // With a maximum of 100 and a value of 30 the text is "70"; a value of 120 gives "0", as the min
  // stops the unsigned subtraction from wrapping.
  FTexteProgression = IntToStr(Reste ? FValeurMax - std::min(FValeur, FValeurMax) : FValeur);
  ++FNombreRafraichissements;
}

void TQVMerePatience::RafraichirLimite() {
  // A skipped refresh is not scheduled for later: the new value is recorded by the next call that
  // gets through.
  if ((FOptions & OPT_RafraichissementLimite) &&
      MaintenantStable() < FDernierRafraichissement + std::chrono::milliseconds(DELAI_RAFRAICHISSEMENT_LIMITE))
    return;
  RafraichirBarre();
}

void TQVMerePatience::Avancer(Integer ANombre) {
  const Cardinal Pas = Cardinal(std::max<Integer>(ANombre, 0));
  // In 64 bits: a step beyond the maximum clamps instead of wrapping around.
  const int64_t Position = Decompte() ? int64_t(FValeur) - std::min(Pas, FValeur) : int64_t(FValeur) + Pas;
  // std::clamp needs ordered bounds, hence the inner max when the minimum exceeds the maximum.
  // Counting down from 3 by 5 stops at 0, then rises to FValeurMin if that is higher.
  FValeur = Cardinal(std::clamp<int64_t>(Position, FValeurMin, std::max(FValeurMin, FValeurMax)));
  RafraichirLimite();
}

void TQVMerePatience::SetValeur(Cardinal AValeur) {
  // Unlike Avancer, this stores the value without limiting it to the bounds.
  if (AValeur != FValeur) FValeur = AValeur;
  RafraichirLimite();
}

void TQVMerePatience::SetValeurMin(Cardinal AValeur) {
  FValeurMin = AValeur;
  if (!Decompte()) FValeur = FValeurMin;
  RafraichirBarre();
}

void TQVMerePatience::SetValeurMax(Cardinal AValeur) {
  if (AValeur != FValeurMax) {
    FValeurMax = AValeur;
    // A countdown restarts from a new maximum; setting the same maximum again keeps its position.
    if (Decompte()) FValeur = FValeurMax;
  }
  RafraichirBarre();
}

void TQVMerePatience::Reinitialiser() {
  FValeur = Decompte() ? FValeurMax : FValeurMin;
  RafraichirBarre();
}

// Neither the value nor the recorded bar moves here; after switching the counting direction,
// Reinitialiser goes to the new start.
void TQVMerePatience::SetOptions(Byte AOptions) { FOptions = AOptions; }

namespace {
TCreateurProgression& Createur() {
  static auto* C = new TCreateurProgression();
  return *C;
}
}  // namespace

TRef<IProgressionFenetre> CreerProgression(const String& AMessage, Byte AOptions) {
  if (Createur()) return Createur()(AMessage, AOptions);
  return Creer<TQVSkinPatience>(AMessage, AOptions);
}

TCreateurProgression DefinirCreateurProgression(TCreateurProgression ACreateur) {
  TCreateurProgression Ancien = std::move(Createur());
  Createur() = std::move(ACreateur);
  return Ancien;
}

}  // namespace qv
