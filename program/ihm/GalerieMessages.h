// The gallery's pages of the message boxes, the wait windows, the wait screen and the memos
// (written through the gallery's writer: a name and a picture).
#pragma once

#include "program/ihm/GalerieControles.h"

namespace qv {

// Each kind of box, one with entries, one whose text needs the scroll bar.
void PageBoites(const TEcrireImage& AEcrire);
// The wait windows of the options callers use (2, 1, 10, 32) and the wait screen with a trace.
void PagePatience(const TEcrireImage& AEcrire);
// The skinned memo with its bar, and the memo with skinned scroll bars.
void PageMemos(const TEcrireImage& AEcrire, TQVbsSkinData* ASkin);

}  // namespace qv
