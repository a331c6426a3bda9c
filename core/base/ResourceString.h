// User-visible French texts. Each is declared once, with its key and its French text:
//
//   QV_RESOURCESTRING(SErreurLectureFlux, u"Erreur de lecture du flux")
//   throw EReadError(Texte(SErreurLectureFlux));
//
// Texte() asks the translation dictionary for the text of the current language, and falls back
// to the French text when no dictionary is installed or it does not know the key.
#pragma once

#include <initializer_list>

#include "core/base/Format.h"
#include "core/base/Types.h"

namespace qv {

struct TResourceString {
  const char* FCle;
  const char16_t* FTexte;
};

#define QV_RESOURCESTRING(Nom, TexteFrancais) \
  inline constexpr ::qv::TResourceString Nom{#Nom, TexteFrancais};

// The translation dictionary installs itself here; nullptr keeps the French texts.
using TTraducteurRessources = bool (*)(const TResourceString& ARessource, String& ATraduction);
void DefinirTraducteurRessources(TTraducteurRessources ATraducteur);

String Texte(const TResourceString& ARessource);
String Texte(const TResourceString& ARessource, std::initializer_list<TVarRec> AArguments);

}  // namespace qv
