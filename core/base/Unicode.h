// The one place where texts change encoding: UTF-16 inside, UTF-8 on the network, in XML and
// in the files that say so.
#pragma once

#include "core/base/Types.h"

namespace qv {

// Invalid sequences become U+FFFD; nothing is dropped silently.
String Utf8VersString(std::string_view AUtf8);
// The same into ATexte, whose buffer serves again when it is large enough.
void Utf8VersString(std::string_view AUtf8, String& ATexte);
std::string StringVersUtf8(StringView ATexte);
// The same into AOctets, whose buffer serves again when it is large enough.
void StringVersUtf8(StringView ATexte, std::string& AOctets);

// Convenience for ASCII literals and messages of the C++ library.
inline String S(std::string_view AUtf8) { return Utf8VersString(AUtf8); }

// ASCII-only case changes (names of classes and registries); French case folding lives in the
// collation helper.
String MajusculesAscii(StringView ATexte);
String MinusculesAscii(StringView ATexte);

}  // namespace qv
