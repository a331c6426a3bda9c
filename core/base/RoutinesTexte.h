// Text routines over entity tables and line breaks: decoding of entities, XML escaping,
// replacement of the characters an encoding cannot hold, line breaks and line wrapping.
#pragma once

#include "core/base/EntiteSgml.h"
#include "core/base/PagesDeCode.h"
#include "core/base/Types.h"

namespace qv {

enum TypeSautDeLigne : Byte { SL_CRLF = 0, SL_LF = 1, SL_CR = 2 };
// CR LF, LF or CR.
String SautDeLigne(TypeSautDeLigne AType);

// Every entity becomes its character, except, with AGarderAscii, the entities of codes below
// 128, which stay (under their name when the table has one: "&amp;", "&lt;"...). Raises
// EConvertError as the table's conversions do.
String DecoderEntites(StringView AChaine, const TEntitesSgml& AEntites, bool AGarderAscii);

// "&" first, then "<" and ">", and the double quote when asked; the apostrophe stays.
String EchapperXML(StringView AChaine, bool AAvecGuillemets);

// Every character that does not come back unchanged from the encoding becomes its entity in
// the table (or its numeric entity), one UTF-16 unit at a time: a character outside the 16-bit
// plane gives the two numeric entities of its surrogates, which DecoderEntites reads back.
String RemplacerCaracteresNonEncodables(StringView AChaine, const TEncoding& AEncodage,
                                        const TEntitesSgml& AEntites);

// "<br>" before every CR LF.
String SautsDeLigneEnBR(StringView AChaine);
// Every CR LF, lone CR and lone LF becomes the line break of the kind.
String NormaliserFinsDeLigne(StringView AChaine, TypeSautDeLigne AType);

// Lines no wider than ALargeur (at least 1): a line is cut after its last blank within the
// width, or at the width when it has none; the existing line breaks are kept.
String CouperLignes(StringView AChaine, StringView ASautDeLigne, Integer ALargeur);
String CouperLignesSelonSautDeLigne(StringView AChaine, Integer ALargeur, TypeSautDeLigne AType);

}  // namespace qv
