// String values of the registry, with an error flag instead of exceptions: callers test
// WasError() after each operation and may show ErrorMessage(). The messages are plain English
// texts, as the Windows editions write them in their logs.
#pragma once

#include "core/base/Types.h"

namespace qv {

class TRegistre {
 public:
  // The registry kept in the server's configuration folder (RepertoireConfigurationServeur,
  // read once here).
  TRegistre();
  // The registry kept in the given folder.
  explicit TRegistre(String ADossier);

  // Under the local machine's root: creates the key Path with its parents and writes Value as
  // the string value named Key.
  void EcrireClef(const String& Path, const String& Key, const String& Value);
  // The same under the current user's root.
  void EcrireUserClef(const String& Path, const String& Key, const String& Value);
  // Under the local machine's root: the value named Key of the key Path, read as text up to its
  // first NUL whatever its type; empty on failure.
  String LireClef(const String& Path, const String& Key);
  String LireUserClef(const String& Path, const String& Key);

  // Set by the last operation.
  bool WasError() const { return FWasError; }
  // The message of the last failure, kept until the next failure.
  const String& ErrorMessage() const { return FErrorMessage; }
  const String& Dossier() const { return FDossier; }

 private:
  void Ecrire(bool AUtilisateur, const String& Path, const String& Key, const String& Value);
  String Lire(bool AUtilisateur, const String& Path, const String& Key);
  void Echec(String AMessage);

  String FDossier;
  bool FWasError = false;
  String FErrorMessage;
};

}  // namespace qv
