#include "core/systeme/VerrousInstances.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Unicode.h"
#include "core/systeme/QVPath.h"

namespace qv {

namespace {
// The lock files held, open and locked, with their paths.
std::vector<std::pair<int, std::string>>& VerrousTenus() {
  static auto* L = new std::vector<std::pair<int, std::string>>();
  return *L;
}
}  // namespace

bool PrendreVerrouInstance(const String& ANom) {
  String Nom = ANom.substr(0, 126 - 7);  // "Global\" and the name: at most 126 characters
  for (char16_t& C : Nom)
    if (C == u'/' || C == u'\\' || C < u' ') C = u'_';
  const std::string Fichier = StringVersUtf8(IncludeTrailingPathDelimiter(DossierVerrousInstances()) + Nom + u".lock");
  // A lock obtained on a file already removed from its folder (by a holder that just released
  // it) is given up and taken again on the file now there.
  for (;;) {
    const int Fd = ::open(Fichier.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (Fd < 0) return !(errno == EACCES || errno == EPERM);
    if (::flock(Fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(Fd);
      return false;
    }
    struct stat Ouvert {}, Present {};
    if (::fstat(Fd, &Ouvert) == 0 && ::stat(Fichier.c_str(), &Present) == 0 && Ouvert.st_dev == Present.st_dev &&
        Ouvert.st_ino == Present.st_ino) {
      VerrousTenus().emplace_back(Fd, Fichier);
      return true;
    }
    ::close(Fd);  // removed by the holder that just stopped: again, on the new file
  }
}

String DossierVerrousInstances() {
  if (const char* D = std::getenv("QV_DOSSIER_VERROUS"); D && *D) return Utf8VersString(D);
  if (::access("/run/lock", W_OK | X_OK) == 0) return u"/run/lock";
  return TPath::RepertoireTemporaire();
}

void LibererVerrousInstances() {
  // Removed while still locked, so that no other process locks the file being removed.
  for (const auto& [Fd, Fichier] : VerrousTenus()) {
    ::unlink(Fichier.c_str());
    ::close(Fd);
  }
  VerrousTenus().clear();
}

}  // namespace qv
