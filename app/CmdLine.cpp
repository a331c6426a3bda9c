/*
 * Keeps the parameter list and its count in two caches, each filled on first use. The switch
 * lookups go through ParamStr, which is bounded by ParamCount, so they stop at the first "--";
 * ParamsDbg walks the list itself to reach what follows. Replacing the list therefore has to drop
 * the count too.
 */
#include "app/CmdLine.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/base/Unicode.h"

namespace qv {

namespace {
std::optional<std::vector<String>> GParametres;
Integer GParamCount = -1;  // -1: unknown

const std::vector<String>& Parametres() {
  if (!GParametres) {
    std::vector<String> L;
    // Arguments end with a NUL byte here, so "a\0b\0" gives two entries and no empty third one. A
    // file that cannot be opened gives an empty list, which is cached as well.
    std::ifstream F("/proc/self/cmdline", std::ios::binary);
    const std::string Tout((std::istreambuf_iterator<char>(F)), std::istreambuf_iterator<char>());
    size_t Debut = 0;
    while (Debut < Tout.size()) {
      size_t Fin = Tout.find('\0', Debut);
      if (Fin == std::string::npos) Fin = Tout.size();
      L.push_back(Utf8VersString(std::string_view(Tout).substr(Debut, Fin - Debut)));
      Debut = Fin + 1;
    }
    GParametres = std::move(L);
  }
  return *GParametres;
}
}  // namespace

void TCmdLine::DefinirParametres(std::vector<String> AParametres) {
  GParametres = std::move(AParametres);
  GParamCount = -1;
}

void TCmdLine::Reinitialiser() { GParamCount = -1; }

Integer TCmdLine::ParamCount() {
  if (GParamCount < 0) {
    const auto& P = Parametres();
    Integer N = P.empty() ? 0 : static_cast<Integer>(P.size()) - 1;
    // With {prog, -a, x, --, y} the marker is at index 3, so the count is 2 and ParamStr(3) is
    // empty.
    for (size_t I = 1; I < P.size(); ++I)
      if (P[I] == u"--") {
        N = static_cast<Integer>(I) - 1;
        break;
      }
    GParamCount = N;
  }
  return GParamCount;
}

String TCmdLine::ParamStr(Integer APosition) {
  if (APosition < 0 || APosition > ParamCount()) return {};
  const auto& P = Parametres();
  // An empty list also counts 0 parameters: position 0 then passes the first test and is stopped
  // by this one.
  return static_cast<size_t>(APosition) < P.size() ? P[static_cast<size_t>(APosition)] : String();
}

bool TCmdLine::IemeParametreEst(Integer APosition, StringView ACommutateur) {
  const String P = ParamStr(APosition);
  if (P.size() != ACommutateur.size() + 1) return false;
  return (P[0] == u'-' || P[0] == u'/') && StringView(P).substr(1) == ACommutateur;
}

bool TCmdLine::ValeurParam(StringView ACommutateur, String& AValeur) {
  for (Integer I = 0; I <= ParamCount(); ++I)
    if (IemeParametreEst(I, ACommutateur)) {
      AValeur = ParamStr(I + 1);
      return true;
    }
  return false;
}

bool TCmdLine::Present(StringView ACommutateur) {
  String Valeur;
  return ValeurParam(ACommutateur, Valeur);
}

std::vector<String> TCmdLine::ParamsDbg() {
  const auto& P = Parametres();
  std::vector<String> R;
  bool Apres = false;
  for (size_t I = 1; I < P.size(); ++I) {
    if (Apres)
      R.push_back(P[I]);
    else if (P[I] == u"--")
      Apres = true;
  }
  return R;
}

}  // namespace qv
