// The debug logger: a logger that keeps a copy of everything in memory (for a dump to a
// file), sends it to an exchangeable output, opens named nested blocks rendered in one of
// three styles, and can restrict logging to tagged objects.
//
//   auto Bloc = DbgLog().push(u"Calcul");        // the block closes when Bloc is released
//   DbgLog().logln(u"début");
//   DbgLog().log(this, u"détail").adln();        // written only while this is tagged
//
// Styles of a block "f" holding the line "v":
//   arrow:  --> f            XML:  <node name="f">                YAML:  f
//             *** v                  <log val="v"/>                        log : v
//           <-- f                  </node> <!-- f -->
//
// Nothing is locked: a logger is used by one thread at a time.
#pragma once

#include <unordered_set>
#include <vector>

#include "core/systeme/Logger.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

class TMemoCible;

class TBaseDbgLogger : public TLogger {
 public:
  TBaseDbgLogger();

  // Saves everything logged since creation or the last Clear to the file, in UTF-8 without
  // byte-order mark; a failure is reported on the debugger output instead.
  void Dump(const String& aFileName);

  // The output besides the memory copy: nothing, the debugger output, a message box per line,
  // or a memo control (not owned). The memory copy goes on in every case.
  void Silent();
  void ToDebugString();
  void ToDialog();
  void ToMemo(TMemoCible& aMemo);

 protected:
  TDbgStorage* FDbgStorage;  // owned as the logger's storage
};

// The object that a block opening gives; its last release closes the innermost block.
struct IIndentInterface : virtual IInterface {
  static constexpr TGUID IID = GUID("{4B5C075F-D838-48D4-8B9C-9618D7232FD4}");
};

enum TIndentStyle { indArrow, indXML, indYAML };

class TDbgIndenter : public TBaseDbgLogger {
 public:
  void IndentArrow() { FIndentStyle = indArrow; }
  void IndentXML() { FIndentStyle = indXML; }
  void IndentYAML() { FIndentStyle = indYAML; }
  TIndentStyle IndentStyle() const { return FIndentStyle; }

  // Writes the block's opening line and indents what follows by two blanks.
  TRef<IIndentInterface> push(StringView aStr);
  // Closes the innermost block, if any (what the block object does on its last release).
  void FermerBloc();

  TLogger& log(StringView aStr);
  TLogger& logln(StringView aStr);
  TLogger& log_(StringView aStr);

 private:
  std::vector<String> FBlockNames;
  TIndentStyle FIndentStyle = indArrow;
  String FIndentStr;
};

class TDbgTagLogger : public TDbgIndenter {
 public:
  TDbgTagLogger();

  void Tag(const void* AKey) { FTaggedObjects.insert(AKey); }
  void Untag(const void* AKey) { FTaggedObjects.erase(AKey); }
  void ClearTags() { FTaggedObjects.clear(); }
  bool isTagged(const void* AKey) const { return FTaggedObjects.contains(AKey); }
  bool isNotTagged(const void* AKey) const { return !isTagged(AKey); }

  using TDbgIndenter::log;
  using TDbgIndenter::log_;
  using TDbgIndenter::logln;
  using TDbgIndenter::push;

  // Only for a tagged object: otherwise no block is opened (an empty reference), and nothing
  // is written (the nil logger, on which chained calls write nothing either).
  TRef<IIndentInterface> push(const void* AKey, StringView aStr);
  TLogger& log(const void* AKey, StringView aStr);
  TLogger& log_(const void* AKey, StringView aStr);
  TLogger& logln(const void* AKey, StringView aStr);

 private:
  std::unordered_set<const void*> FTaggedObjects;
};

// The class of the process-wide debug logger: YAML-like style, memory only until switched to
// another output.
class TDebugLogger : public TDbgTagLogger {
 public:
  TDebugLogger() { IndentYAML(); }
};

// The process-wide debug logger, from its first use to the end of the program.
TDebugLogger& DbgLog();

}  // namespace qv
