// The program's own word stream cipher of short secrets (logins, passwords) kept in fixed-size
// buffers, and the hexadecimal conversions used to store such buffers and digests as text.
#pragma once

#include "core/ResourceString.h"
#include "core/Types.h"

namespace qv {

QV_RESOURCESTRING(SValeurHexadecimaleIncorrecte, u"Valeur héxadécimale incorrecte")

// Two upper-case hexadecimal digits per byte, high digit first.
String BinVersHexa(const void* AOctets, Integer ANombre);

// Converts 2 x ANombre digits of "0123456789ABCDEF" into ANombre bytes. False when the length
// is not 2 x ANombre or at the first character that is not one of those digits (lower-case
// letters are refused); the bytes before that one are already written.
Boolean HexaVersBin(StringView ATexte, void* AOctets, Integer ANombre);

// HexaVersBin, raising EConvertError "Valeur héxadécimale incorrecte" when it fails.
void HexaVersBinVerifie(StringView ATexte, void* AOctets, Integer ANombre);

}  // namespace qv
