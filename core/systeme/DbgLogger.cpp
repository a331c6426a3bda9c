/*
 * Renders nested blocks and log lines as text for a logger whose storage keeps a memory copy
 * beside a replaceable second output. push writes the opening line, lengthens the shared indent
 * and stacks the block's name; the object it returns calls FermerBloc when destroyed, which undoes
 * both. The methods that take a key test the tag first, then go through the same unkeyed ones.
 * FermerBloc takes the last name stacked, whichever object calls it, so block objects must be
 * released in the reverse order of their opening.
 */
#include "core/systeme/DbgLogger.h"

#include "core/base/Flux.h"
#include "core/systeme/LoggerComposant.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

QV_RESOURCESTRING(SDbgLoggerSauvegardeEchouee, u"Debug Logger : save to file failed")

namespace {

class TIndentObject final : public TObjetInterfacable, public IIndentInterface {
  QV_INTERFACES(TObjetInterfacable, IIndentInterface)
 public:
  explicit TIndentObject(TDbgIndenter& ALogger) : TObjetInterfacable(true), fLogger(ALogger) {}
  ~TIndentObject() override {
    try {
      fLogger.FermerBloc();
    } catch (...) {
      // A destructor must not raise: the closing line is lost, and said so.
      SignalerTexteJournalPerdu(std::current_exception());
    }
  }

 private:
  // Not owned: the logger must still exist when the block object is destroyed.
  TDbgIndenter& fLogger;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

TBaseDbgLogger::TBaseDbgLogger()
    : TLogger(std::make_unique<TDbgStorage>()), FDbgStorage(static_cast<TDbgStorage*>(FStorage.get())) {}

void TBaseDbgLogger::Dump(const String& aFileName) {
  try {
    TFileStream Fichier(aFileName, fmCreate);
    FDbgStorage->MemStream().SaveToStream(Fichier);
  } catch (...) {
    EnvoyerSortieDebogage(Texte(SDbgLoggerSauvegardeEchouee));
  }
}

void TBaseDbgLogger::Silent() { FDbgStorage->SetStorage2(std::make_unique<TNilStorage>()); }

void TBaseDbgLogger::ToDebugString() { FDbgStorage->SetStorage2(std::make_unique<TDebugStorage>()); }

void TBaseDbgLogger::ToDialog() { FDbgStorage->SetStorage2(std::make_unique<TDialogStorage>()); }

void TBaseDbgLogger::ToMemo(TMemoCible& aMemo) { FDbgStorage->SetStorage2(std::make_unique<TMemoStorage>(aMemo)); }

// ---------------------------------------------------------------------------------------------

TRef<IIndentInterface> TDbgIndenter::push(StringView aStr) {
  String Ligne = FIndentStr;
  switch (FIndentStyle) {
    case indArrow:
      Ligne += u"--> ";
      Ligne += aStr;
      break;
    case indXML:
      Ligne += u"<node name=\"";
      Ligne += aStr;
      Ligne += u"\">";
      break;
    case indYAML:
      Ligne += aStr;
      break;
  }
  // Written before the indent grows, so the opening line stands at the level of the enclosing
  // block: with two blocks already open it gets 4 blanks, and its content 6.
  ad(Ligne).adln();
  FIndentStr += u"  ";
  FBlockNames.emplace_back(aStr);
  return TRef<IIndentInterface>(Construire<TIndentObject>(*this));
}

void TDbgIndenter::FermerBloc() {
  if (FBlockNames.empty()) return;
  // Shortened before the closing line is written, which aligns that line with the opening one. 4
  // blanks become 2, and a length under 2 gives an empty indent instead of an unsigned underflow.
  FIndentStr.resize(FIndentStr.size() >= 2 ? FIndentStr.size() - 2 : 0);
  const String Nom = std::move(FBlockNames.back());
  FBlockNames.pop_back();
  switch (FIndentStyle) {
    case indArrow:
      ad(FIndentStr + u"<-- " + Nom).adln();
      break;
    case indXML:
      ad(FIndentStr + u"</node> <!-- " + Nom + u" -->").adln();
      break;
    // In this style the end of a block shows only by the smaller indent of the next line.
    case indYAML:
      break;
  }
}

TLogger& TDbgIndenter::log(StringView aStr) {
  String Texte = FIndentStr;
  switch (FIndentStyle) {
    case indArrow:
      Texte += u"*** ";
      Texte += aStr;
      break;
    case indXML:
      // The element is closed when the line ends.
      Texte += u"<log val=\"";
      Texte += aStr;
      // The line is still open at this point: with the end left to the storage, text chained after
      // log still falls inside the val attribute.
      FDbgStorage->SetLineEnd(u"\"/>");
      break;
    case indYAML:
      Texte += u"log : ";
      Texte += aStr;
      break;
  }
  return ad(Texte);
}

TLogger& TDbgIndenter::logln(StringView aStr) { return log(aStr).adln(); }

TLogger& TDbgIndenter::log_(StringView aStr) { return log(aStr).ad_(); }

// ---------------------------------------------------------------------------------------------

// The nil logger is built first so that it outlives every debug logger that can return it.
TDbgTagLogger::TDbgTagLogger() { TNilLogger::Instance(); }

TRef<IIndentInterface> TDbgTagLogger::push(const void* AKey, StringView aStr) {
  // The tag counts only at the opening: a block opened while the object was tagged still writes
  // its closing line if the object has been untagged since.
  if (!isTagged(AKey)) return {};
  return push(aStr);
}

TLogger& TDbgTagLogger::log(const void* AKey, StringView aStr) {
  if (!isTagged(AKey)) return TNilLogger::Instance();
  return log(aStr);
}

TLogger& TDbgTagLogger::log_(const void* AKey, StringView aStr) {
  if (!isTagged(AKey)) return TNilLogger::Instance();
  return log_(aStr);
}

TLogger& TDbgTagLogger::logln(const void* AKey, StringView aStr) {
  if (!isTagged(AKey)) return TNilLogger::Instance();
  return logln(aStr);
}

// ---------------------------------------------------------------------------------------------

TDebugLogger& DbgLog() {
  static TDebugLogger LInstance;
  return LInstance;
}

}  // namespace qv
