// The recent-bases entries of the menu bars: N base items (N the number of bases remembered,
// 1 to 20), a separator and the settings item, refreshed from the list "Base 1" to "Base N"
// that the registry keeps for the user (a single space marks an empty entry).
//
// Which entries are shown: a base on a network file system (found in the mount table) or given
// by a relative path is listed without looking at it; one on a removable medium is hidden and
// left in the list untouched; one on a local file system is listed only while its file exists,
// and dropped from the list otherwise.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/base/Types.h"

namespace qv {

struct TElementMenuBase {
  Integer Tag = 0;  // the base's number, 0 for the separator and the settings item
  bool Visible = false;
  String Caption;
  std::function<void(Integer ATag)> OnClick;
};

// Up to 22 slots: the base items first, then the separator and the settings item.
using TEmplacementsMenuBases = std::vector<TElementMenuBase>;
constexpr Integer NOMBRE_EMPLACEMENTS_MENU_BASES = 22;

enum class TypeSupportFichier { Local, Reseau, Amovible };

// The support of a path from a mount table (the text of /proc/self/mounts): the file system of
// the longest mount point that holds it; ASourceAmovible tells whether a mount's source device
// is removable.
TypeSupportFichier SupportSelonTableMontage(const String& AChemin, const std::string& ATableMontage,
                                            const std::function<bool(const std::string& ASource)>& ASourceAmovible);
// The support of a path on this machine; replaceable (nullptr: back to the mount table).
using TSupportFichier = std::function<TypeSupportFichier(const String& AChemin)>;
TSupportFichier DefinirSupportFichier(TSupportFichier ASupport);
TypeSupportFichier SupportFichier(const String& AChemin);

// Empties the slots and builds N hidden base items (Tag 1 to N, AOnClick their handler), the
// separator and the settings item "Paramétrage...".
void ConstruireMenuBases(TEmplacementsMenuBases& AEmplacements, std::function<void(Integer ATag)> AOnClick,
                         std::function<void(Integer ATag)> AOnParametrage);
// Refreshes the captions and visibility from the stored list and rewrites the list without the
// entries that were dropped.
void ActualiserMenuBases(TEmplacementsMenuBases& AEmplacements, bool AAvecDates);

// The settings window's choice of how many bases are remembered, without its window: the
// values 1 to 20, the current number selected; "Valider" is enabled only for another number.
class TFicheNombreBases {
 public:
  // ARecharger: what rebuilds the recent-bases entries after a change (may be empty).
  explicit TFicheNombreBases(std::function<void()> ARecharger = nullptr);
  Integer Selection() const { return FSelection; }
  // A value outside 1 to 20 raises ERangeError and changes nothing.
  void SetSelection(Integer AValeur);
  bool ValiderActif() const;
  // Saves the selection as the number remembered and rebuilds the entries; false (nothing done)
  // while "Valider" is disabled.
  bool Valider();

 private:
  Integer FSelection;
  std::function<void()> FRecharger;
};

}  // namespace qv
