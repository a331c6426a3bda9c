// The names under which older files of this product stored their data: a datum (a stored table)
// renamed since is found under its current name.
//
//   origin version below 12: ABSENCE -> ABSENCEELEVE, SMS -> SMSENVOYE, PERIODE ->
//     PERIODENOTATION, ... (the first list in the source);
//   below 20 (so also below 12): LIEU -> LIEUVLTAVANTDORVAN, RELATIONCLASSEELEVE ->
//     RELATIONCLASSEELEVEVLTAVANTDORVAN, ... (the second list);
//   any other name, and every name from 20 on, stays. Names compare exactly (case included);
//   12 and 20 are one-number versions: 11.9.9 is below 12, 12.0 is not.
//
// No current name is an older one: translating a name twice gives the same name.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Version.h"

namespace qv {

// The current name of a datum that a file of this product of origin version AVersion names
// ANom.
String TraduireNomNetDonneeVlt(const String& ANom, const TypeVersion& AVersion);
// The same where the name changes; nil where it stays (nothing copied).
const char16_t* NomCourantNetDonneeVlt(StringView ANom, const TypeVersion& AVersion);

}  // namespace qv
