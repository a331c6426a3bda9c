// Text storages of the loggers: where a logger's words and lines end up (memory, a stream,
// the debugger output, or two storages at once). Each operation writes at the end of what the
// storage holds: `ad` a text, `ad_` a blank, `adln` a line end.
#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "core/base/Types.h"

namespace qv {

class TStream;
class TMemoryStream;

// The debugger output. A Linux server has no debugger channel, so these texts go to the
// standard error stream, one text a line: that is where a developer running the server sees
// them at once, and it keeps developers' traces out of syslog, which holds the event journal.
// Tests and tools may redirect them; an empty redirection restores standard error.
using TSortieDebogage = std::function<void(StringView ATexte)>;
void EnvoyerSortieDebogage(StringView ATexte);
TSortieDebogage DefinirSortieDebogage(TSortieDebogage ASortie);  // gives back the previous one

// For destructors, which must not raise: says on the standard error stream that a text of a
// journal was lost, and why.
void SignalerTexteJournalPerdu(std::exception_ptr ACause) noexcept;

class TTextStorage {
 public:
  TTextStorage() = default;
  TTextStorage(const TTextStorage&) = delete;
  TTextStorage& operator=(const TTextStorage&) = delete;
  virtual ~TTextStorage() = default;

  virtual void clear() = 0;
  virtual void ad(StringView aStr) = 0;
  virtual void ad_() = 0;
  virtual void adln() = 0;
};

// Writes nothing.
class TNilStorage : public TTextStorage {
 public:
  void clear() override {}
  void ad(StringView) override {}
  void ad_() override {}
  void adln() override {}
};

// Keeps everything in memory; a line end is CR LF.
class TStringStorage : public TTextStorage {
 public:
  void clear() override { fBuffer.clear(); }
  void ad(StringView aStr) override { fBuffer += aStr; }
  void ad_() override { fBuffer += u' '; }
  void adln() override { fBuffer += u"\r\n"; }
  const String& GetAsString() const { return fBuffer; }

 protected:
  String fBuffer;
};

// Holds the current line only: a line end hands the text held to `flush`, then empties it.
// A leaf class flushes what is left of an unfinished line in its destructor (FlushReste),
// since a base destructor can no longer reach the leaf's `flush`.
class TStringBuffer : public TStringStorage {
 public:
  void adln() override;
  virtual void flush(StringView aStr) = 0;

 protected:
  void FlushReste() noexcept;
};

// Sends each line to the debugger output.
class TDebugStorage final : public TStringBuffer {
 public:
  ~TDebugStorage() override { FlushReste(); }
  void flush(StringView aStr) override { EnvoyerSortieDebogage(aStr); }
};

// Writes the UTF-8 bytes of the texts at the stream's position; the stream is not owned and
// its errors go through.
class TUTF8StreamStorage : public TTextStorage {
 public:
  explicit TUTF8StreamStorage(TStream& AStream) : FStream(AStream) {}
  void clear() override;  // the stream's size becomes 0
  void ad(StringView aStr) override;
  void ad_() override { ad(u" "); }
  void adln() override { ad(u"\r\n"); }

 protected:
  TStream& FStream;
};

class TMemStreamStorage : public TUTF8StreamStorage {
 public:
  explicit TMemStreamStorage(TMemoryStream& AStream);
};

// Forwards every operation to its first storage, then its second; owns both and frees the
// second first.
class TDualStorage : public TTextStorage {
 public:
  TDualStorage(std::unique_ptr<TTextStorage> AStorage1, std::unique_ptr<TTextStorage> AStorage2);
  ~TDualStorage() override { LibererStorages(); }

  void clear() override;
  void ad(StringView aStr) override;
  void ad_() override;
  void adln() override;

 protected:
  // Frees the second storage, then puts AStorage2 in its place.
  void RemplacerStorage2(std::unique_ptr<TTextStorage> AStorage2);
  void LibererStorages() noexcept;

  std::unique_ptr<TTextStorage> FStorage1;
  std::unique_ptr<TTextStorage> FStorage2;
};

// The debug logger's storage: a copy of everything in its own memory stream (first storage)
// and an exchangeable output (second storage, writing nothing at first). A pending line end
// (FLineEnd) is written to both just before the next line end.
class TDbgStorage final : public TDualStorage {
 public:
  TDbgStorage();
  ~TDbgStorage() override;

  void adln() override;

  void SetLineEnd(String ALineEnd) { FLineEnd = std::move(ALineEnd); }
  TMemoryStream& MemStream() { return *FMemStream; }
  void SetStorage2(std::unique_ptr<TTextStorage> AStorage2) { RemplacerStorage2(std::move(AStorage2)); }

 private:
  explicit TDbgStorage(std::unique_ptr<TMemoryStream> AMemStream);

  std::unique_ptr<TMemoryStream> FMemStream;
  String FLineEnd;
};

}  // namespace qv
