/*
 * Turns paths, streams and folder trees into entries of a zip writer that it borrows. The
 * single-file and stream calls derive the stored name through NomStocke and NomRelatif, then pass
 * a disk path or bytes to FZipper; the folder walk goes through the single-file call for each
 * match. FBaseDirectory is read at each addition, so it must be set before the files whose names
 * it shortens. The walk alone advances FNombreFichiersArchives here.
 */
#include "admin/CompresseurAbZipper.h"

#include <algorithm>
#include <filesystem>

#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

TCompresseurAbZipper::TCompresseurAbZipper(const String& ANomFichierZip, TEcrivainZip* AZipper)
    : TCompresseurZip(NomFichierZip(ANomFichierZip)), FZipper(AZipper) {}

String TCompresseurAbZipper::NomFichierZip(const String& ANom) {
  return detail::MajusculesNom(ExtractFileExt(ANom)) == u".ZIP" ? ANom : ANom + u".zip";
}

String TCompresseurAbZipper::NomRelatif(const String& ABase, const String& ANom) {
  const String Nom = detail::NormaliserDelimiteurs(ANom);
  if (!ABase.empty()) {
    // The trailing delimiter makes the prefix test stop at a folder boundary: with base
    // "/srv/data", "/srv/data/x/a.txt" gives "x/a.txt", but "/srv/database/a.txt" gives "a.txt".
    // The comparison is case-sensitive.
    const String Base = IncludeTrailingPathDelimiter(detail::NormaliserDelimiteurs(ABase));
    if (Nom.size() > Base.size() && Nom.compare(0, Base.size(), Base) == 0) return Nom.substr(Base.size());
  }
  return ExtractFileName(Nom);
}

String TCompresseurAbZipper::NomStocke(const String& ANomFichier, bool AAvecBaseDirectory) const {
  return NomRelatif(AAvecBaseDirectory ? FBaseDirectory : String(), ANomFichier);
}

bool TCompresseurAbZipper::AjouterFichier(const String& ANomFichier, bool AAvecBaseDirectory, const String& ANomFichierDisque) {
  const String Disque = ANomFichierDisque.empty() ? ANomFichier : ANomFichierDisque;
  if (!TFile::Exists(Disque)) return false;
  // The stored name comes from ANomFichier even when the bytes come from another disk file.
  FZipper->AjouterFichier(NomStocke(ANomFichier, AAvecBaseDirectory), Disque);
  return true;
}

bool TCompresseurAbZipper::AjouterFichierDepuisStream(const String& ANomFichier, TStream* AStream, bool AAvecBaseDirectory) {
  if (!AStream) return false;
  // The caller's position is put back after the read; the whole stream is held in memory
  // meanwhile.
  const Int64 Position = AStream->GetPosition();
  std::string Octets(static_cast<size_t>(AStream->GetSize()), '\0');
  AStream->SetPosition(0);
  if (!Octets.empty()) AStream->ReadBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
  AStream->SetPosition(Position);
  FZipper->AjouterOctets(NomStocke(ANomFichier, AAvecBaseDirectory), std::move(Octets));
  return true;
}

Integer TCompresseurAbZipper::AjouterFichiersAvecFiltre(const String& ADossier, const String& AMasque,
                                                        bool AAvecBaseDirectory, const std::vector<String>& AIgnores) {
  namespace fs = std::filesystem;
  std::vector<fs::directory_entry> Entrees;
  std::error_code Erreur;
  // With the error code, a folder that cannot be opened yields no entries and a result of 0.
  for (const auto& E : fs::directory_iterator(detail::CheminSysteme(ADossier), Erreur)) Entrees.push_back(E);
  // Directory iteration has no specified order; sorting makes the entry order repeatable.
  std::sort(Entrees.begin(), Entrees.end(), [](const auto& A, const auto& B) { return A.path() < B.path(); });
  Integer Nombre = 0;
  for (const auto& E : Entrees) {
    const String Nom = detail::DepuisCheminSysteme(E.path().filename());
    std::error_code ErreurType;
    // Tested first because is_directory and is_regular_file follow links, and a link to a parent
    // folder would make the recursion loop.
    if (E.is_symlink(ErreurType)) continue;
    const String Complet = detail::DepuisCheminSysteme(E.path());
    if (E.is_directory(ErreurType)) {
      if (Nom.empty() || Nom.front() == u'.') continue;
      if (std::any_of(AIgnores.begin(), AIgnores.end(), [&](const String& I) { return detail::MemeNomSansCasse(I, Nom); }))
        continue;
      // The nested call has already advanced the field, so only the local count is added: 2 files
      // beside a sub-folder of 3 return 5 and raise the field by 5.
      Nombre += AjouterFichiersAvecFiltre(Complet, AMasque, AAvecBaseDirectory, AIgnores);
    } else if (E.is_regular_file(ErreurType) && detail::CorrespondMasque(Nom, AMasque) &&
               AjouterFichier(Complet, AAvecBaseDirectory)) {
      ++Nombre;
      ++FNombreFichiersArchives;
    }
  }
  return Nombre;
}

}  // namespace qv
