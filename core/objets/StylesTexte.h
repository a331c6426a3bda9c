// Text alignment and font styles of the printed and published pages.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TAlignment, taLeftJustify, taRightJustify, taCenter)
QV_ENUMERATION(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = TEnsemble<TFontStyle>;

}  // namespace qv
