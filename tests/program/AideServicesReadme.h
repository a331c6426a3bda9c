// The README's lists of the services that a served base offers (its section on what runs now),
// read for the tests that compare them with what a base offers, in this process or through the
// built program; and the README's other marked lists (the administration command's subcommands,
// the benchmarks), read as their lines.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qv::essai {

// The README's marker of the services offered to the client programs (client kind 2), and of
// those offered in addition to kind 8.
inline const std::string CListeServicesType2 = "<!-- services offerts aux programmes clients -->";
inline const std::string CListeServicesType8 = "<!-- services offerts en plus au genre 8 -->";

// The `IService...` names between each list's marker and its end marker ("<!-- fin des
// services ..."), by marker: what follows an end marker is in no list.
inline std::map<std::string, std::set<std::string>> ListesServicesReadme(const std::string& AChemin) {
  std::ifstream Fichier(AChemin);
  std::map<std::string, std::set<std::string>> Listes;
  std::string Liste;
  for (std::string Ligne; std::getline(Fichier, Ligne);) {
    if (Ligne.rfind("<!-- services ", 0) == 0 || Ligne.rfind("<!-- fin des services ", 0) == 0) {
      Liste = Ligne.find("fin") == std::string::npos ? Ligne : std::string();
      continue;
    }
    if (Liste.empty()) continue;
    for (size_t P = Ligne.find("`IService"); P != std::string::npos; P = Ligne.find("`IService", P + 1))
      Listes[Liste].insert(Ligne.substr(P + 1, Ligne.find('`', P + 1) - P - 1));
  }
  return Listes;
}

// The names one side lacks, each way: " +<offered, not listed>" then " -<listed, not offered>".
inline std::string EcartsServices(const std::set<std::string>& ALu, const std::set<std::string>& AOffert) {
  std::string R;
  for (const auto& N : AOffert)
    if (!ALu.contains(N)) R += " +" + N;
  for (const auto& N : ALu)
    if (!AOffert.contains(N)) R += " -" + N;
  return R;
}

// The README (QV_README, which CTest sets) against what a base offers: ANoms(kind) names the
// services offered to a client of that kind; kind 2's list, then what kind 8 adds to it.
inline void ComparerServicesReadme(const std::function<std::set<std::string>(unsigned)>& ANoms) {
  const char* Readme = std::getenv("QV_README");
  ASSERT_TRUE(Readme && *Readme) << "QV_README: the checkout's README.md (CTest sets it)";
  auto Listes = ListesServicesReadme(Readme);
  const std::set<std::string> Type2 = ANoms(2);
  std::set<std::string> Type8;
  std::ranges::set_difference(ANoms(8), Type2, std::inserter(Type8, Type8.end()));
  const std::set<std::string>& Lu2 = Listes[CListeServicesType2];
  const std::set<std::string>& Lu8 = Listes[CListeServicesType8];
  EXPECT_EQ(Lu2, Type2) << "README (+ missing, - not offered):" << EcartsServices(Lu2, Type2);
  EXPECT_EQ(Lu8, Type8) << "README (+ missing, - not offered):" << EcartsServices(Lu8, Type8);
}

// The README's lines between "<!-- AListe -->" and "<!-- fin des AListe -->", blank ones left
// out; none when the README has no such list.
inline std::vector<std::string> LignesListeReadme(const std::string& AChemin, const std::string& AListe) {
  std::ifstream Fichier(AChemin);
  std::vector<std::string> Lignes;
  bool Dedans = false;
  for (std::string Ligne; std::getline(Fichier, Ligne);) {
    if (Ligne == "<!-- " + AListe + " -->") {
      Dedans = true;
    } else if (Ligne == "<!-- fin des " + AListe + " -->") {
      return Lignes;
    } else if (Dedans && Ligne.find_first_not_of(' ') != std::string::npos) {
      Lignes.push_back(Ligne);
    }
  }
  return {};
}

}  // namespace qv::essai
