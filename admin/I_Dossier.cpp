/*
 * Gives access by name to a set of files, either straight from a disk folder or from the tagged
 * entries of an archive that is already open. Both readers list names through the same mask test
 * and return a file as a new memory stream owned by the caller and set to its start. The disk
 * reader reports each failure to read as nullptr, whereas an exception raised while an archive
 * entry is read passes through to the caller.
 */
#include "admin/I_Dossier.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "admin/QVAbUnZipper.h"
#include "core/base/AuFinal.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

QV_DEFINIR_CLASSE(TDossierPhysique, TObjetInterfacable)
QV_DEFINIR_CLASSE(TDossierZip, TObjetInterfacable)

namespace {

// A name that stands for one file of the folder itself.
bool NomSimple(const String& ANom) {
  // A delimiter or ".." would lead out of the folder, and a NUL would cut the path short where the
  // system takes a C string.
  return !ANom.empty() && ANom != u"." && ANom != u".." && ANom.find_first_of(u"/\\") == String::npos &&
         ANom.find(u'\0') == String::npos;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TDossierPhysique

TDossierPhysique::TDossierPhysique(bool ALiberationAutomatique, const String& ADossier, Int64 AMaxOctets)
    : TObjetInterfacable(ALiberationAutomatique), FDossier(ADossier), FMaxOctets(AMaxOctets) {}

TypeEnsembleString TDossierPhysique::ListerFichiers(const String& AMasque) {
  TypeEnsembleString R;
  // A folder that cannot be opened lists as empty, without an error.
  DIR* Dossier = ::opendir(detail::CheminSysteme(FDossier).string().c_str());
  if (!Dossier) return R;
  TAuFinal Fermeture([&] { ::closedir(Dossier); });
  while (const dirent* E = ::readdir(Dossier)) {
    // The entry is examined relative to the open directory, so the result does not depend on the
    // path still naming the same folder. An entry removed since readdir fails here and is skipped.
    struct stat Etat;
    // The entry itself, never what a link names.
    if (::fstatat(::dirfd(Dossier), E->d_name, &Etat, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(Etat.st_mode)) continue;
    const String Nom = Utf8VersString(E->d_name);
    if (detail::CorrespondMasque(Nom, AMasque)) R.Ajouter(Nom);
  }
  return R;
}

std::unique_ptr<TMemoryStream> TDossierPhysique::OuvrirFichier(const String& ANom) {
  // The bound is cast to size_t below, where -1 would become the largest possible value, hence the
  // refusal of negative ones.
  if (!NomSimple(ANom) || FMaxOctets < 0) return nullptr;
  TBytes Octets;
  // Without a folder the bare name is used, which the system resolves against the current
  // directory.
  if (LireFichierOrdinaire(FDossier.empty() ? ANom : IncludeTrailingPathDelimiter(FDossier) + ANom, static_cast<size_t>(FMaxOctets), false,
                           Octets) != TypeEchecLectureFichier::Aucun)
    return nullptr;
  auto Flux = std::make_unique<TMemoryStream>();
  Flux->Adopter(std::move(Octets));
  Flux->SetPosition(0);
  return Flux;
}

TRef<IDossier> CreerDossierPhysique(const String& ADossier) {
  return TRef<IDossier>(Creer<TDossierPhysique>(true, ADossier, TLimitesArchiveZip{}.FMaxOctetsEntree));
}

// ---------------------------------------------------------------------------------------------
// TDossierZip

TDossierZip::TDossierZip(bool ALiberationAutomatique, TQVAbUnZipper& AUnZipper, bool AParNom)
    : TObjetInterfacable(ALiberationAutomatique), FUnZipper(AUnZipper), FParNom(AParNom) {}

TypeEnsembleString TDossierZip::ListerFichiers(const String& AMasque) {
  TypeEnsembleString R;
  // Only the last part of an entry's name counts: "a/x.jpg" and "b/x.jpg" both appear as "x.jpg",
  // and OuvrirFichier by that name gives the first of them.
  for (const TEntreeZipLue* E : FUnZipper.ItemsTagges()) {
    const String Nom = ExtractFileName(E->Nom);
    if (detail::CorrespondMasque(Nom, AMasque)) R.Ajouter(Nom);
  }
  return R;
}

std::unique_ptr<TMemoryStream> TDossierZip::OuvrirFichier(const String& ANom) {
  for (const TEntreeZipLue* E : FUnZipper.ItemsTagges()) {
    // The name asked must have no folder part, or it matches nothing. When FParNom is false
    // nothing is skipped and the loop returns on its first turn.
    if (FParNom && !detail::MemeNomSansCasse(ExtractFileName(E->Nom), ANom)) continue;
    const std::string Octets = FUnZipper.Archive().Lire(*E);
    auto Flux = std::make_unique<TMemoryStream>();
    // An empty entry still gives a stream, of size 0; nullptr is kept for the case where no entry
    // fits.
    if (!Octets.empty()) Flux->WriteBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
    Flux->SetPosition(0);
    return Flux;
  }
  return nullptr;
}

}  // namespace qv
