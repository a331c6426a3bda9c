// Zips written by the tests through libzip: entries by name and content, a symbolic link marked
// in the Unix attributes, each dated when asked.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <ctime>
#include <string>
#include <vector>

namespace qv::test {

struct EntreeZipTest {
  std::string Nom;
  std::string Contenu;
  bool Lien = false;
};

inline void EcrireZip(const std::string& AChemin, const std::vector<EntreeZipTest>& AEntrees, time_t AHeure = 0) {
  int Erreur = 0;
  zip_t* Zip = zip_open(AChemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &Erreur);
  ASSERT_NE(Zip, nullptr);
  for (const EntreeZipTest& E : AEntrees) {
    zip_source_t* Source = zip_source_buffer(Zip, E.Contenu.data(), E.Contenu.size(), 0);
    const zip_int64_t Index = zip_file_add(Zip, E.Nom.c_str(), Source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_RAW);
    ASSERT_GE(Index, 0) << E.Nom;
    // Empty entries stored as they are: many of them are written quickly.
    if (E.Contenu.empty()) zip_set_file_compression(Zip, static_cast<zip_uint64_t>(Index), ZIP_CM_STORE, 0);
    if (AHeure) zip_file_set_mtime(Zip, static_cast<zip_uint64_t>(Index), AHeure, 0);
    if (E.Lien)
      zip_file_set_external_attributes(Zip, static_cast<zip_uint64_t>(Index), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
  }
  ASSERT_EQ(zip_close(Zip), 0);
}

}  // namespace qv::test
