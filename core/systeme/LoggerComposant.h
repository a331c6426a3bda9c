// Text storages bound to the user interface: a memo control, or an information message box
// per line. The server draws no window itself: the memo is whatever control the caller
// adapts to TMemoCible, and the message box goes through the displayer that the user
// interface installs.
#pragma once

#include <functional>

#include "core/systeme/Storage.h"

namespace qv {

// A multi-line text control, not owned by the storage that writes into it.
class TMemoCible {
 public:
  virtual ~TMemoCible() = default;
  virtual void AjouterLigne(StringView ALigne) = 0;
  virtual void DefilerEnBas() = 0;
};

// Shows an information message box without owner window. Until the user interface installs
// a displayer, the title and the text go to the debugger output (a service has no desktop to
// show a box on).
using TAfficheurInformation = std::function<void(StringView ATexte, StringView ATitre)>;
void AfficherInformation(StringView ATexte, StringView ATitre);
TAfficheurInformation DefinirAfficheurInformation(TAfficheurInformation AAfficheur);  // gives back the previous one

// Each line becomes a new line of the memo, which then scrolls to its bottom. Clearing empties
// the line being built, not the memo.
class TMemoStorage final : public TStringBuffer {
 public:
  explicit TMemoStorage(TMemoCible& aMemo) : FMemo(aMemo) {}
  ~TMemoStorage() override { FlushReste(); }
  void flush(StringView aStr) override;

 private:
  TMemoCible& FMemo;
};

// Each line is shown in an information message box titled "Debug log".
class TDialogStorage final : public TStringBuffer {
 public:
  ~TDialogStorage() override { FlushReste(); }
  void flush(StringView aStr) override;
};

}  // namespace qv
