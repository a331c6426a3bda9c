#include "admin/LecteurZip.h"

#include <zip.h>

#include "core/base/Unicode.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

namespace {

// The largest number of entries read from one directory: a directory claiming more is damaged.
constexpr zip_int64_t CMaxEntrees = 1'000'000;

struct TFermerZip {
  void operator()(zip_t* AZip) const { zip_discard(AZip); }
};

}  // namespace

bool TLecteurZip::LireEntrees(const String& AFichier, std::vector<TInfosEntreeZip>& AEntrees) {
  AEntrees.clear();
  int Erreur = 0;
  const std::string Nom = detail::CheminSysteme(AFichier).string();
  std::unique_ptr<zip_t, TFermerZip> Zip(zip_open(Nom.c_str(), ZIP_RDONLY, &Erreur));
  if (!Zip) return false;
  const zip_int64_t Nombre = zip_get_num_entries(Zip.get(), 0);
  if (Nombre < 0 || Nombre > CMaxEntrees) return false;
  AEntrees.reserve(static_cast<size_t>(Nombre));
  for (zip_int64_t I = 0; I < Nombre; ++I) {
    zip_stat_t Stat;
    zip_stat_init(&Stat);
    if (zip_stat_index(Zip.get(), static_cast<zip_uint64_t>(I), 0, &Stat) != 0) {
      AEntrees.clear();
      return false;
    }
    TInfosEntreeZip E;
    if (Stat.valid & ZIP_STAT_NAME) E.Nom = Utf8VersString(Stat.name);
    if (Stat.valid & ZIP_STAT_MTIME) E.Date = detail::DateHeureLocale(static_cast<Int64>(Stat.mtime), 0);
    if (Stat.valid & ZIP_STAT_SIZE) E.Taille = static_cast<Int64>(Stat.size);
    AEntrees.push_back(std::move(E));
  }
  return true;
}

bool TLecteurZip::PremiereEntreeDExtension(const String& AFichier, const String& AExtension, TInfosEntreeZip& AEntree) {
  AEntree = {};
  std::vector<TInfosEntreeZip> Entrees;
  if (!LireEntrees(AFichier, Entrees)) return false;
  for (const TInfosEntreeZip& E : Entrees)
    if (detail::MemeNomSansCasse(ExtractFileExt(E.Nom), AExtension)) {
      AEntree = E;
      return true;
    }
  return false;
}

}  // namespace qv
