/*
 * Carries logger text to its destinations: line buffers, streams, or two storages at once.
 * Complete lines from a debug storage go to a replaceable callback, or to standard error when
 * there is none. Write errors normally reach the caller, but text flushed from a destructor cannot
 * raise, so its loss is reported on standard error. TDbgStorage also relies on destruction order,
 * as its first storage writes to a stream it owns.
 */
#include "core/systeme/Storage.h"

#include <cstdio>
#include <utility>

#include "core/base/Flux.h"
#include "core/base/Unicode.h"

namespace qv {

namespace {

TSortieDebogage& SortieDebogage() {
  // Built at first use, so output sent during the initialisation of other static objects finds it
  // ready.
  static TSortieDebogage LSortie;
  return LSortie;
}

void EcrireErreurStandard(StringView ATexte) noexcept {
  try {
    std::string Ligne = StringVersUtf8(ATexte);
    Ligne += '\n';
    std::fwrite(Ligne.data(), 1, Ligne.size(), stderr);
    std::fflush(stderr);
  } catch (...) {
    // Out of memory while converting: nothing more can be said about it.
  }
}

}  // namespace

void EnvoyerSortieDebogage(StringView ATexte) {
  if (const auto& Sortie = SortieDebogage())
    Sortie(ATexte);
  else
    EcrireErreurStandard(ATexte);
}

TSortieDebogage DefinirSortieDebogage(TSortieDebogage ASortie) {
  return std::exchange(SortieDebogage(), std::move(ASortie));
}

void SignalerTexteJournalPerdu(std::exception_ptr ACause) noexcept {
  String Texte = u"Texte de journal perdu";
  try {
    // Rethrowing is how the type and message of a stored exception are read; a null cause leaves
    // the bare message.
    if (ACause) std::rethrow_exception(ACause);
  } catch (const std::exception& E) {
    try {
      Texte += u" : " + Utf8VersString(E.what());
    } catch (...) {
    }
  } catch (...) {
  }
  EcrireErreurStandard(Texte);
}

// ---------------------------------------------------------------------------------------------

void TStringBuffer::adln() {
  // Cleared after flush: if flush raises, the line is kept, and FlushReste can try it again.
  flush(fBuffer);
  fBuffer.clear();
}

void TStringBuffer::FlushReste() noexcept {
  if (fBuffer.empty()) return;
  try {
    flush(fBuffer);
  } catch (...) {
    SignalerTexteJournalPerdu(std::current_exception());
  }
  // Emptied even after a failure, so the same text is not reported twice.
  fBuffer.clear();
}

// ---------------------------------------------------------------------------------------------

void TUTF8StreamStorage::clear() { FStream.SetSize(0); }

void TUTF8StreamStorage::ad(StringView aStr) {
  if (aStr.empty()) return;
  const std::string Octets = StringVersUtf8(aStr);
  FStream.WriteBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
}

TMemStreamStorage::TMemStreamStorage(TMemoryStream& AStream) : TUTF8StreamStorage(AStream) {}

// ---------------------------------------------------------------------------------------------

TDualStorage::TDualStorage(std::unique_ptr<TTextStorage> AStorage1, std::unique_ptr<TTextStorage> AStorage2)
    : FStorage1(std::move(AStorage1)), FStorage2(std::move(AStorage2)) {}

void TDualStorage::clear() {
  FStorage1->clear();
  FStorage2->clear();
}

void TDualStorage::ad(StringView aStr) {
  // If the first storage raises, the second does not receive the text.
  FStorage1->ad(aStr);
  FStorage2->ad(aStr);
}

void TDualStorage::ad_() {
  FStorage1->ad_();
  FStorage2->ad_();
}

void TDualStorage::adln() {
  FStorage1->adln();
  FStorage2->adln();
}

void TDualStorage::RemplacerStorage2(std::unique_ptr<TTextStorage> AStorage2) {
  // Destroying the old storage may write its unfinished line, so this happens before the new one
  // takes over.
  FStorage2.reset();
  FStorage2 = std::move(AStorage2);
}

void TDualStorage::LibererStorages() noexcept {
  FStorage2.reset();
  FStorage1.reset();
}

// ---------------------------------------------------------------------------------------------

TDbgStorage::TDbgStorage() : TDbgStorage(std::make_unique<TMemoryStream>()) {}

// The first storage is built over the stream before the stream moves into its member: the
// stream itself stays where it is.
TDbgStorage::TDbgStorage(std::unique_ptr<TMemoryStream> AMemStream)
    : TDualStorage(std::make_unique<TMemStreamStorage>(*AMemStream), std::make_unique<TNilStorage>()),
      FMemStream(std::move(AMemStream)) {}

// Both storages go before the memory stream that the first one writes to.
TDbgStorage::~TDbgStorage() { LibererStorages(); }

void TDbgStorage::adln() {
  FStorage1->ad(FLineEnd);
  FStorage2->ad(FLineEnd);
  // The pending text serves once; it must be set again for another line.
  FLineEnd.clear();
  // The qualified call writes the actual line ends; a plain adln() would call this method again
  // without end.
  TDualStorage::adln();
}

}  // namespace qv
