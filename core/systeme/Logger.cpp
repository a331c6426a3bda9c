/*
 * Builds log lines in an owned text storage. The number and boolean overloads turn their value
 * into text and end in the string overload, which writes the pending prefixes before the text. One
 * flag, shared by the writing methods, records whether the current line already has its prefixes.
 */
#include "core/systeme/Logger.h"

namespace qv {

TLogger::TLogger(std::unique_ptr<TTextStorage> AStorage) : FStorage(std::move(AStorage)) {}

TLogger::~TLogger() = default;

void TLogger::Clear() {
  FStorage->clear();
  // Without this reset, the first line written after a clear in mid-line would lack its prefixes.
  FPrefixWritten = false;
}

// Prefixes are written just before the first text of a line, so that every prefix pushed
// before that text applies to the line.
void TLogger::EcrirePrefixes() {
  if (FPrefixWritten) return;
  // Goes straight to the storage: the flag is still false here, so calling ad would come back into
  // this method without end.
  for (const String& Prefixe : FPrefixes) FStorage->ad(Prefixe);
  FPrefixWritten = true;
}

TLogger& TLogger::ad(StringView AStr) {
  EcrirePrefixes();
  FStorage->ad(AStr);
  return *this;
}

TLogger& TLogger::ad(Double AValeur) { return ad(FormaterFlottantGeneral(AValeur, 15)); }

TLogger& TLogger::ad(Word AValeur) { return ad(Format(u"%u", {static_cast<unsigned>(AValeur)})); }

TLogger& TLogger::ad(Integer AValeur) { return ad(Format(u"%d", {AValeur})); }

TLogger& TLogger::ad(Cardinal AValeur) { return ad(Format(u"%u", {AValeur})); }

TLogger& TLogger::ad(Boolean AValeur) { return ad(AValeur ? StringView(u"true") : StringView(u"false")); }

TLogger& TLogger::ad_() {
  EcrirePrefixes();
  FStorage->ad_();
  return *this;
}

TLogger& TLogger::adln() {
  // A line end with no text before it still gets the prefixes, so an empty line shows them too.
  EcrirePrefixes();
  FStorage->adln();
  FPrefixWritten = false;
  return *this;
}

TLogger& TLogger::adfln(StringView APattern, std::initializer_list<TVarRec> AArguments) {
  return ad(Format(APattern, AArguments)).adln();
}

TLogger& TLogger::PushPrefixe(StringView APrefixe) {
  FPrefixes.emplace_back(APrefixe);
  return *this;
}

TLogger& TLogger::PopPrefixe() {
  // A pop with no matching push is ignored.
  if (!FPrefixes.empty()) FPrefixes.pop_back();
  return *this;
}

// ---------------------------------------------------------------------------------------------

TNilLogger::TNilLogger() : TLogger(std::make_unique<TNilStorage>()) {}

TNilLogger& TNilLogger::Instance() {
  static TNilLogger LInstance;
  return LInstance;
}

}  // namespace qv
