// A base file of the product read beside the served one, read-only, under the first free number
// of the list of bases, for the time the guard lives: an import from another base, the choice of
// a previous year's base. The file of a loaded base (the served one's included, under any name
// that designates it) is refused, since it would then be open twice, once for writing. While the
// file is read its number is the current one; the former current number is back once the read
// ends, whatever happens. The base is unloaded and its number freed when the guard ends or is
// released, on every path.
#pragma once

#include <functional>

#include "core/base/Interface.h"
#include "core/base/Types.h"
#include "store/I_IHMGestionFichier.h"

namespace qv {

class TNetBase;

enum class TypeIssueChargementBaseAuxiliaire {
  Lue,          // the base is loaded under Rang()
  BaseOuverte,  // the file is one of a loaded base: nothing read
  NonLue        // the reader refused the file: its number is free again
};

class TBaseAuxiliaireChargee {
 public:
  // Reads ANomFichier into ABase (whose number is current meanwhile); false when it could not.
  using TLecteur = std::function<bool(const String& ANomFichier, TNetBase* ABase)>;

  TBaseAuxiliaireChargee() = default;
  ~TBaseAuxiliaireChargee() { Liberer(); }
  TBaseAuxiliaireChargee(const TBaseAuxiliaireChargee&) = delete;
  TBaseAuxiliaireChargee& operator=(const TBaseAuxiliaireChargee&) = delete;

  // Releases any base held first, then refuses a file of a loaded base or of AServie, else reads
  // ANomFichier into the first free number with ALecteur (the application's file manager of an
  // auxiliary base when none is given). An exception of the reader frees the number and goes on.
  TypeIssueChargementBaseAuxiliaire Charger(const String& ANomFichier, TNetBase* AServie,
                                            const TLecteur& ALecteur = {});
  // The read through the file manager of an auxiliary base: read-only, no question, no
  // post-load treatment; AIHM (may be nil) tells why the file could not be read.
  static bool LireParGestionnaire(const String& ANomFichier, TNetBase* ABase, const TRef<IIHMGestionFichier>& AIHM);
  // The base unloaded and its number freed; nothing when none is held.
  void Liberer();

  bool EstChargee() const noexcept { return FBase != nullptr; }
  // -1 and nil when none is held.
  Integer Rang() const noexcept { return FRang; }
  TNetBase* NetBase() const noexcept { return FBase; }

 private:
  Integer FRang = -1;
  TNetBase* FBase = nullptr;
};

// The name designates a file of a loaded base, or one of AServie's files under another name (the
// same device and inode, links followed).
bool EstFichierBaseOuverte(const String& ANomFichier, TNetBase* AServie);

}  // namespace qv
