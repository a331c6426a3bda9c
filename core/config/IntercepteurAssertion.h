// Assertions of the program and the interceptor that the library option asm_int_3 of the group
// "assertions" drives.
//
// QV_ASSERT(condition, message) calls the process-wide assertion handler when the condition is
// false, with the message, the source file, the line and the address of the assertion's call
// site (which identifies that assertion for the rest of the run). The standard handler raises
// EAssertionFailed "message (file, ligne n)".
//
// While installed (by the application's initialisation), the interceptor handles failures by
// the option's value:
//   cAssertStd       hands the failure to the handler installed before it (the standard one);
//   cAssertAsmInt3   breaks into the debugger when one is attached, else goes on;
//   cAssertDialogue  shows the assertion dialog (title, text: the message then the place, and
//                    question), unless the user chose
//                    before to ignore that assertion for good; its answer 2 ("Tjs ignorer",
//                    confirmed) ignores it for the rest of the run, 1 breaks into an attached
//                    debugger, anything else goes on.
#pragma once

#include <functional>
#include <set>

#include "core/base/Exception.h"
#include "core/base/Types.h"

namespace qv {

QV_EXCEPTION(EAssertionFailed, Exception)

using TGestionnaireAssertion = void (*)(const String& AMessage, const String& AFichier, Integer ALigne,
                                        const void* AAdresse);
// Installs a handler (nullptr: the standard one) and answers the one it replaces.
TGestionnaireAssertion DefinirGestionnaireAssertion(TGestionnaireAssertion AGestionnaire);
TGestionnaireAssertion GestionnaireAssertion();
// The standard handler: raises EAssertionFailed.
[[noreturn]] void GestionnaireAssertionStandard(const String& AMessage, const String& AFichier, Integer ALigne,
                                                const void* AAdresse);

// Calls the handler for a failed assertion. AAdresse identifies the assertion: the address of a
// static object of its own, one per QV_ASSERT written in the source, so that an assertion keeps
// one identity wherever the compiler inlines the code that holds it (a return address would not).
void EchecAssertion(const char16_t* AMessage, const char* AFichier, int ALigne, const void* AAdresse);
#define QV_ASSERT(CONDITION, MESSAGE)                                             \
  do {                                                                            \
    if (!(CONDITION)) {                                                           \
      static const char LAssertion = 0;                                           \
      ::qv::EchecAssertion(MESSAGE, __FILE__, __LINE__, &LAssertion);             \
    }                                                                             \
  } while (false)

// The assertion dialog: (title, text, question) answers 0 to go on, 1 to break, 2 to ignore the
// assertion for good, and a negative answer when it cannot be shown (off the thread that runs
// the windows). The server has no dialog of its own: the windowed program installs one; without
// it, or with a negative answer, the failure takes the path of cAssertAsmInt3.
using TDialogueAssertion = std::function<Integer(const String& ATitre, const String& ATexte, const String& AQuestion)>;
TDialogueAssertion DefinirDialogueAssertion(TDialogueAssertion ADialogue);

// A debugger is tracing the process, and the break into it (SIGTRAP) when one is.
bool DebogueurPresent();
void ArretDebogueur();

// The interceptor and its set of ignored assertions (the code addresses of their call sites; a
// set of pointers, as addresses do not fit in 32 bits here).
void IntercepteurAssertion(const String& AMessage, const String& AFichier, Integer ALigne, const void* AAdresse);
void InstallerIntercepteurAssertion();
void RetirerIntercepteurAssertion();
std::set<const void*>& AssertionsIgnorees();

}  // namespace qv
