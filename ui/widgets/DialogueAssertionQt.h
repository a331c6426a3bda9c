// The assertion dialog of the windowed program: a standard message box whose buttons carry names
// of their own, "Arrêter (INT3)", "Continuer" and "Tjs ignorer", with the confirmation of the
// last and the box "Opération impossible" when no debugger is attached.
//
// No thread is suspended while it is shown: the other threads go on. It is shown only on the
// thread that runs the windows; an assertion failing on another thread is answered -1 (not
// shown), so that the interceptor breaks into an attached debugger instead.
#pragma once

#include <array>
#include <memory>

#include "core/base/Types.h"

class QMessageBox;

namespace qv {

// Box types and answers, as the platform's message box numbers them.
constexpr Integer MB_OK = 0x0, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4, MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20,
                  MB_TASKMODAL = 0x2000;
constexpr Integer IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

// Name n − 1 replaces the text of the button of identifier n (1 OK, 2 Cancel, 3 Abort, 4 Retry,
// 5 Ignore, 6 Yes, 7 No, 8 Close, 9 Help, 10 Try Again, 11 Continue); empty: the standard text.
struct TypeNomsBoutons {
  std::array<String, 11> Nom;
};

// The box, not shown: the buttons of the type, renamed.
std::unique_ptr<QMessageBox> CreerBoiteBoutonsNommes(const String& ACaption, const String& ATexte, Integer ATypeBoite,
                                                     const TypeNomsBoutons& ANoms);
// The assertion box's names: Yes "Arrêter (INT3)", No "Continuer", Cancel "Tjs ignorer".
TypeNomsBoutons NomsBoutonsAssertion();
// The box's answer (IDOK ...); the box is modal to the application.
Integer MessageBoxBoutonsNommes(const String& ACaption, const String& ATexte, Integer ATypeBoite,
                                const TypeNomsBoutons& ANoms);
Integer MessageBoxSuspendue(const String& ACaption, const String& ATexte, Integer ATypeBoite);
// 0 go on, 1 break into the debugger, 2 ignore the assertion for the rest of the run.
Integer DialogueAssertion(const String& ACaption, const String& ATexte, const String& ADetail);
// Gives the interceptor the dialog above, shown on the windows' thread only.
void InstallerDialogueAssertionQt();

}  // namespace qv
