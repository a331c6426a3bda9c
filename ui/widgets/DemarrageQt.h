// The display's start in a program that shows windows, once its QApplication exists: the text
// measuring function of the display helpers becomes Qt's font metrics, the skin manager's
// pictures come from the program's resources, and the application takes the skin's style
// (Fusion under the program's proxy) and the palette of "Souris", and the program's cursors
// are drawn. ArreterAffichageQt puts back what was there before.
#pragma once

namespace qv {

void DemarrerAffichageQt();
void ArreterAffichageQt();

}  // namespace qv
