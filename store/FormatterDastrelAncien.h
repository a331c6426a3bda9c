// What the formatter of an older teacher-edition file offers the readers of its content: such a
// file holds no datum names and no sizes, only its 154 quantities (one 32-bit count a position,
// 616 bytes, read with its parameters), each table's records following one another in a fixed
// order. A stored table read from it takes the quantity of its datum as its article count.
#pragma once

#include <array>

#include "core/base/Interface.h"
#include "core/base/Types.h"

namespace qv {

class TNetBase;

inline constexpr size_t CNombreQuantitesDastrelAncien = 154;
using TypeQuantitesDonneesDastrel = std::array<Cardinal, CNombreQuantitesDastrelAncien>;
// The header of the older parameter layouts: the version's numbers at 0, 2, 4 and 6, then the
// values of some parameters, each at its offset.
inline constexpr size_t CTailleEnteteParametresAncien = 64;
using TypeEnteteParametresAncien = std::array<Byte, CTailleEnteteParametresAncien>;

struct IFormatterDastrelAncien : virtual IInterface {
  static constexpr TGUID IID = GUID("{EAAFC1F1-C212-4E05-B917-C2584747BEDA}");
  // Replaces the quantities; the data's order is built from the first ones only.
  virtual void SetQuantitesDonnees(const TypeQuantitesDonneesDastrel& AQuantites) = 0;
  virtual void GetQuantitesDonnees(TypeQuantitesDonneesDastrel& AQuantites) = 0;
  // The quantity of the first datum of that name; 0 when none.
  virtual Cardinal GetQuantiteDonnee(const String& ANom) = 0;
  // The file's second mark and its 64-byte header, whose version is checked (a version the
  // program cannot read abandons the read): the header for the parameters' reader, which goes
  // on with the blocks up to the quantities.
  virtual void LireEnteteParametresAnciens(TNetBase* ABase, TypeEnteteParametresAncien& AEntete) = 0;
};

}  // namespace qv
