/*
 * Sends each failed QV_ASSERT to the current handler, which throws EAssertionFailed by default,
 * and supplies an interceptor that picks its reaction from the library options at each failure.
 * EchecAssertion turns the macro's raw strings into program strings and calls the handler in
 * place. Installing the interceptor keeps the handler it replaces, so that failures can be passed
 * on to it and it can be put back later. A process-wide dialog callback and set of ignored
 * assertion addresses serve the dialog mode.
 */
#include "core/config/IntercepteurAssertion.h"

#include <csignal>
#include <fstream>
#include <string>

#include "core/base/Chaines.h"
#include "core/config/OptionsLibrairies.h"
#include "core/systeme/QVPath.h"
#include "core/base/ResourceString.h"
#include "core/systeme/Storage.h"
#include "core/base/Unicode.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EAssertionFailed)

QV_RESOURCESTRING(SAssertionEchec, u"%s (%s, ligne %d)")
QV_RESOURCESTRING(SAssertionNonValideDebogueur, u"Assertion non valide ")
QV_RESOURCESTRING(SAssertionLigne, u" (ligne ")
QV_RESOURCESTRING(SAssertionAucunMessage, u"(Aucun message)")
QV_RESOURCESTRING(SAssertionTitre, u"Assertion non valide : ")
QV_RESOURCESTRING(SAssertionMessageStandard, u"Echec de l'assertion")
QV_RESOURCESTRING(SAssertionQuestion, u"Etes vous certains de vouloir désactiver cette assertion ?")
QV_RESOURCESTRING(SAssertionQuestionLigne, u"Ligne : ")

namespace {
TGestionnaireAssertion GGestionnaire = nullptr;  // nullptr: the standard handler
TGestionnaireAssertion GGestionnairePrecedent = nullptr;
// Tells "a handler was kept" from "none was kept", since the kept value is itself null when the
// standard handler was in place.
bool GPrecedentGarde = false;
TDialogueAssertion GDialogue;

// Allocated once and not freed, so the set still exists if an assertion fails during static
// destruction.
std::set<const void*>*& IgnoreesPtr() {
  static std::set<const void*>* L = new std::set<const void*>();
  return L;
}
}  // namespace

TGestionnaireAssertion DefinirGestionnaireAssertion(TGestionnaireAssertion AGestionnaire) {
  TGestionnaireAssertion Ancien = GestionnaireAssertion();
  // The standard handler is stored as null, so it has a single representation; the answer is a
  // real function that can be passed back here to restore it.
  GGestionnaire = AGestionnaire == &GestionnaireAssertionStandard ? nullptr : AGestionnaire;
  return Ancien;
}

TGestionnaireAssertion GestionnaireAssertion() {
  return GGestionnaire ? GGestionnaire : &GestionnaireAssertionStandard;
}

void GestionnaireAssertionStandard(const String& AMessage, const String& AFichier, Integer ALigne, const void*) {
  const String Message = Trim(AMessage).empty() ? Texte(SAssertionMessageStandard) : AMessage;
  throw EAssertionFailed(Texte(SAssertionEchec, {Message, AFichier, ALigne}));
}

void EchecAssertion(const char16_t* AMessage, const char* AFichier, int ALigne, const void* AAdresse) {
  GestionnaireAssertion()(AMessage ? String(AMessage) : String(), Utf8VersString(AFichier ? AFichier : ""), ALigne,
                          AAdresse);
}

TDialogueAssertion DefinirDialogueAssertion(TDialogueAssertion ADialogue) {
  TDialogueAssertion Ancien = std::move(GDialogue);
  GDialogue = std::move(ADialogue);
  return Ancien;
}

// The kernel reports the tracing process in this file: "TracerPid:\t0" gives false,
// "TracerPid:\t1234" gives true. The search starts at 10, the length of the label.
bool DebogueurPresent() {
  std::ifstream Etat("/proc/self/status");
  std::string Ligne;
  while (std::getline(Etat, Ligne)) {
    if (Ligne.rfind("TracerPid:", 0) == 0) {
      const auto Pos = Ligne.find_first_not_of(" \t", 10);
      return Pos != std::string::npos && Ligne[Pos] != '0';
    }
  }
  return false;
}

void ArretDebogueur() {
  // The test comes first because an unhandled SIGTRAP ends a process that nobody traces.
  if (DebogueurPresent()) std::raise(SIGTRAP);
}

std::set<const void*>& AssertionsIgnorees() { return *IgnoreesPtr(); }

void IntercepteurAssertion(const String& AMessage, const String& AFichier, Integer ALigne, const void* AAdresse) {
  switch (OptionsLibrairiesCourantes.assertions.asm_int_3) {
    case cAssertStd: {
      TGestionnaireAssertion Precedent = GGestionnairePrecedent ? GGestionnairePrecedent : &GestionnaireAssertionStandard;
      Precedent(AMessage, AFichier, ALigne, AAdresse);
      return;
    }
    case cAssertAsmInt3:
      ArretDebogueur();
      return;
    case cAssertDialogue: {
      if (AssertionsIgnorees().contains(AAdresse)) return;
      const String NumeroLigne = IntToStr(ALigne);
      if (DebogueurPresent())
        EnvoyerSortieDebogage(Texte(SAssertionNonValideDebogueur) + AFichier + u"(" + NumeroLigne + u") :" + AMessage);
      const String L = ExtractFileName(AFichier) + Texte(SAssertionLigne) + NumeroLigne + u")";
      String M, Titre;
      if (Trim(AMessage).empty()) {
        M = Texte(SAssertionAucunMessage);
        Titre = Texte(SAssertionTitre) + L;
      } else {
        M = AMessage;
        Titre = AMessage == Texte(SAssertionMessageStandard) ? AMessage : Texte(SAssertionTitre) + AMessage;
      }
      const String TexteDialogue = M + u"\r\n\r\n" + L;
      const String Question = Texte(SAssertionQuestion) + u"\r\n\r\n" + AFichier + u"\r\n" +
                              Texte(SAssertionQuestionLigne) + NumeroLigne;
      // Without a dialog, or when it cannot be shown here, the break into an attached debugger.
      const Integer Reponse = GDialogue ? GDialogue(Titre, TexteDialogue, Question) : -1;
      if (Reponse == 2)
        AssertionsIgnorees().insert(AAdresse);
      else if (Reponse == 1 || Reponse < 0)
        ArretDebogueur();
      return;
    }
  }
  // Reached for an option value that none of the cases handles.
  ArretDebogueur();
}

void InstallerIntercepteurAssertion() {
  AssertionsIgnorees().clear();
  // A second installation just empties the ignored set. Keeping the handler again would record the
  // interceptor as its own predecessor, and cAssertStd would then call itself without end.
  if (!GPrecedentGarde) {
    GGestionnairePrecedent = GGestionnaire;
    GPrecedentGarde = true;
    GGestionnaire = &IntercepteurAssertion;
  }
}

void RetirerIntercepteurAssertion() {
  AssertionsIgnorees().clear();
  // A handler set over the interceptor since then is left in place.
  if (GGestionnaire == &IntercepteurAssertion) {
    GGestionnaire = GGestionnairePrecedent;
    GGestionnairePrecedent = nullptr;
    GPrecedentGarde = false;
  }
}

}  // namespace qv
