// The program's own mouse cursors, by number (1 to 35), drawn by the program itself: an arrow
// with a mark of its family (a coloured brush, a handle with its direction, a file, a sign).
// They are made once, when the display starts (DemarrerAffichageQt); a number outside the table
// gives the platform's arrow.
#pragma once

#include <QCursor>
#include <QString>

namespace qv {

inline constexpr int cNombreCurseursProgramme = 35;
// The cursor's resource name ("CurseurClicDroit" for 2); empty outside 1 to 35.
QString NomCurseurProgramme(int ANumero);
QCursor CurseurProgramme(int ANumero);
// Draws the table (once; the next calls do nothing).
void ChargerCurseursProgramme();

}  // namespace qv
