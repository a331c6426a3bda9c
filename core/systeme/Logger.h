// Chained loggers: every writing operation returns the logger, so that calls chain:
//
//   Logger.ad(u"total").ad_().ad(Nombre).adln();
//
// A logger writes through its text storage (owned) and starts each line with its prefixes,
// in the order they were pushed.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/base/Format.h"
#include "core/systeme/Storage.h"
#include "core/base/Types.h"

namespace qv {

class TLogger {
 public:
  explicit TLogger(std::unique_ptr<TTextStorage> AStorage);
  TLogger(const TLogger&) = delete;
  TLogger& operator=(const TLogger&) = delete;
  virtual ~TLogger();

  // Empties the storage; the current line counts as not started (the prefixes are kept).
  virtual void Clear();

  TLogger& ad(StringView AStr);
  TLogger& ad(const char16_t* AStr) { return ad(StringView(AStr)); }
  TLogger& ad(Double AValeur);
  TLogger& ad(Word AValeur);
  TLogger& ad(Integer AValeur);
  TLogger& ad(Cardinal AValeur);
  TLogger& ad(Boolean AValeur);  // "true" or "false"
  TLogger& ad_();
  TLogger& adln();

  // The value, then a blank or a line end.
  template <class V>
  TLogger& ad_(V AValeur) {
    return ad(AValeur).ad_();
  }
  template <class V>
  TLogger& adln(V AValeur) {
    return ad(AValeur).adln();
  }

  // The arguments formatted by the pattern, then a line end.
  TLogger& adfln(StringView APattern, std::initializer_list<TVarRec> AArguments);

  // A prefix pushed or popped before anything is written on the current line already applies
  // to it; otherwise it applies from the next line.
  TLogger& PushPrefixe(StringView APrefixe);
  TLogger& PopPrefixe();

 protected:
  void EcrirePrefixes();

  std::unique_ptr<TTextStorage> FStorage;
  std::vector<String> FPrefixes;
  bool FPrefixWritten = false;
};

// The process-wide logger that writes nothing: what a filtered logging call returns, so that
// the calls chained on it write nothing either.
class TNilLogger final : public TLogger {
 public:
  static TNilLogger& Instance();

 private:
  TNilLogger();
};

}  // namespace qv
