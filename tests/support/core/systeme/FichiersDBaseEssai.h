// dBASE files built byte by byte for the tests: a header, the descriptors, the records given
// whole.
#pragma once

#include <string>
#include <vector>

#include "core/base/OctetsLE.h"
#include "core/base/Types.h"

namespace qv::test {

struct TChampTest {
  std::string Nom;
  char Type;
  Byte Largeur;
};

// The bytes of a dBASE file: header, descriptors, terminator (two bytes or one), the records
// given whole (flag byte first), the end byte. ANombreDeclare replaces the header's count.
inline std::string OctetsDBase(const std::vector<TChampTest>& AChamps, const std::vector<std::string>& AEnregistrements,
                               long ANombreDeclare = -1, bool ATerminateurCourt = false) {
  Word LongueurEnregistrement = 1;
  for (const auto& C : AChamps) LongueurEnregistrement += C.Largeur;
  const Word LongueurEntete = static_cast<Word>(32 + 32 * AChamps.size() + (ATerminateurCourt ? 1 : 2));
  std::string R(32, '\0');
  Byte* E = reinterpret_cast<Byte*>(R.data());
  E[0] = 0x03;
  EcrireCardinalLE(E + 4, ANombreDeclare < 0 ? static_cast<Cardinal>(AEnregistrements.size())
                                             : static_cast<Cardinal>(ANombreDeclare));
  EcrireWordLE(E + 8, LongueurEntete);
  EcrireWordLE(E + 10, LongueurEnregistrement);
  for (const auto& C : AChamps) {
    std::string D(32, '\0');
    D.replace(0, C.Nom.size(), C.Nom);
    D[11] = C.Type;
    D[16] = static_cast<char>(C.Largeur);
    R += D;
  }
  R += ATerminateurCourt ? std::string("\x0D") : std::string("\x0D\x00", 2);
  for (const auto& L : AEnregistrements) R += L;
  return R + "\x1A";
}

// A record: the flag, then each value padded with blanks to its field's width (in code page
// 850 bytes as given).
inline std::string Enregistrement(const std::vector<TChampTest>& AChamps, const std::vector<std::string>& AValeurs,
                                  char ADrapeau = ' ') {
  std::string R(1, ADrapeau);
  for (size_t I = 0; I < AChamps.size(); ++I) {
    std::string V = I < AValeurs.size() ? AValeurs[I] : std::string();
    V.resize(AChamps[I].Largeur, ' ');
    R += V;
  }
  return R;
}

}  // namespace qv::test
